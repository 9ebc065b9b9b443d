// Backup and restore: complete or absent, careful pruning, checked restores
// that put everything back on failure, and dialog 185.

#include <gtest/gtest.h>

#include "exchange/Backup.h"
#include "exchange/BackupDlg.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/SelectFolderDialog.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Ini.h"
#include "store/Text.h"

namespace orvek {
namespace {

using Op = test::MemoryFileSystem::Op;
namespace fs = std::filesystem;

constexpr BackupTime kNoon{2026, 12, 11, 12, 30};

struct Backups : ::testing::Test {
    Backups() {
        int aura = x.congregation("Aura");
        x.brother("Matti", "Virtanen", aura, {1});
        x.editCongregation(aura, [](CongregationRecord& r) { r.mapFile = "aura.jpg"; });
        int other = x.congregation("Pori");
        x.editCongregation(other, [](CongregationRecord& r) { r.mapFile = "../secret.jpg"; });
        mem.files["/data/aura.jpg"] = Bytes{0xFF, 0xD8, 1};
        mem.files["/secret.jpg"] = Bytes{0xFF, 0xD8, 2};
        doc.saveTalks();
        doc.saveSettings();
        mem.folders.insert("/bk");
    }
    // Everything below a folder (path relative to it → bytes).
    std::map<std::string, Bytes> under(const std::string& folder) const {
        std::map<std::string, Bytes> out;
        for (const auto& [p, b] : mem.files)
            if (p.rfind(folder + "/", 0) == 0) out[p.substr(folder.size() + 1)] = b;
        return out;
    }
    std::vector<std::string> folderNames(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& e : mem.listFolder(folder).value_or(std::vector<FolderEntry>{})) out.push_back(e.name);
        std::sort(out.begin(), out.end());
        return out;
    }
    void oldBackup(const std::string& name) {
        for (const auto& n : backupSetNames()) mem.files["/bk/" + name + "/" + n] = Bytes{9};
    }
    BackupOutcome backUp(BackupTime t = kNoon, bool maps = false) {
        return makeBackup(mem, "/data", maps ? mapFileNames(doc) : std::vector<std::string>{}, "/bk", false, t);
    }

    test::ExchangeFixture x;
    COvDoc& doc = *x.doc;
    test::MemoryFileSystem& mem = x.f.fs;
};

TEST_F(Backups, namesAndPatterns) {
    EXPECT_EQ(backupFolderName({2019, 1, 7, 14, 30}), "Ovk_19007_1430_07Jan19");
    EXPECT_EQ(backupFolderName({2024, 12, 31, 9, 5}), "Ovk_24366_0905_31Dec24");
    EXPECT_TRUE(isBackupFolderName("Ovk_19007_1430_07Jan19"));
    for (const char* n : {"Ovk_A", "Ovk_19007_1430_07Foo19", "ovk_19007_1430_07Jan19", "Ovk_19007_1430_07Jan19x"})
        EXPECT_FALSE(isBackupFolderName(n)) << n;
    EXPECT_TRUE(isBackupFolderPath("/bk/Ovk_whatever"));
    EXPECT_FALSE(isBackupFolderPath("/bk/Ovkx"));
    // Map names that would leave the folder are not followed.
    EXPECT_EQ(mapFileNames(doc), (std::vector<std::string>{"aura.jpg"}));
}

TEST_F(Backups, aBackupHoldsTheSetAndTheMapsAndKeepsFour) {
    for (const char* n : {"Ovk_26001_0800_01Jan26", "Ovk_26002_0800_02Jan26", "Ovk_26003_0800_03Jan26",
                          "Ovk_26004_0800_04Jan26"})
        oldBackup(n);
    // Not backups of ours: left alone and not counted.
    mem.files["/bk/Ovk_26000_0800_31Dec25/letter.txt"] = Bytes{1};
    oldBackup("Ovk_old");
    mem.links.insert("/bk/Ovk_25001_0800_01Jan25");

    BackupOutcome out = backUp(kNoon, true);
    ASSERT_EQ(out.status, BackupStatus::Done);
    EXPECT_EQ(out.written, fs::path("/bk/Ovk_26345_1230_11Dec26"));
    auto copied = under("/bk/Ovk_26345_1230_11Dec26");
    for (const auto& n : backupSetNames()) {
        if (mem.exists("/data/" + n)) {
            EXPECT_EQ(copied[n], *mem.readFile("/data/" + n)) << n;
        }
    }
    EXPECT_EQ(copied.count("aura.jpg"), 1u);
    EXPECT_EQ(copied.count("secret.jpg"), 0u);
    EXPECT_EQ(folderNames("/bk"), (std::vector<std::string>{"Ovk_25001_0800_01Jan25", "Ovk_26000_0800_31Dec25",
                                                            "Ovk_26002_0800_02Jan26", "Ovk_26003_0800_03Jan26",
                                                            "Ovk_26004_0800_04Jan26", "Ovk_26345_1230_11Dec26",
                                                            "Ovk_old"}));

    // The same minute again: refused, nothing overwritten.
    auto before = mem.files;
    EXPECT_EQ(backUp().status, BackupStatus::SameMinute);
    EXPECT_EQ(mem.files, before);
}

TEST_F(Backups, aFailedBackupLeavesNothingAndRemovesNothing) {
    for (const char* n : {"Ovk_26001_0800_01Jan26", "Ovk_26002_0800_02Jan26", "Ovk_26003_0800_03Jan26",
                          "Ovk_26004_0800_04Jan26"})
        oldBackup(n);
    const auto before = mem.files;
    const auto foldersBefore = mem.folders;
    for (Op op : {Op::Write, Op::Rename, Op::CreateFolder}) {
        for (int k = 0;; ++k) {
            mem.files = before;
            mem.folders = foldersBefore;
            mem.failNth(op, k);
            BackupOutcome out = backUp();
            mem.failNth(op, -1);
            if (out.status == BackupStatus::Done) {
                EXPECT_GT(k, 0);
                break;
            }
            EXPECT_EQ(out.status, BackupStatus::Failed) << k;
            EXPECT_FALSE(out.failedPath.empty()) << k;
            EXPECT_EQ(mem.files, before) << "op " << static_cast<int>(op) << " k " << k;
            EXPECT_EQ(folderNames("/bk"), (std::vector<std::string>{"Ovk_26001_0800_01Jan26", "Ovk_26002_0800_02Jan26",
                                                                    "Ovk_26003_0800_03Jan26", "Ovk_26004_0800_04Jan26"}))
                << k;
            ASSERT_LT(k, 100);
        }
    }
}

TEST_F(Backups, notEnoughSpaceIsSaidBeforeAnythingIsWritten) {
    mem.free = 10;
    auto before = mem.files;
    BackupOutcome out = backUp();
    EXPECT_EQ(out.status, BackupStatus::NoSpace);
    EXPECT_EQ(out.needed, requiredSpace(mem, "/data", {}));
    EXPECT_EQ(mem.files, before);
}

TEST_F(Backups, aRestoreIsCheckedFirst) {
    ASSERT_EQ(backUp().status, BackupStatus::Done);
    const std::string b = "/bk/Ovk_26345_1230_11Dec26";
    struct Case {
        const char* what;
        std::function<void()> damage;
        fs::path source;
        RestoreProblem problem;
    } cases[] = {
        {"no brothers file", [&] { mem.files.erase(b + "/speakers.dat"); }, b, RestoreProblem::MissingFile},
        {"no congregations file", [&] { mem.files.erase(b + "/cong.dat"); }, b, RestoreProblem::MissingFile},
        {"a partial record", [&] { mem.files[b + "/history.dat"].push_back(1); }, b, RestoreProblem::DamagedFile},
        {"a link", [&] { mem.links.insert(b + "/circuit.dat"); mem.files.erase(b + "/circuit.dat"); }, b,
         RestoreProblem::NotAFile},
        {"the data folder", [] {}, "/data/", RestoreProblem::DataFolder},
        {"nothing there", [] {}, "/bk/none", RestoreProblem::Unreadable},
    };
    const auto files = mem.files;
    const auto links = mem.links;
    for (auto& c : cases) {
        mem.files = files;
        mem.links = links;
        c.damage();
        RestoreCheck check = checkBackup(mem, c.source, "/data");
        EXPECT_EQ(check.problem, c.problem) << c.what;
        EXPECT_FALSE(restoreProblemText(check).empty()) << c.what;
    }
    // talk.dat is not needed (it exists only once the talks were saved).
    mem.files = files;
    mem.links = links;
    mem.files.erase(b + "/talk.dat");
    EXPECT_EQ(checkBackup(mem, b, "/data").problem, RestoreProblem::None);
}

TEST_F(Backups, aFailedRestoreLeavesTheDataFolderAsItWas) {
    ASSERT_EQ(backUp(kNoon, true).status, BackupStatus::Done);
    const std::string b = "/bk/Ovk_26345_1230_11Dec26";
    // The data change after the backup.
    x.brother("Uusi", "Veli", 0);
    mem.files.erase("/data/aura.jpg");
    const auto data = under("/data");
    const auto all = mem.files;
    RestoreCheck check = checkBackup(mem, b, "/data");
    ASSERT_EQ(check.problem, RestoreProblem::None);
    for (Op op : {Op::Write, Op::Rename}) {
        for (int k = 0;; ++k) {
            mem.files = all;
            mem.failNth(op, k);
            auto failed = restoreBackup(mem, b, "/data", check.files);
            mem.failNth(op, -1);
            if (!failed) {
                EXPECT_GT(k, 0);
                break;
            }
            EXPECT_EQ(under("/data"), data) << "op " << static_cast<int>(op) << " k " << k;
            ASSERT_LT(k, 100);
        }
    }
    // The last round succeeded: the data of the backup's time.
    auto restored = under("/data");
    auto backup = under(b);
    for (const auto& [n, bytes] : backup) EXPECT_EQ(restored[n], bytes) << n;
    ASSERT_TRUE(doc.reload());
    EXPECT_EQ(doc.brothers.size(), 1u);
}

TEST_F(Backups, theDialogBacksUpAndRemembersTheFolder) {
    mem.folders.insert("/bk");
    int minute = 0;
    x.f.host.answerFolder(fs::path("/bk/Ovk_26001_0800_01Jan26"));
    oldBackup("Ovk_26001_0800_01Jan26");
    CBackupDlg dlg(doc, false, [&] { return BackupTime{2026, 12, 11, 12, minute++}; });
    x.f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Varmistus");
    EXPECT_EQ(dlg.control(1152).text(),
              "Tarvittava tila: " + decimal(static_cast<long long>(requiredSpace(mem, "/data", {}))) + " bytes");
    EXPECT_TRUE(dlg.control(1159).checked());
    EXPECT_EQ(dlg.control(1155).text(), "Klikkaa OK luodaksesi varmuuskopion kohteeseen: /data");
    // A backup folder is no target: its parent is taken.
    dlg.press(1151);
    EXPECT_EQ(x.f.host.lastMessage(), substitute(stringText(1237), "/bk/Ovk_26001_0800_01Jan26"));
    EXPECT_EQ(dlg.control(1159).text(), "/bk");
    dlg.press(1153);
    EXPECT_EQ(dlg.control(1152).text(),
              "Tarvittava tila: " + decimal(static_cast<long long>(requiredSpace(mem, "/data", {"aura.jpg"}))) + " bytes");
    dlg.press(IDOK);
    EXPECT_EQ(dlg.control(1155).text(), "Varmistus on tehty!");
    EXPECT_EQ(dlg.control(IDCANCEL).text(), "Sulje");
    EXPECT_TRUE(mem.exists("/bk/Ovk_26345_1200_11Dec26/aura.jpg"));
    IniFile ini = readIni(mem, "/data/orvek.ini");
    EXPECT_EQ(ini.getString("Varmista", "Polku", ""), "/bk");
    EXPECT_EQ(ini.getInt("Varmista", "Levyke", -1), 0);
    dlg.press(IDOK);
    EXPECT_TRUE(dlg.ended());
}

TEST_F(Backups, theDialogRestoresAChosenBackupAndReloads) {
    ASSERT_EQ(backUp({2026, 12, 1, 8, 0}).status, BackupStatus::Done);
    x.brother("Uusi", "Veli", 0);
    ASSERT_EQ(backUp({2026, 12, 5, 8, 0}).status, BackupStatus::Done);
    x.brother("Kolmas", "Veli", 0);
    ASSERT_EQ(doc.brothers.size(), 3u);
    BackupSettings s = readBackupSettings(doc);
    s.folder = "/bk";
    writeBackupSettings(doc, s);

    CBackupDlg dlg(doc, true);
    x.f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Palauta");
    EXPECT_FALSE(dlg.control(1153).visible());
    EXPECT_TRUE(dlg.control(1160).visible());
    EXPECT_EQ(dlg.control(1160).texts(),
              (std::vector<std::string>{"Ovk_26335_0800_01Dec26", "Ovk_26339_0800_05Dec26"}));
    EXPECT_FALSE(dlg.control(IDOK).visible());
    dlg.select(1160, 1);
    EXPECT_EQ(dlg.control(1155).text(), "Klikkaa OK palauttaakesei varmuuskopion kohteesta: /bk/Ovk_26339_0800_05Dec26");
    EXPECT_TRUE(dlg.control(IDOK).visible());
    dlg.press(IDOK);
    EXPECT_TRUE(dlg.restored());
    EXPECT_TRUE(dlg.ended());
    EXPECT_EQ(doc.brothers.size(), 2u);
    EXPECT_TRUE(x.find("Uusi", "Veli"));
}

TEST_F(Backups, aRemovableDriveTakesTheFilesAtItsRoot) {
    mem.folders.insert("/media/stick");
    x.f.host.answerFolder(fs::path("/media/stick"));
    CBackupDlg dlg(doc, false, [] { return kNoon; });
    x.f.host.open(dlg);
    dlg.press(1158);
    EXPECT_EQ(dlg.control(1155).text(), stringText(sid::backupNoRoot));
    dlg.press(1151);
    EXPECT_EQ(dlg.control(1158).text(), "Siirrettävä asema: /media/stick");
    EXPECT_EQ(dlg.control(1155).text(), stringText(1240));
    dlg.press(IDOK);
    EXPECT_EQ(dlg.control(1155).text(), "Varmistus on tehty!");
    EXPECT_TRUE(mem.exists("/media/stick/speakers.dat"));
    EXPECT_EQ(readIni(mem, "/data/orvek.ini").getInt("Varmista", "Levyke", -1), 1);

    CBackupDlg restore(doc, true);
    x.f.host.open(restore);
    EXPECT_TRUE(restore.control(1158).checked());
    EXPECT_EQ(restore.control(1155).text(), stringText(1246));
    EXPECT_TRUE(restore.control(IDOK).visible());
}

} // namespace
} // namespace orvek

namespace orvek {
namespace {

TEST(SelectFolder, checksTheChosenPath) {
    test::MemoryFileSystem mem;
    mem.folders.insert("/bk");
    TestHost host;
    auto run = [&] { return CSelectFolderDialog(host, mem, "/bk").run(); };

    host.answerFolder(std::filesystem::path("/bk/"));
    EXPECT_EQ(run(), std::filesystem::path("/bk"));
    EXPECT_TRUE(host.messages().empty());

    // Two separators in a row: refused, the chooser opens again.
    host.answerFolder(std::filesystem::path("/bk//x"));
    host.answerFolder(std::nullopt);
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(host.lastMessage(), "Invalid Folder");

    // A missing folder: Yes creates it.
    host.answerFolder(std::filesystem::path("/bk/new"));
    host.answer(IDYES);
    EXPECT_EQ(run(), std::filesystem::path("/bk/new"));
    EXPECT_EQ(host.lastMessage(), "/bk/new\n\nThis path does not exist. Do you want to create it?");
    EXPECT_EQ(mem.entryKind("/bk/new"), EntryKind::Folder);

    // It cannot be created: said, and the chooser opens again.
    mem.failNth(test::MemoryFileSystem::Op::CreateFolder, 0);
    host.answerFolder(std::filesystem::path("/bk/other"));
    host.answer(IDYES);
    host.answerFolder(std::nullopt);
    EXPECT_EQ(run(), std::nullopt);
    EXPECT_EQ(host.lastMessage(), "Could not create folder:\n/bk/other");

    // No: the path is taken as it is.
    host.answerFolder(std::filesystem::path("/bk/later"));
    host.answer(IDNO);
    EXPECT_EQ(run(), std::filesystem::path("/bk/later"));
    EXPECT_FALSE(mem.exists("/bk/later"));
}

} // namespace
} // namespace orvek
