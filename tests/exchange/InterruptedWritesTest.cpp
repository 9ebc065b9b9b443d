// Restores, imports and backups stopped at every step, as a crash stops them
// (nothing tidied up): after the next start every data file set is the one before
// or the one after (never a mix), no temporary file is left, and a backup
// folder is complete or not there. tests/crash/crash_trials.sh does the same
// with the real program killed by strace.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "exchange/Backup.h"
#include "exchange/CongExport.h"
#include "exchange/CongImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/OvdFile.h"
#include "store/FolderInstall.h"

namespace orvek {
namespace {

namespace fs = std::filesystem;

// Thrown where the program stops.
struct Stopped {};

// Passes everything to the memory files; the `stopAt`-th change (0-based)
// does not happen and stops the program instead, with nothing tidied up.
class StoppingFileSystem : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    int stopAt = -1;
    int changes = 0;

    WriteError writeFileAtomic(const fs::path& p, std::span<const std::uint8_t> d) override {
        change();
        return base_.writeFileAtomic(p, d);
    }
    WriteError writeAt(const fs::path& p, std::uint64_t o, std::span<const std::uint8_t> d) override {
        change();
        return base_.writeAt(p, o, d);
    }
    bool rename(const fs::path& a, const fs::path& b) override { return change(), base_.rename(a, b); }
    bool remove(const fs::path& p) override { return change(), base_.remove(p); }
    bool createFolder(const fs::path& p) override { return change(), base_.createFolder(p); }
    bool createFolders(const fs::path& p) override { return change(), base_.createFolders(p); }
    bool removeFolder(const fs::path& p) override { return change(), base_.removeFolder(p); }

private:
    void change() {
        if (changes++ == stopAt) throw Stopped{};
    }
};

using Files = std::map<std::string, Bytes>;

struct InterruptedWrites : ::testing::Test {
    InterruptedWrites() {
        int aura = x.congregation("Aura");
        x.brother("Matti", "Virtanen", aura, {1});
        x.editCongregation(aura, [](CongregationRecord& r) { r.mapFile = "aura.jpg"; });
        mem.files["/data/aura.jpg"] = Bytes{0xFF, 0xD8, 1};
        doc.saveTalks();
        doc.saveSettings();
        mem.folders.insert("/bk");
    }
    Files under(const std::string& folder) const {
        Files out;
        for (const auto& [p, b] : mem.files)
            if (p.rfind(folder + "/", 0) == 0) out[p.substr(folder.size() + 1)] = b;
        return out;
    }
    // Runs `write` on the files `before`, stopped at change k = 0, 1, ... until
    // it runs through; `after` checks the files after each stop.
    // Returns the number of stops.
    template <class Write, class After>
    int stopAtEveryChange(Write write, After after) {
        const auto all = mem.files;
        const auto folders = mem.folders;
        int k = 0;
        for (;; ++k) {
            mem.files = all;
            mem.folders = folders;
            StoppingFileSystem stopping(mem);
            stopping.stopAt = k;
            try {
                write(stopping);
                break;
            } catch (const Stopped&) {
            }
            after(k);
            EXPECT_LT(k, 500);
            if (k >= 500) break;
        }
        return k;
    }

    // Runs `write` through once to learn the data folder after it, then
    // stopped at every change: after each stop and the next start the folder
    // is the one before or the one after (never a mix), and both occur.
    template <class Write>
    void expectOldOrNewAfterEveryStop(Write write) {
        const Files before = under("/data");
        const auto start = mem.files;
        write(mem);
        const Files after = under("/data");
        ASSERT_NE(before, after);
        mem.files = start;

        int undone = 0, finished = 0;
        int stops = stopAtEveryChange(write, [&](int k) {
            x.f.start(); // the next start
            const Files now = under("/data");
            EXPECT_TRUE(now == before || now == after) << "stopped at change " << k;
            undone += now == before;
            finished += now == after;
        });
        EXPECT_GT(undone, 0);
        EXPECT_GT(finished, 0);
        EXPECT_EQ(undone + finished, stops);
    }

    test::ExchangeFixture x;
    COvDoc& doc = *x.doc;
    test::MemoryFileSystem& mem = x.f.fs;
};

TEST_F(InterruptedWrites, aRestoreStoppedAnywhereIsUndoneOrFinishedOnTheNextStart) {
    ASSERT_EQ(makeBackup(mem, "/data", mapFileNames(doc), "/bk", false, {2026, 12, 11, 12, 30}).status,
              BackupStatus::Done);
    const std::string b = "/bk/Ovk_26345_1230_11Dec26";
    x.brother("Uusi", "Veli", 0);
    mem.files["/data/aura.jpg"] = Bytes{0xFF, 0xD8, 2};
    RestoreCheck check = checkBackup(mem, b, "/data");
    ASSERT_EQ(check.problem, RestoreProblem::None);
    expectOldOrNewAfterEveryStop(
        [&](FileSystem& f) { ASSERT_FALSE(restoreBackup(f, b, "/data", check.files)); });
}

TEST_F(InterruptedWrites, anImportStoppedAnywhereLeavesTheFolderAsItWasOrFullyImported) {
    // The file: congregation Halikko with three brothers, one of them with
    // unavailable weeks, made in a folder of its own.
    test::ExchangeFixture source;
    int h = source.congregation("Halikko");
    BrotherExtensionRecord ext;
    ext.email = "matti@x.fi";
    source.brother("Matti", "Virtanen", h, {1, 2}, 0, 0, ext);
    int pekka = source.brother("Pekka", "Laine", h, {3});
    source.brother("Olli", "Outo", h, {4});
    source.doc->addUnavailableWeek(pekka, source.doc->currentWeek + 2);
    ExchangeFile file;
    ASSERT_EQ(parseExchangeFile(buildExport(*source.doc, h).encode(), file), ExchangeFileError::None);
    const ImportRequest request{"Halikko", 0, {0, 1, 2}};

    expectOldOrNewAfterEveryStop([&](FileSystem& f) {
        COvDoc d(f, x.f.clock, x.f.host, "/data");
        d.startUp();
        ASSERT_TRUE(importCongregation(d, file, request).done);
    });
}

TEST_F(InterruptedWrites, aBackupStoppedAnywhereLeavesOnlyCompleteBackups) {
    const std::vector<std::string> old = {"Ovk_26300_0800_27Oct26", "Ovk_26310_0800_06Nov26", "Ovk_26320_0800_16Nov26",
                                          "Ovk_26330_0800_26Nov26"};
    for (const auto& name : old)
        for (const auto& n : backupSetNames())
            if (auto data = mem.readFile("/data/" + n)) mem.files["/bk/" + name + "/" + n] = *data;
    const Files data = under("/data");
    // Every folder under a backup's name holds the whole set.
    auto complete = [&](int k) {
        std::set<std::string> folders;
        for (const auto& [p, bytes] : under("/bk")) {
            const std::string folder = p.substr(0, p.find('/'));
            if (folder.rfind("Ovk_", 0) == 0) folders.insert(folder);
        }
        for (const auto& f : folders)
            for (const auto& [n, bytes] : data)
                if (n != "aura.jpg") {
                    EXPECT_EQ(mem.readFile("/bk/" + f + "/" + n), bytes) << f << " " << n << " at " << k;
                }
    };
    stopAtEveryChange(
        [&](FileSystem& f) { makeBackup(f, "/data", {}, "/bk", false, {2026, 12, 11, 12, 30}); },
        [&](int k) {
            complete(k);
            // The next backup clears what the stopped one left and prunes to four.
            ASSERT_EQ(makeBackup(mem, "/data", {}, "/bk", false, {2026, 12, 11, 12, 31}).status, BackupStatus::Done);
            complete(k);
            std::vector<std::string> names;
            for (const auto& e : mem.listFolder("/bk").value_or(std::vector<FolderEntry>{})) names.push_back(e.name);
            EXPECT_EQ(names.size(), 4u) << "at " << k;
            for (const auto& n : names) EXPECT_EQ(n.rfind("Ovk_", 0), 0u) << n << " at " << k;
        });
}

// A restore that could not remove its list at the end, then another
// installation in the same run (an import) stopped anywhere: the list must
// not make the next start rename copies the import had only begun to write.
TEST_F(InterruptedWrites, aListLeftByAFinishedRestoreInstallsNothingOfALaterStoppedOne) {
    ASSERT_EQ(makeBackup(mem, "/data", mapFileNames(doc), "/bk", false, {2026, 12, 11, 12, 30}).status,
              BackupStatus::Done);
    const std::string b = "/bk/Ovk_26345_1230_11Dec26";
    RestoreCheck check = checkBackup(mem, b, "/data");
    ASSERT_EQ(check.problem, RestoreProblem::None);
    mem.failNth(test::MemoryFileSystem::Op::Remove, 0); // the list's removal
    ASSERT_FALSE(restoreBackup(mem, b, "/data", check.files));
    mem.failNth(test::MemoryFileSystem::Op::Remove, -1);
    const auto list = mem.readFile("/data/orvek.install");
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->empty()) << "the list still names the restored files";

    const Files before = under("/data");
    const std::vector<std::string> names = {"speakers.dat", "cong.dat"};
    auto install = [&](FileSystem& f) {
        ASSERT_FALSE(installFiles(f, "/data", names, [&](const std::string& n, const fs::path& copy) {
            Bytes changed = *mem.readFile("/data/" + n);
            changed.back() ^= 0x5A;
            return f.writeFileAtomic(copy, changed) == WriteError::None;
        }));
    };
    const auto start = mem.files;
    install(mem);
    const Files after = under("/data");
    mem.files = start;

    auto oldOrNew = [&](int k) {
        recoverFolder(mem, "/data"); // the next start
        for (const auto& n : names) {
            const Bytes now = *mem.readFile("/data/" + n);
            EXPECT_TRUE(now == before.at(n) || now == after.at(n)) << n << " at " << k;
        }
        EXPECT_EQ(mem.readFile("/data/speakers.dat") == before.at("speakers.dat"),
                  mem.readFile("/data/cong.dat") == before.at("cong.dat"))
            << "one file installed without the other at " << k;
    };
    stopAtEveryChange(install, oldOrNew);
    // The same when not even emptying the list worked: the next installation
    // takes it away before it writes a copy.
    const std::string named = "speakers.dat\ncong.dat\n";
    mem.files["/data/orvek.install"] = Bytes(named.begin(), named.end());
    stopAtEveryChange(install, oldOrNew);
}

TEST_F(InterruptedWrites, theStartRemovesOnlyTheTemporaryFilesOfTheProgramsWrites) {
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"speakers.dat.tmp", true},     {"orvek.ini.tmp", true},     {"ptsched.txt.tmp", true},
        {"Halikko.ovd.tmp", true},      {"aura.jpg.tmp", true},      {"cong.dat.orvek-new", true},
        {"cong.dat.orvek-old", true},   {"orvek.install.tmp", true}, {"xtend.dat.orvek-new.tmp", true},
        {"muistio.docx.tmp", false},    {"oma.tmp", false},          {"speakers.dat.bak", false},
    };
    const Files before = under("/data");
    for (const auto& c : cases) mem.files[std::string("/data/") + c.name] = Bytes{1, 2, 3};
    x.f.start();
    for (const auto& c : cases) EXPECT_EQ(mem.exists(std::string("/data/") + c.name), !c.removed) << c.name;
    for (const auto& [n, bytes] : before) EXPECT_EQ(mem.readFile("/data/" + n), bytes) << n;
}

} // namespace
} // namespace orvek
