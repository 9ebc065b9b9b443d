// `orvek-cli report local-needs` on a demo folder: the layout lists the
// wanted talks of the folder's wish list in number order under the
// header, the PDF is written, and options the report does not take are
// refused with exit 2.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::quote;
using test::runCli;

struct LocalNeedsCli : test::SharedDemoFolder<LocalNeedsCli> {
    const std::filesystem::path dir = folder->path();
};

TEST_F(LocalNeedsCli, theLayoutListsTheWantedTalksInNumberOrder) {
    const auto dump = runCli("dump " + data());
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    std::vector<std::string> wanted;
    const auto document = nlohmann::json::parse(dump.out);
    for (int t : document["wishList"]["wanted"])
        if (t <= 200) wanted.push_back(std::to_string(t));
    ASSERT_FALSE(wanted.empty());

    const auto file = dir / "local-needs.json";
    const auto r = runCli("report local-needs " + data() + "--layout " + quote(file.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto out = nlohmann::json::parse(r.out);
    EXPECT_EQ(out["report"], "local-needs");
    const auto layout = nlohmann::json::parse(test::readText(file));
    ASSERT_EQ(out["pages"], layout["pages"].size());
    std::vector<std::string> numbers;
    double lastY = 0;
    bool header = false;
    for (const auto& item : layout["pages"][0]["items"]) {
        const std::string font = item["font"];
        if (item["text"] == "Esitelmät joita tarvitsemme" && font == "TitleFont") header = true;
        if (font != "TextFont") continue;
        numbers.push_back(item["text"]);
        EXPECT_GT(item["y"].get<double>(), lastY);
        EXPECT_LE(item["y"].get<double>(), 10.0);
        lastY = item["y"].get<double>();
    }
    EXPECT_TRUE(header);
    EXPECT_EQ(numbers, wanted);

    const auto pdf = dir / "local-needs.pdf";
    const auto p = runCli("report local-needs " + data() + "--pdf " + quote(pdf.string()));
    ASSERT_EQ(p.exitCode, 0) << p.err;
    EXPECT_EQ(nlohmann::json::parse(p.out)["pages"], 1);
    EXPECT_EQ(test::readText(pdf).substr(0, 5), "%PDF-");
}

TEST_F(LocalNeedsCli, optionsTheReportDoesNotTakeAreRefused) {
    const std::string out = "--layout " + quote((dir / "x.json").string());
    for (const std::string args : {"--weeks 4", "--congregation 2", "--brother 3", "--week 2026-12-19"}) {
        const auto r = runCli("report local-needs " + args + " " + data() + out);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
}

} // namespace
} // namespace orvek
