// `orvek-cli report` and `orvek-cli export-schedule` on a demo folder: the
// layout of the schedule's texts, the PDF, ptsched.txt, and the refusals.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

using test::quote;
using test::runCli;

struct ReportCli : test::SharedDemoFolder<ReportCli> {};

TEST_F(ReportCli, theLayoutNamesEveryTextWithItsPlaceAndFont) {
    const auto file = *folder / "layout.json";
    auto r = runCli("report schedule " + data() + "--from 2026-12-07 --weeks 20 --layout " + quote(file.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto result = nlohmann::json::parse(r.out);
    const auto layout = nlohmann::json::parse(test::readText(file));
    ASSERT_EQ(result["pages"], layout["pages"].size());
    ASSERT_GE(layout["pages"].size(), 2u);
    for (const auto& page : layout["pages"]) {
        const auto& title = page["items"][0];
        EXPECT_EQ(title["text"], "Yleisökokousten aikataulu ");
        EXPECT_EQ(title["font"], "TitleFont");
        EXPECT_EQ(title["align"], "bottom-center");
        EXPECT_DOUBLE_EQ(title["x"].get<double>(), 4.0);
        EXPECT_NEAR(title["y"].get<double>(), 0.5 + 1.0 / 3, 1e-9); // every page from its own top
        // The first week's date: at the left margin, a quarter inch above its first line.
        EXPECT_EQ(page["items"][1]["font"], "DateFont");
        EXPECT_DOUBLE_EQ(page["items"][1]["x"].get<double>(), 0.2);
        for (const auto& item : page["items"]) {
            EXPECT_GE(item["y"].get<double>(), 0.0);
            EXPECT_LE(item["y"].get<double>(), 11.0);
        }
    }
    int dates = 0;
    for (const auto& page : layout["pages"])
        for (const auto& item : page["items"]) dates += item["font"] == "DateFont";
    EXPECT_EQ(dates, 20);
}

TEST_F(ReportCli, aPdfAndTheRefusals) {
    const auto pdf = *folder / "aikataulu.pdf";
    auto r = runCli("report schedule " + data() + "--pdf " + quote(pdf.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::readText(pdf).substr(0, 5), "%PDF-");

    EXPECT_EQ(runCli("report nothing " + data() + "--pdf x.pdf").exitCode, 2);
    EXPECT_EQ(runCli("report schedule " + data()).exitCode, 2);
    EXPECT_EQ(runCli("report schedule " + data() + "--pdf a.pdf --layout b.json").exitCode, 2);
    EXPECT_EQ(runCli("report schedule " + data() + "--weeks 53 --layout b.json").exitCode, 2);
    EXPECT_EQ(runCli("report schedule " + data() + "--from 1999-01-01 --layout b.json").exitCode, 2);
    auto bad = runCli("report schedule " + data() + "--pdf " + quote((*folder / "no" / "such.pdf").string()));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("such.pdf"), std::string::npos);
}

TEST_F(ReportCli, exportScheduleWritesPtschedAndKeepsAnOldFileOnFailure) {
    const auto out = *folder / "viikot.txt";
    auto r = runCli("export-schedule " + data() + "--from 2026-12-07 --weeks 3 --out " + quote(out.string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = test::readText(out);
    EXPECT_EQ(text.rfind("Week\tInTalkTitle\t", 0), 0u);
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 5u);
    EXPECT_NE(r.err.find("Aikataulu on viety"), std::string::npos);

    // Without --out: ptsched.txt in the data folder.
    ASSERT_EQ(runCli("export-schedule " + data() + "--from 2026-12-07 --weeks 1").exitCode, 0);
    EXPECT_EQ(test::readText(*folder / "data" / "ptsched.txt").rfind("Week\t", 0), 0u);

    const auto blocked = *folder / "kansio";
    std::filesystem::create_directories(blocked / "sisalla");
    auto failed = runCli("export-schedule " + data() + "--from 2026-12-07 --weeks 3 --out " + quote(blocked.string()));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "sisalla"));
    EXPECT_EQ(runCli("export-schedule " + data() + "--weeks 3").exitCode, 2); // --from is required
}

} // namespace
} // namespace orvek
