// `orvek-cli report readers|workbook|talks-by-year` on a demo folder: the
// pages and their rows, and the reader list refused with exit 2 once the
// readers are no longer scheduled.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::quote;
using test::runCli;
using test::TempDir;

TEST(WorkingListCli, drawsTheWorkingListsAndRefusesReadersWhenNotScheduled) {
    TempDir folder("orvek-cli-working-lists");
    const auto data = folder / "data";
    ASSERT_EQ(runCli("demo " + quote(data.string()) + " --today 2026-12-11").exitCode, 0);
    const std::string common = "--data " + quote(data.string()) + " --today 2026-12-11 ";
    const auto file = folder / "layout.json";
    const std::string out = "--layout " + quote(file.string());
    struct Case {
        std::string args;
        int pages;
    };
    for (const Case& c : {Case{"readers", 1}, Case{"workbook --from 2026-12-07 --weeks 40", 2},
                          Case{"workbook --weeks 36", 1}, Case{"talks-by-year", 0}}) {
        auto r = runCli("report " + c.args + " " + common + out);
        ASSERT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        const auto layout = nlohmann::json::parse(test::readText(file));
        if (c.pages) {
            EXPECT_EQ(layout["pages"].size(), static_cast<std::size_t>(c.pages)) << c.args;
        }
        for (const auto& page : layout["pages"]) EXPECT_GE(page["items"].size(), 2u) << c.args;
    }
    EXPECT_EQ(runCli("report workbook --weeks 145 " + common + out).exitCode, 2);
    EXPECT_EQ(runCli("report readers --weeks 3 " + common + out).exitCode, 2);

    // Readers no longer scheduled: the program's menu would not offer the list.
    std::string ini = test::readText(data / "orvek.ini");
    const std::size_t at = ini.find("Lukijat=1");
    ASSERT_NE(at, std::string::npos);
    ini.replace(at, 9, "Lukijat=0");
    std::ofstream(data / "orvek.ini", std::ios::binary) << ini;
    auto refused = runCli("report readers " + common + out);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("readers are not scheduled"), std::string::npos) << refused.err;
}

} // namespace
} // namespace orvek
