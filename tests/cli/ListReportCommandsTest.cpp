// `orvek-cli report` with the list kinds on a demo folder: each kind gives
// pages whose texts stay on their page, and the choices a kind cannot be
// drawn for are refused with exit 2.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::quote;
using test::runCli;
using test::TempDir;

struct ListReportCli : ::testing::Test {
    static void SetUpTestSuite() {
        folder = new TempDir("orvek-cli-list-report");
        ASSERT_EQ(runCli("demo " + quote((*folder / "data").string()) + " --today 2026-12-11").exitCode, 0);
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static std::string data() { return "--data " + quote((*folder / "data").string()) + " --today 2026-12-11 "; }
    static TempDir* folder;
};
TempDir* ListReportCli::folder = nullptr;

TEST_F(ListReportCli, everyListKindLaysOutItsPages) {
    const auto file = *folder / "layout.json";
    for (const std::string kind :
         {"speaker-talks", "speaker-talks --congregation 2", "talk-speakers", "local-speakers", "coordinators",
          "exchange --congregation 5", "arrangements --brother 3", "phone-list --weeks 8", "outgoing"}) {
        auto r = runCli("report " + kind + " " + data() + "--layout " + quote(file.string()));
        ASSERT_EQ(r.exitCode, 0) << kind << ": " << r.err;
        const auto layout = nlohmann::json::parse(test::readText(file));
        ASSERT_EQ(nlohmann::json::parse(r.out)["pages"], layout["pages"].size()) << kind;
        for (const auto& page : layout["pages"]) {
            EXPECT_GE(page["items"].size(), 2u) << kind; // never a page with only its title
            for (const auto& item : page["items"]) {
                EXPECT_GE(item["y"].get<double>(), 0.0) << kind;
                EXPECT_LE(item["y"].get<double>(), 11.0) << kind;
            }
        }
    }
}

TEST_F(ListReportCli, choicesTheReportCannotBeDrawnForAreRefused) {
    const std::string out = "--layout " + quote((*folder / "x.json").string());
    for (const std::string args :
         {"speaker-talks --congregation 999", "speaker-talks --circuit 999", "exchange", "exchange --congregation 1",
          "arrangements", "arrangements --brother 9999", "talk-speakers --congregation 2", "outgoing --brother 3",
          "coordinators --weeks 3", "letter", "reminder --week 2026-12-19", "reminder --week 2026-12-19 --slot 7",
          "letter --week 2026-12-19 --slot 1", "outgoing --week 2026-12-19", "reminder --week 2030-01-05 --slot 6",
          "letter --week 2030-01-05"}) {
        auto r = runCli("report " + args + " " + data() + out);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
}

} // namespace
} // namespace orvek
