// The command line has nobody to ask: a data file changed on disk while a
// command ran is left alone, the reason is one line on standard error, and
// the save fails (so the command exits non-zero).

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/cli/CliHost.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/Document.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

TEST(CliChangedOnDisk, aFileChangedWhileTheCommandRanIsNotOverwritten) {
    test::TempDir dir("orvek-cli-changed");
    LocalFileSystem files;
    FixedClock clock{{2026, 12, 11}};
    std::ostringstream err;
    CliHost host{err};
    COvDoc doc(files, clock, host, dir.path());
    ASSERT_TRUE(doc.startUp());
    doc.addCircuit({"Kierros", 1});
    ASSERT_TRUE(doc.saveCircuits());
    ASSERT_TRUE(doc.saveCircuits());
    EXPECT_EQ(err.str(), "");
    // A synchronisation tool brings another version of circuit.dat.
    const auto p = doc.filePath(datafile::circuit);
    const auto later = std::filesystem::last_write_time(p) + std::chrono::seconds(2);
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << std::string(64, 'Y');
    }
    std::filesystem::last_write_time(p, later);
    const Bytes outside = *files.readFile(p);
    EXPECT_FALSE(doc.saveCircuits());
    EXPECT_EQ(*files.readFile(p), outside);
    EXPECT_EQ(err.str(),
              "orvek-cli: circuit.dat changed on disk while the command ran (another program or a synchronisation "
              "tool wrote it); nothing was written to it, run the command again\n");
}

} // namespace
} // namespace orvek
