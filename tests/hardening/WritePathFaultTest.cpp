// Every write path of the program under a failing disk and a power cut: the
// harness fails each step of each kind in turn (ENOSPC, EIO, EACCES, once
// and for good) and cuts the power at each step; see FaultHarness.h for what
// is checked after every run.

#include <gtest/gtest.h>

#include <iostream>

#include "exchange/Backup.h"
#include "exchange/CongExport.h"
#include "exchange/CongImport.h"
#include "exchange/ExchangeFixture.h"
#include "exchange/ScheduleExport.h"
#include "hardening/FaultHarness.h"
#include "refdata/BrotherEdit.h"
#include "refdata/CongEdit.h"
#include "refdata/MapDlg.h"
#include "reports/ReportFonts.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/ScheduleFixture.h"
#include "store/Ini.h"
#include "store/Text.h"

namespace orvek {
namespace {

using test::DocFixture;
using test::FaultTally;
using test::FileMap;
using test::WritePath;
namespace fs = std::filesystem;

// Prints one line per path with the two counts of the tally, so the test output shows how many
// failing-step runs and power-cut runs each path went through; it checks nothing itself.
void report(const std::string& what, const FaultTally& t) {
    std::cout << "[ fault points ] " << what << ": " << t.faultPoints << " failing steps, " << t.powerPoints
              << " power cuts\n";
}

// Runs each path of a table on the same fixture.
void runAll(DocFixture& f, const std::vector<WritePath>& paths) {
    // Each path runs on the one fixture in table order, so a path starts from whatever files the
    // paths before it left written.
    for (const WritePath& p : paths) {
        FaultTally t = test::runFaults(f, p);
        report(p.name, t);
        // HasFailure covers the whole test so far, so the first failing path ends the table and
        // later paths do not run on a folder a failing path may have left in an unexpected state.
        if (::testing::Test::HasFailure()) return;
    }
}

// The setup writes a congregation, a brother, a circuit and the talk file before any fault runs,
// so the files these saves replace already exist and have an old content to compare against.
TEST(FaultInjection, wholeFileSavesKeepTheOldOrTheNewFile) {
    DocFixture f;
    COvDoc& first = f.start();
    int cong = f.addCongregation("Aura");
    int brother = f.addBrother("Matti", "Virtanen", cong, {1, 2});
    CircuitRecord circuit;
    circuit.name = "Etelä";
    first.addCircuit(circuit);
    first.saveTalks();
    // The pointer is rebound by every start, since each run starts the program afresh on the
    // folder; the act and editKept lambdas capture it by reference and so always use the latest
    // document.
    COvDoc* doc = nullptr;
    auto start = [&] { doc = &f.start(); };
    // Read once from the first start and fixed for all runs, so every run and its retry edit the
    // same week.
    const int week = f.doc->currentWeek + 2;

    // Appends the row only when no existing row satisfies the predicate, which keeps each act the
    // same edit on a retry: after a power cut that kept the new circuit.dat, the restarted
    // document already holds circuit 9, so nothing is added and the save writes the same content
    // again.
    auto addOnce = [](auto& rows, auto row, auto same) {
        if (std::none_of(rows.begin(), rows.end(), same)) rows.push_back(row);
    };
    std::vector<WritePath> paths = {
        {.name = "circuit.dat", .start = start,
         .act = [&] {
             CircuitRecord r;
             r.name = "Pohjoinen";
             r.circuitNumber = 9;
             addOnce(doc->circuits, r, [](const CircuitRecord& c) { return c.circuitNumber == 9; });
             doc->sortCircuits();
             return doc->saveCircuits();
         },
         .editKept = [&] { EXPECT_EQ(doc->circuitNameByNumber(9), "Pohjoinen"); }},
        {.name = "hospital.dat", .start = start,
         .act = [&] {
             HospitalityRecord r;
             r.name = "Laine";
             r.hospitalityNumber = 4;
             addOnce(doc->hosts, r, [](const HospitalityRecord& h) { return h.hospitalityNumber == 4; });
             doc->sortHosts();
             return doc->saveHospitality();
         },
         .editKept = [&] { EXPECT_NE(doc->findHost(4), 0u); }},
        {.name = "topic.dat", .start = start,
         .act = [&] {
             TopicRecord r;
             r.name = "Perhe";
             r.topicNumber = 11;
             addOnce(doc->topics, r, [](const TopicRecord& t) { return t.topicNumber == 11; });
             doc->sortTopics();
             return doc->saveTopics();
         },
         .editKept = [&] {
             EXPECT_TRUE(std::any_of(doc->topics.begin(), doc->topics.end(),
                                     [](const TopicRecord& t) { return t.name == "Perhe"; }));
         }},
        {.name = "talk.dat", .start = start,
         .act = [&] {
             // Overwriting one title gives the same result however often it runs, so this path
             // needs no addOnce.
             doc->talks[4].title = "Muutettu otsikko";
             return doc->saveTalks();
         },
         .editKept = [&] { EXPECT_EQ(doc->talks[4].title, "Muutettu otsikko"); }},
        {.name = "history.dat", .start = start,
         .act = [&] {
             // Read, change and put back: the same two fields get the same values on every run,
             // whatever the file held before.
             WeekRecord w = doc->weekRecord(week);
             w.inTalk = 2;
             w.inSpeaker = static_cast<std::uint16_t>(brother);
             doc->putWeek(w, week);
             return doc->saveWeeks();
         },
         .editKept = [&] { EXPECT_EQ(doc->weekRecord(week).inTalk, 2); }},
        {.name = "blackout.dat", .start = start,
         .act = [&] {
             doc->addUnavailableWeek(brother, week);
             return doc->saveUnavailability();
         },
         .editKept = [&] {
             EXPECT_FALSE(doc->isAvailable(brother, week));
             // After a failed save the changed flag must still be set, so that a later save still
             // knows this file has to be written.
             EXPECT_TRUE(doc->unavailabilityChanged);
         }},
        {.name = "wishlist.dat", .start = start,
         .act = [&] {
             // Setting a member that is already set changes nothing, so a retry writes the same
             // wish list.
             doc->wishList.wanted.set(7);
             return doc->saveWishList();
         },
         .editKept = [&] { EXPECT_TRUE(doc->wishList.wanted.has(7)); }},
        {.name = "special.dat", .start = start,
         .act = [&] {
             SpecialEventRecord r;
             r.weekIndex = static_cast<std::uint16_t>(week);
             r.flags = weekflag::convention;
             r.title = "Konventti";
             // Events are matched by week, so at most one event is added for that week however
             // many runs there are.
             addOnce(doc->specialEvents, r, [&](const SpecialEventRecord& e) { return e.weekIndex == week; });
             return doc->saveSpecialEvents();
         },
         .editKept = [&] { EXPECT_NE(doc->specialEventRow(week), 0u); }},
    };
    runAll(f, paths);
}

TEST(FaultInjection, theSettingsFileIsOldOrNew) {
    DocFixture f;
    // Writing the settings once before the runs gives the settings file an old content, so each
    // run is judged against a real earlier file.
    f.start();
    f.doc->saveSettings();
    COvDoc* doc = nullptr;
    auto start = [&] { doc = &f.start(); };
    // The fonts live outside the runs so that act and editKept look at the same object; the
    // report-fonts start reloads them from each new document.
    ReportFonts fonts;
    std::vector<WritePath> paths = {
        {.name = "settings", .start = start,
         .act = [&] {
             doc->settings.scheduleTitle = "Esitelmäohjelma";
             return doc->saveSettings();
         },
         .editKept = [&] { EXPECT_EQ(doc->settings.scheduleTitle, "Esitelmäohjelma"); }},
        {.name = "own congregation", .start = start,
         .act = [&] {
             doc->settings.ownCongregationNumber = 3;
             return doc->saveOwnCongregation();
         },
         .editKept = [&] { EXPECT_EQ(doc->settings.ownCongregationNumber, 3); }},
        {.name = "report fonts", .start = [&] {
             start();
             loadFontRoles(*doc, fonts, false);
         },
         .act = [&] {
             fonts[FontRole::Title].weight = 700;
             fonts[FontRole::Title].faceName = "Liberation Serif";
             return saveFontRoles(*doc, fonts);
         },
         .editKept = [&] { EXPECT_EQ(fonts[FontRole::Title].faceName, "Liberation Serif"); }},
        {.name = "backup settings", .start = start,
         .act = [&] {
             BackupSettings s;
             s.folder = "/data";
             s.removable = true;
             s.root = "/media/usb";
             // No editKept is given: the settings object is local to act, so the default check
             // that does nothing is used.
             return writeBackupSettings(*doc, s);
         }},
    };
    runAll(f, paths);
}

TEST(FaultInjection, recordWritesLeaveEveryFileOldOrWrittenWhole) {
    DocFixture f;
    f.start();
    const int aura = f.addCongregation("Aura");
    const int halikko = f.addCongregation("Halikko");
    const int matti = f.addBrother("Matti", "Virtanen", aura, {1, 2}, 0, "muistiinpano");
    f.addBrother("Pekka", "Laine", halikko, {3});
    {
        // Matti is Aura's coordinator and has a week, so that a deletion touches every file.
        CongregationRecord r;
        // findCongregation gives a 1-based row, with 0 for a miss as the checks below rely on,
        // hence the minus one before reading.
        std::size_t row = f.doc->findCongregation(aura) - 1;
        // The value readCongregation returns is passed back to storeCongregation unchanged, so the
        // record is written back where it was read.
        int slot = f.doc->readCongregation(row, r);
        r.coordinatorBrother = static_cast<std::uint16_t>(matti);
        f.doc->storeCongregation(row, slot, r);
        // Making him chairman of a week and giving him an unavailable week, both saved, means a
        // deletion must clear references in the congregation, week and unavailability files alike.
        WeekRecord w = f.doc->weekRecord(f.doc->currentWeek + 1);
        w.chairman = static_cast<std::uint16_t>(matti);
        f.doc->putWeek(w, f.doc->currentWeek + 1);
        f.doc->saveWeeks();
        f.doc->addUnavailableWeek(matti, f.doc->currentWeek + 3);
        f.doc->saveUnavailability();
    }
    COvDoc* doc = nullptr;
    auto start = [&] { doc = &f.start(); };
    // The forms are held outside the runs so that editKept inspects the same form object that act
    // typed into and pressed.
    std::unique_ptr<CBrotherEdit> form;
    std::unique_ptr<CCongEdit> congForm;
    auto openBrother = [&] {
        start();
        form = std::make_unique<CBrotherEdit>(*doc, static_cast<int>(doc->findBrother(matti)), 0, nullptr);
        f.host.open(*form);
    };
    // Scans the brothers in memory by first name; it keeps the add from running twice and checks
    // that a failed add left nothing behind.
    auto named = [&](const std::string& first) {
        for (const auto& b : doc->brothers)
            if (b.firstName == first) return true;
        return false;
    };
    std::vector<WritePath> paths = {
        {.name = "brother form: save", .start = openBrother,
         .act = [&] {
             form->type(103, "02-123 4567");
             form->type(120, "uusi muistiinpano");
             form->press(234);
             // Success is whether the form closed, since a failed save leaves it open with the
             // typed text in it.
             return form->ended();
         },
         .editKept = [&] {
             EXPECT_FALSE(form->ended());
             EXPECT_EQ(form->control(103).text(), "02-123 4567");
             EXPECT_EQ(form->control(120).text(), "uusi muistiinpano");
         }},
        {.name = "new brother", .start = start,
         .act = [&] {
             // A previous run that wrote him counts as done, so a retry after a power cut that
             // kept the file does not add a duplicate.
             if (named("Olli")) return true;
             BrotherRecord r = DocFixture::brotherRecord("Olli", "Nieminen", halikko);
             BrotherExtensionRecord ext;
             ext.email = "olli@example.org";
             return doc->addBrother(r, ext) != 0;
         },
         // Not added in memory either: the form that asked stays open with him.
         .editKept = [&] { EXPECT_FALSE(named("Olli")); },
         // A contacts record whose freeing failed stays behind, unused: the
         // retry may give him another one.
         .isNew = [&](const FileMap&, const FileMap&) {
             // Loads a second document from the same file system to judge what is on disk, not
             // what the running program holds.
             COvDoc check(f.fs, f.clock, f.host, f.folder);
             check.startUp();
             for (std::size_t i = 0; i < check.brothers.size(); ++i) {
                 if (check.brothers[i].firstName != "Olli") continue;
                 std::string contacts[4];
                 check.brotherContacts(check.brothers[i].brotherNumber, contacts);
                 // Three brothers means the two from the setup plus the new one, and the fourth
                 // contact entry must hold the address given in act.
                 return check.brothers.size() == 3 && contacts[3] == "olli@example.org";
             }
             return false;
         }},
        {.name = "new congregation", .start = start,
         .act = [&] {
             // A positive result is taken to mean a congregation of that name is already stored,
             // so a retry counts it as done.
             if (doc->checkCongregationName("Salo", false, kSilentCheck) > 0) return true;
             CongregationRecord r;
             r.name = "Salo";
             return doc->addCongregation(r) != 0;
         }},
        {.name = "congregation form: OK", .start = [&] {
             start();
             congForm = std::make_unique<CCongEdit>(*doc, CongEditMode::edit,
                                                    static_cast<int>(doc->findCongregation(halikko)) - 1, nullptr);
             f.host.open(*congForm);
         },
         .act = [&] {
             congForm->type(103, "02-765 4321");
             congForm->press(IDOK);
             return congForm->ended();
         },
         .editKept = [&] {
             EXPECT_FALSE(congForm->ended());
             EXPECT_EQ(congForm->control(103).text(), "02-765 4321");
         }},
        {.name = "deleting a brother", .start = start,
         .act = [&] {
             std::size_t row = doc->findBrother(matti);
             // A miss means an earlier run already deleted him, which counts as success.
             if (row == kNotFound) return true;
             BrotherRecord buffer;
             return doc->deleteBrother(row, buffer);
         },
         // A retry deletes him (again) from what is left on disk.
         .isNew = [&](const FileMap&, const FileMap&) {
             // The deletion is whole only if he is gone, the congregation still exists with its
             // coordinator cleared to 0, the week's chairman is cleared, and his unavailable week
             // is available again.
             COvDoc check(f.fs, f.clock, f.host, f.folder);
             check.startUp();
             std::size_t c = check.findCongregation(aura);
             return check.findBrother(matti) == kNotFound && c != 0 &&
                    check.congregations[c - 1].coordinatorBrother == 0 &&
                    check.weekRecord(check.currentWeek + 1).chairman == 0 && check.isAvailable(matti, check.currentWeek + 3);
         }},
    };
    runAll(f, paths);
}

TEST(FaultInjection, theScheduleSheetsOkKeepsTheEditsUntilTheyAreWritten) {
    test::ScheduleFixture x;
    // Saving the weeks first gives the history file an old content before the sheet's first run.
    x.f.doc->saveWeeks();
    std::unique_ptr<CTabSchedule> sheet;
    const int week = x.week(2);
    WritePath p{
        .name = "schedule sheet OK",
        .start = [&] {
            x.f.start();
            sheet = std::make_unique<CTabSchedule>(x.doc(), 1);
            x.f.host.open(*sheet);
        },
        .act = [&] {
            x.plan(2, 5, x.pekka, x.halikko, 1);
            SpecialEventRecord e;
            e.weekIndex = static_cast<std::uint16_t>(x.week(4));
            e.flags = weekflag::otherEvent;
            e.title = "Muistonvietto";
            // The event is appended only if that week has none, so repeated runs leave one event.
            if (x.doc().specialEventRow(x.week(4)) == 0) x.doc().specialEvents.push_back(e);
            sheet->press(IDOK);
            // Pressing OK writes the edits; the run succeeds only if the sheet then closed.
            return sheet->ended();
        },
        .editKept = [&] {
            EXPECT_FALSE(sheet->ended());
            EXPECT_EQ(x.doc().weekRecord(week).inSpeaker, x.pekka);
            EXPECT_NE(x.doc().specialEventRow(x.week(4)), 0u);
        },
    };
    report(p.name, test::runFaults(x.f, p));
}

TEST(FaultInjection, scheduleExportWritesAWholePtsched) {
    test::ScheduleFixture x;
    x.plan(1, 5, x.pekka, x.halikko);
    x.f.doc->saveWeeks();
    // Seeds a three-byte ptsched.txt, so after each run the default check accepts either this
    // exact file or the whole export.
    x.f.fs.files["/data/ptsched.txt"] = Bytes{'o', 'l', 'd'};
    WritePath p{
        .name = "ptsched.txt",
        .start = [&] { x.f.start(); },
        .act = [&] { return exportSchedule(x.doc(), x.doc().currentWeek, 12); },
    };
    report(p.name, test::runFaults(x.f, p));
}

TEST(FaultInjection, congregationExportAndImport) {
    test::ExchangeFixture x;
    const int aura = x.congregation("Aura");
    const int halikko = x.congregation("Halikko");
    x.brother("Matti", "Virtanen", halikko, {1, 2});
    x.brother("Pekka", "Laine", halikko, {3}, 0, 0, [] {
        BrotherExtensionRecord e;
        e.email = "pekka@example.org";
        return e;
    }());
    x.brother("Olli", "Nieminen", aura, {4});
    // The export target folder has to exist before the export runs.
    x.f.fs.folders.insert("/out");
    COvDoc* doc = nullptr;
    auto start = [&] { doc = &x.f.start(); };

    // The file Halikko sends: one brother more, one gone, new telephones.
    ExchangeFile file = buildExport(*x.doc, halikko);
    file.congregation.phone1 = "02-111 2222";
    file.brothers.erase(file.brothers.begin()); // detaches the first
    // The newcomer copies the brother now at the front and only changes name and email, so the
    // import has to tell the two apart.
    ExchangeBrotherRecord newcomer = file.brothers.front();
    newcomer.firstName = "Ville";
    newcomer.email = "ville@example.org";
    file.brothers.push_back(newcomer);
    // After the erase, front() is the second brother exported, not the one removed.
    file.brothers.front().phone = "040 1234567";
    file.brothers.front().unavailableWeeks[0] = static_cast<std::uint16_t>(x.doc->currentWeek + 4);

    std::vector<WritePath> paths = {
        {.name = ".ovd export", .start = start,
         .act = [&] { return exportCongregation(*doc, halikko, "/out").written; },
         .watched = {"/data/", "/out/"},
         // A temporary file a power cut leaves in the export folder goes with the next export.
         .strayCleanedByRetry = true},
        {.name = ".ovd import", .start = start,
         .act = [&] {
             ImportRequest request;
             request.name = "Halikko";
             // Every row of the file is selected for import, by its index.
             for (std::size_t i = 0; i < file.brothers.size(); ++i) request.rows.push_back(i);
             return importCongregation(*doc, file, request).done;
         },
         // Importing again completes it; the tables then hold what a whole import gives.
         .isNew = [&](const FileMap&, const FileMap&) {
             COvDoc check(x.f.fs, x.f.clock, x.f.host, x.f.folder);
             check.startUp();
             std::size_t c = check.findCongregation(halikko);
             // The count must equal the rows in the file, so the brother left out of the file must
             // no longer count for Halikko.
             if (c == 0 || check.countBrothersOfCongregation(halikko) != static_cast<int>(file.brothers.size()))
                 return false;
             CongregationRecord cong;
             check.readCongregation(c - 1, cong);
             if (cong.phone1 != "02-111 2222") return false;
             for (const auto& row : file.brothers) {
                 std::size_t match = matchBrother(check, row, halikko);
                 if (match == 0) return false;
                 BrotherRecord r;
                 if (!check.readBrother(match - 1, r) || r.congregationNumber != halikko || r.phone != row.phone) return false;
                 std::string contacts[4];
                 check.brotherContacts(r.brotherNumber, contacts);
                 if (contacts[3] != row.email) return false;
                 // Only rows whose first unavailable week is set are checked; for those, that week
                 // must no longer be available after the import.
                 if (row.unavailableWeeks[0] != 0 && check.isAvailable(r.brotherNumber, row.unavailableWeeks[0]))
                     return false;
             }
             return true;
         }},
    };
    runAll(x.f, paths);
}

TEST(FaultInjection, backupIsWholeOrAbsentAndRestorePutsBackOldOrNewFiles) {
    test::ExchangeFixture x;
    const int aura = x.congregation("Aura");
    x.brother("Matti", "Virtanen", aura, {1});
    x.editCongregation(aura, [](CongregationRecord& r) { r.mapFile = "aura.jpg"; });
    x.f.fs.files["/data/aura.jpg"] = Bytes{0xFF, 0xD8, 1};
    x.doc->saveTalks();
    x.doc->saveSettings();
    // Four older backup folders, each filled with one byte per backup-set file name, so that
    // making a backup can remove or keep old sets under the faults.
    for (const char* old : {"Ovk_26001_0800_01Jan26", "Ovk_26002_0800_02Jan26", "Ovk_26003_0800_03Jan26",
                            "Ovk_26004_0800_04Jan26"})
        for (const auto& n : backupSetNames()) x.f.fs.files["/bk/" + std::string(old) + "/" + n] = Bytes{9};
    // A backup to restore from: the data as they are now.
    for (const auto& n : backupSetNames())
        if (auto b = x.f.fs.readFile("/data/" + n)) x.f.fs.files["/saved/" + n] = *b;
    // The saved map differs from the one in the data folder and the data one is then deleted, so a
    // restore has to bring a different map back.
    x.f.fs.files["/saved/aura.jpg"] = Bytes{0xFF, 0xD8, 2};
    // A drive with the backup before the last one in its root.
    for (const auto& n : backupSetNames()) x.f.fs.files["/usb/" + n] = Bytes{7};
    // Then the data change.
    x.brother("Uusi", "Veli", aura);
    x.f.fs.files.erase("/data/aura.jpg");

    COvDoc* doc = nullptr;
    auto start = [&] { doc = &x.f.start(); };
    BackupOutcome outcome;
    std::optional<fs::path> restoreFailed;
    // The folder the backup at the fixed time passed to makeBackup is expected to create.
    const std::string made = "/bk/Ovk_26345_1230_11Dec26";

    // Whole backups only: the new one holds every data file as it is, each
    // old one all of its own (the oldest may be gone).
    auto backupsWhole = [&](const FileMap& now, const FileMap&) {
        std::map<std::string, int> perFolder;
        for (const auto& [p, b] : now) {
            const std::string folder = fs::path(p).parent_path().string();
            // Half-made or half-removed ones are strays, which the next backup removes.
            if (p.rfind("/bk/", 0) != 0 || fs::path(folder).filename().string().rfind(".orvek-", 0) == 0) continue;
            const std::string name = fs::path(p).filename().string();
            ++perFolder[folder];
            // Each file in the new backup must equal the data file of the same name.
            if (folder == made && (!now.count("/data/" + name) || now.at("/data/" + name) != b)) return false;
        }
        // Each backup-set file present in the data folder must also be in the new backup.
        for (const auto& n : backupSetNames())
            if (now.count("/data/" + n) && !now.count(made + "/" + n)) return false;
        // Each old backup that is still there must hold exactly 12 files; a folder removed
        // entirely never enters the map, so losing the oldest passes.
        for (const auto& [folder, n] : perFolder)
            if (folder != made && n != 12) return false;
        // The new backup folder has to exist, holding at least one file.
        return perFolder.count(made) == 1;
    };
    std::vector<WritePath> paths = {
        {.name = "backup", .start = start,
         .act = [&] {
             outcome = makeBackup(x.f.fs, "/data", mapFileNames(*doc), "/bk", false, {2026, 12, 11, 12, 30});
             // A backup at the same minute already exists, which here only happens when an earlier
             // run left it, so the retry counts as success.
             if (outcome.status == BackupStatus::SameMinute) {
                 // The retry after a cut that kept the backup: it is there, whole.
                 return true;
             }
             return outcome.status == BackupStatus::Done;
         },
         .failureTold = [&](const std::string&) {
             EXPECT_EQ(outcome.status, BackupStatus::Failed);
             EXPECT_FALSE(outcome.failedPath.empty());
         },
         .isNew = backupsWhole,
         .strayCleanedByRetry = true},
        {.name = "backup into a drive's root", .start = start,
         .act = [&] {
             outcome = makeBackup(x.f.fs, "/data", mapFileNames(*doc), "/usb", true, {2026, 12, 11, 12, 30});
             return outcome.status == BackupStatus::Done;
         },
         .failureTold = [&](const std::string&) {
             EXPECT_EQ(outcome.status, BackupStatus::Failed);
             // A file there, or the root itself when it could not be synced.
             EXPECT_TRUE(outcome.failedPath == fs::path("/usb") || outcome.failedPath.parent_path() == fs::path("/usb"))
                 << outcome.failedPath;
         },
         .isNew = [&](const FileMap& now, const FileMap&) {
             for (const auto& n : backupSetNames())
                 if (now.count("/data/" + n) && (!now.count("/usb/" + n) || now.at("/usb/" + n) != now.at("/data/" + n)))
                     return false;
             return true;
         },
         // Each file there is old or new; copies a power cut left under
         // their pending names are replaced by the next backup.
         .watched = {"/data/", "/usb/"},
         .strayCleanedByRetry = true},
        {.name = "restore", .start = start,
         .act = [&] {
             // A problem the check reports counts as a failed run, before any file is touched.
             RestoreCheck check = checkBackup(x.f.fs, "/saved", "/data");
             if (check.problem != RestoreProblem::None) return false;
             // The optional holds a path only when the restore failed.
             restoreFailed = restoreBackup(x.f.fs, "/saved", "/data", check.files);
             return !restoreFailed.has_value();
         },
         .failureTold = [&](const std::string&) {
             // The data file concerned, or the data folder when it could not be synced.
             ASSERT_TRUE(restoreFailed.has_value());
             EXPECT_TRUE(*restoreFailed == fs::path("/data") || restoreFailed->parent_path() == fs::path("/data"))
                 << *restoreFailed;
         },
         .isNew = [&](const FileMap& now, const FileMap&) {
             // substr(7) strips the 7 characters of "/saved/": "/saved/aura.jpg" gives "aura.jpg",
             // which must equal "/data/aura.jpg" byte for byte.
             for (const auto& [p, b] : now)
                 if (p.rfind("/saved/", 0) == 0 && (!now.count("/data/" + p.substr(7)) || now.at("/data/" + p.substr(7)) != b))
                     return false;
             return true;
         }},
    };
    runAll(x.f, paths);
}

TEST(FaultInjection, aMapCopiedIntoTheDataFolderIsWhole) {
    DocFixture f;
    f.start();
    // Source and existing target differ, so the copy must replace the data folder's map.
    f.fs.files["/media/usb/salo.jpg"] = Bytes{0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    f.fs.files["/data/salo.jpg"] = Bytes{0xFF, 0xD8, 0xFF, 0xE0, 9};
    std::unique_ptr<CMapDlg> dlg;
    WritePath p{
        .name = "map copy",
        .start = [&] {
            f.start();
            dlg = std::make_unique<CMapDlg>(*f.doc, "salo.jpg");
            f.host.open(*dlg);
        },
        .act = [&] {
            // Answers queued in order: the file to choose, yes to copying, yes to replacing the
            // existing file.
            f.host.answerFile(fs::path("/media/usb/salo.jpg"));
            f.host.answer(IDYES); // copy
            f.host.answer(IDYES); // over the other one
            dlg->press(3);
            // Success is judged only by the last message not being the write-failed message naming
            // the target file.
            return f.host.lastMessage() != substitute(stringText(sid::fileWriteFailed), "/data/salo.jpg");
        },
    };
    report(p.name, test::runFaults(f, p));
}

TEST(FaultInjection, theFilesMadeAtTheFirstStartAreWhole) {
    DocFixture f;
    // Only an empty data folder exists, so the start has to create every file itself.
    f.fs.folders.insert("/data");
    WritePath p{
        .name = "first start",
        .start = [] {},
        .act = [&] {
            f.start();
            // The start succeeded if it showed no message at all.
            return f.host.messages().empty();
        },
        // Here the start is the run: the next one removes what a power cut left.
        .strayCleanedByRetry = true,
    };
    report(p.name, test::runFaults(f, p));
}

} // namespace
} // namespace orvek
