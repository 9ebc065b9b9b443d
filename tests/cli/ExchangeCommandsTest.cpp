// orvek-cli export-congregation, import-congregation, backup and restore on
// real folders.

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

// Paths are quoted because runCli takes the whole command line as one string.
std::string folderArg(const TempDir& d) { return quote(d.str()); }

TEST(ExchangeCommands, exportThenImportIntoAnEmptyFolder) {
    TempDir demo("orvek-demo"), empty("orvek-empty"), out("orvek-out");
    ASSERT_EQ(runCli("demo " + folderArg(demo) + " --today 2026-12-12").exitCode, 0);
    auto ex = runCli("export-congregation --data " + folderArg(demo) + " --today 2026-12-12 --congregation 2 --out " +
                     folderArg(out));
    ASSERT_EQ(ex.exitCode, 0) << ex.err;
    auto written = nlohmann::json::parse(ex.out);
    std::string file = written["file"];
    int brothers = written["brothers"];
    EXPECT_GT(brothers, 0);
    // The export holds one 384-byte record per brother plus one more; for example, 10 brothers
    // give 4224 bytes.
    EXPECT_EQ(test::readBytes(file)->size(), static_cast<std::size_t>(brothers + 1) * 384);

    auto im = runCli("import-congregation --data " + folderArg(empty) + " --today 2026-12-12 " + quote(file));
    ASSERT_EQ(im.exitCode, 0) << im.err;
    auto imported = nlohmann::json::parse(im.out);
    // In the empty folder the imported congregation gets number 1, whatever its number in the
    // demo.
    EXPECT_EQ(imported["congregationNumber"], 1);
    EXPECT_EQ(imported["added"], brothers);
    EXPECT_EQ(imported["updated"], 0);
    EXPECT_EQ(imported["detached"], 0);

    // The same file again under another name, into a circuit that is not there.
    auto bad = runCli("import-congregation --data " + folderArg(empty) + " --circuit 30999 " + quote(file));
    // A circuit the folder does not have is refused.
    EXPECT_EQ(bad.exitCode, 2);
    // The demo's own cong.dat is not an export file, so it is refused.
    auto refused = runCli("import-congregation --data " + folderArg(empty) + " " + quote(demo.str() + "/cong.dat"));
    EXPECT_EQ(refused.exitCode, 2);
}

TEST(ExchangeCommands, backupAndRestore) {
    TempDir demo("orvek-demo"), backups("orvek-backups");
    ASSERT_EQ(runCli("demo " + folderArg(demo) + " --today 2026-12-12").exitCode, 0);
    const auto before = dataFiles(demo.path());
    auto bu = runCli("backup --data " + folderArg(demo) + " --to " + folderArg(backups) + " --maps");
    ASSERT_EQ(bu.exitCode, 0) << bu.err;
    // Strips the one trailing character that follows the printed backup folder.
    std::string folder = bu.out.substr(0, bu.out.size() - 1);
    EXPECT_EQ(fs::path(folder).parent_path(), backups.path());
    EXPECT_EQ(fs::path(folder).filename().string().substr(0, 4), "Ovk_");
    EXPECT_TRUE(fs::exists(fs::path(folder) / "speakers.dat"));

    // Change the data, then restore.
    auto ex = runCli("export-congregation --data " + folderArg(demo) + " --congregation 1");
    ASSERT_EQ(ex.exitCode, 0);
    // Overwrites speakers.dat with 256 bytes, so the restore has something to undo.
    test::writeBytes(demo / "speakers.dat", std::string(256, '\0'));
    auto re = runCli("restore --data " + folderArg(demo) + " --from " + quote(folder));
    ASSERT_EQ(re.exitCode, 0) << re.err;
    auto after = dataFiles(demo.path());
    // Only the files that existed before the backup are compared.
    for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;

    // Not a backup: refused, nothing changed.
    auto refused = runCli("restore --data " + folderArg(demo) + " --from " + folderArg(backups));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(dataFiles(demo.path()), after);
}

} // namespace
} // namespace orvek
