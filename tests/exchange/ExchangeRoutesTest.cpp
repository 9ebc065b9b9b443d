// The exchange commands of the main window: when they can be given and what
// they run.

#include <gtest/gtest.h>

#include "exchange/Backup.h"
#include "exchange/BackupDlg.h"
#include "exchange/CongChoiceDlg.h"
#include "exchange/ExchangeFixture.h"
#include "refdata/OwnCong.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"

namespace orvek {
namespace {

// Tests the main window's exchange commands against a fixture document. Each test builds
// congregations and brothers through the fixture and checks whether a command is enabled. It then
// scripts the dialog the command opens through the host's onChild hook, executes the command, and
// inspects the memory files or the document. Members are initialised in declaration order, so the
// fixture `x` must come before `doc` and `frame`, which bind to it.
struct Routes : ::testing::Test {
    test::ExchangeFixture x;
    COvDoc& doc = *x.doc;
    MainFrame frame{doc, x.f.host};
};

TEST_F(Routes, exportNeedsTwoBrothersAndTwoCongregations) {
    int aura = x.congregation("Aura");
    x.brother("Matti", "Virtanen", aura, {1});
    // One brother in one congregation keeps export disabled; only with two of each does the
    // command become enabled.
    EXPECT_FALSE(frame.isEnabled(cmd::exportFile));
    x.congregation("Pori");
    x.brother("Pekka", "Laine", aura, {2});
    ASSERT_TRUE(frame.isEnabled(cmd::exportFile));
    x.f.host.onChild<CCongChoice>([](CCongChoice& d) {
        d.select(1136, 0);
        d.press(IDOK);
    });
    frame.execute(cmd::exportFile);
    // The export lands in the data folder under the congregation's name.
    EXPECT_TRUE(x.f.fs.exists("/data/Aura.ovd"));
    EXPECT_TRUE(frame.isEnabled(cmd::importFile));
    EXPECT_TRUE(frame.isEnabled(cmd::backup));
    EXPECT_TRUE(frame.isEnabled(cmd::restore));
}

TEST_F(Routes, theOwnCongregationsButtonExportsIt) {
    int aura = x.congregation("Aura");
    x.congregation("Pori");
    x.brother("Matti", "Virtanen", aura, {1}, role::outgoingSpeaker);
    doc.settings.ownCongregationNumber = aura;
    doc.buildLocalBrothers();
    x.f.host.onChild<COwnCong>([](COwnCong& d) {
        EXPECT_TRUE(d.control(7).enabled());
        d.press(7);
        d.press(IDOK);
    });
    frame.execute(cmd::ownCongregation);
    EXPECT_TRUE(x.f.fs.exists("/data/Aura.ovd"));
}

TEST_F(Routes, aRestoreReloadsTheDocumentAndTheReportFonts) {
    int aura = x.congregation("Aura");
    x.brother("Matti", "Virtanen", aura);
    x.f.fs.folders.insert("/bk");
    ASSERT_EQ(makeBackup(x.f.fs, "/data", {}, "/bk", false, {2026, 12, 1, 8, 0}).status, BackupStatus::Done);
    // The backup holds one brother and the second is added only afterwards, so ending with one
    // brother shows the restore reloaded the document.
    x.brother("Pekka", "Laine", aura);
    // A font changed in memory only gives way to the restored settings.
    frame.view().fonts[FontRole::Title].faceName = "Kadonnut";
    x.f.host.answerFolder(std::filesystem::path("/bk/Ovk_26335_0800_01Dec26"));
    x.f.host.onChild<CBackupDlg>([](CBackupDlg& d) {
        d.press(1151);
        d.press(IDOK);
    });
    frame.execute(cmd::restore);
    // The title font loses the in-memory change only if the restore also reloaded the report
    // fonts.
    EXPECT_NE(frame.view().fonts[FontRole::Title].faceName, "Kadonnut");
    EXPECT_EQ(doc.brothers.size(), 1u);
}

} // namespace
} // namespace orvek
