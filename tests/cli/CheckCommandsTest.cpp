// orvek-cli check on real folders: the demo folder is clean, a damaged one
// is reported (JSON and Finnish text), and neither folder is changed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

namespace fs = std::filesystem;
using test::dataFiles;
using test::quote;
using test::runCli;
using test::TempDir;

TEST(CheckCommand, theDemoFolderIsCleanAndUnchanged) {
    TempDir demo("orvek-demo");
    ASSERT_EQ(runCli("demo " + quote(demo.str()) + " --today 2026-12-12").exitCode, 0);
    // The snapshot is taken before the check, so the final comparison shows that the check wrote
    // nothing.
    auto before = dataFiles(demo.path());
    auto r = runCli("check --data " + quote(demo.str()) + " --today 2026-12-12");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_TRUE(j["clean"].get<bool>());
    EXPECT_TRUE(j["findings"].empty());
    // The demo writes eleven data files, and the report lists each of them.
    EXPECT_EQ(j["files"].size(), 11u);
    for (const auto& f : j["files"]) EXPECT_EQ(f["trailingBytes"], 0) << f["name"];
    EXPECT_EQ(dataFiles(demo.path()), before);

    auto text = runCli("check --data " + quote(demo.str()) + " --today 2026-12-12 --text");
    EXPECT_EQ(text.exitCode, 0);
    // --text gives the report in Finnish; this is its sentence for a clean folder.
    EXPECT_NE(text.out.find("Kansiosta ei löytynyt huomautettavaa."), std::string::npos) << text.out;
}

TEST(CheckCommand, aDamagedFolderIsReportedWithExitThree) {
    TempDir demo("orvek-demo");
    ASSERT_EQ(runCli("demo " + quote(demo.str()) + " --today 2026-12-12").exitCode, 0);
    // A copy cut short in the middle of a brother's record.
    fs::path speakers = demo.path() / "speakers.dat";
    // The check must report the 200 bytes left of the last record: cutting 56 bytes from a
    // 256-byte record leaves 200.
    fs::resize_file(speakers, fs::file_size(speakers) - 56);
    auto before = dataFiles(demo.path());

    auto r = runCli("check --data " + quote(demo.str()) + " --today 2026-12-12");
    // Exit 3 means findings. These tests also fix exit 0 for clean, 1 for a missing folder and 2
    // for a bad argument.
    ASSERT_EQ(r.exitCode, 3) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_FALSE(j["clean"].get<bool>());
    bool partial = false;
    for (const auto& f : j["findings"])
        if (f["kind"] == "partial-record" && f["file"] == "speakers.dat" && f["value"] == 200) partial = true;
    EXPECT_TRUE(partial) << r.out;

    auto text = runCli("check --data " + quote(demo.str()) + " --today 2026-12-12 --text");
    EXPECT_EQ(text.exitCode, 3);
    EXPECT_NE(text.out.find("speakers.dat: lopussa on vajaa tietue (200 tavua)"), std::string::npos) << text.out;
    EXPECT_EQ(dataFiles(demo.path()), before);
}

TEST(CheckCommand, anEmptyFolderStaysEmpty) {
    TempDir empty("orvek-empty");
    // Without --today the system date is used, and checking an empty folder must create no file.
    auto r = runCli("check --data " + quote(empty.str()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(dataFiles(empty.path()).empty());
    // The files that are missing are only listed under wouldCreate; none of them is made.
    EXPECT_FALSE(nlohmann::json::parse(r.out)["wouldCreate"].empty());
}

TEST(CheckCommand, badArgumentsAndMissingFolders) {
    TempDir empty("orvek-empty");
    // Month 13 is rejected as a bad argument, with exit 2 and a one-line error.
    auto badDate = runCli("check --data " + quote(empty.str()) + " --today 2026-13-01");
    EXPECT_EQ(badDate.exitCode, 2);
    EXPECT_TRUE(test::oneLine(badDate.err));
    // A folder that does not exist gives exit 1, again with one error line.
    auto missing = runCli("check --data " + quote((empty.path() / "nowhere").string()));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(test::oneLine(missing.err));
}

} // namespace
} // namespace orvek
