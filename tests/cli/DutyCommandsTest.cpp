// `orvek-cli fill`, `status` and `event` on a demo folder: what they print,
// what they save, and what they refuse (leaving the files as they were).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/cli/CliHost.h"
#include "cli/RunCli.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "schedule/Duties.h"
#include "schedule/EventWeeks.h"
#include "schedule/WeekStatus.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

namespace fs = std::filesystem;
using test::CliResult;
using test::quote;
using test::runCli;
using test::TempDir;
using json = nlohmann::json;

// The same date as the FixedClock in Loaded, so a document opened in the test and the CLI run by
// run() agree on the current week.
constexpr const char* kToday = "2026-12-11";

// A fresh document started on a folder, as the program would open it.
struct Loaded {
    LocalFileSystem fs;
    FixedClock clock{{2026, 12, 11}};
    std::ostringstream messages;
    CliHost host{messages};
    std::unique_ptr<COvDoc> doc;
    explicit Loaded(const fs::path& dir) {
        doc = std::make_unique<COvDoc>(fs, clock, host, dir);
        EXPECT_TRUE(doc->startUp());
    }
};

// The YYYY-MM-DD of the Monday of week index x.
std::string isoMonday(int x) {
    // dateOfWeek takes the week number (index + 1); the code reads its first six characters as
    // two-digit year, month and day and puts "20" in front, so "261207" would become "2026-12-07".
    std::string d = dateOfWeek(x + 1);
    return "20" + d.substr(0, 2) + "-" + d.substr(2, 2) + "-" + d.substr(4, 2);
}

// Maps each file name in the folder (top level only) to its bytes, leaving out orvek.lock; used to
// prove that a refused command saved nothing.
std::map<std::string, std::vector<std::uint8_t>> folderFiles(const fs::path& dir) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "orvek.lock") files[e.path().filename().string()] = *test::readBytes(e.path());
    return files;
}

// Each test works on its own copy of one demo folder.
class DutyCommands : public ::testing::Test {
protected:
    // dir is constructed before this body runs; each test gets its own copy of the shared demo, so
    // what one test saves never reaches another.
    DutyCommands() { fs::copy(demo().path(), dir.path(), fs::copy_options::recursive); }
    // Builds the demo once per test program with the same --today and keeps it until exit; if the
    // demo command fails, the failure is recorded and later tests still get the folder.
    static const TempDir& demo() {
        static std::unique_ptr<TempDir> folder;
        if (!folder) {
            folder = std::make_unique<TempDir>("orvek-duty-demo");
            CliResult r = runCli("demo " + quote(folder->str()) + " --today " + kToday);
            EXPECT_EQ(r.exitCode, 0) << r.err;
        }
        return *folder;
    }
    CliResult run(const std::string& command, const std::string& args) {
        // Every command gets this test's folder and the fixed date before its own arguments.
        return runCli(command + " --data " + quote(dir.str()) + " --today " + kToday + " " + args);
    }
    // The first week index from `from` on that passes `test`.
    template <class Test> int findWeek(int from, Test test) {
        // Opens the folder anew on each call, so it sees what earlier commands in the test saved.
        Loaded l(dir.path());
        // Searches two years (104 weeks) from `from`; on no match it records a failure and returns
        // `from` so the test still has a week to use.
        for (int x = from; x < from + 104; ++x)
            if (test(*l.doc, l.doc->weekRecord(x))) return x;
        ADD_FAILURE() << "no such week in the demo";
        return from;
    }
    // Runs a command that must be refused: exit 2, one line, no file changed.
    void expectRefused(const std::string& command, const std::string& args, const std::string& reason) {
        // Taken before the run so that any write by the refused command shows up as a difference.
        auto before = folderFiles(dir.path());
        CliResult r = run(command, args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_TRUE(test::oneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(folderFiles(dir.path()) == before) << args;
    }
    TempDir dir{"orvek-duty"};
};

TEST_F(DutyCommands, fillSavesThePagesProposalsUpToTheWeek) {
    // The temporary Loaded only supplies the current week and is gone before any command runs.
    int cw = Loaded(dir.path()).doc->currentWeek;
    // A week beyond the planned half year: the pages reach it after the
    // summary's spin moved them forward.
    const int x = findWeek(cw + 30, [](const COvDoc&, const WeekRecord& w) { return !w.holdsData(); });
    std::vector<DutyChange> expected;
    {
        // The expected changes come from the in-process autoFill, with the pages placed where
        // windowListing puts them for week x; the block closes this document before the CLI opens
        // the folder.
        Loaded l(dir.path());
        l.doc->firstShownWeek = *windowListing(*l.doc, x);
        expected = autoFill(*l.doc, Duty::reader, x);
    }
    // With an empty list the loop below would check nothing.
    ASSERT_FALSE(expected.empty());
    CliResult r = run("fill", "--duty reader --week " + isoMonday(x));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    json out = json::parse(r.out);
    ASSERT_EQ(out["changes"].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The JSON gives 1-based week numbers, hence weekIndex + 1.
        EXPECT_EQ(out["changes"][i]["week"], expected[i].weekIndex + 1);
        EXPECT_EQ(out["changes"][i]["before"], 0);
        EXPECT_EQ(out["changes"][i]["after"], expected[i].after);
    }
    // The last proposal is the requested week itself.
    EXPECT_EQ(out["changes"].back()["week"], x + 1);
    Loaded after(dir.path());
    // Reopened from disk to prove that the proposals were saved, not only printed.
    for (const DutyChange& c : expected) EXPECT_EQ(after.doc->weekRecord(c.weekIndex).reader, c.after);
}

TEST_F(DutyCommands, fillRefusesWhatThePageWouldNotOffer) {
    int cw = Loaded(dir.path()).doc->currentWeek;
    const int chaired = findWeek(cw, [](const COvDoc&, const WeekRecord& w) { return w.chairman != 0; });
    const int convention =
        findWeek(cw, [](const COvDoc&, const WeekRecord& w) { return (w.flags & weekflag::convention) != 0; });
    // The refusals in order: the duty is already filled, the week is a convention, the date lies
    // beyond the weeks the file holds, the duty name is unknown, and month 13 is not a date.
    expectRefused("fill", "--duty chairman --week " + isoMonday(chaired), "already has its chairman");
    expectRefused("fill", "--duty hospitality --week " + isoMonday(convention), "special event (Konventti)");
    expectRefused("fill", "--duty chairman --week 2031-01-06", "do not reach the week");
    expectRefused("fill", "--duty usher --week 2027-07-05", "--duty");
    expectRefused("fill", "--duty chairman --week 2027-13-05", "--week wants a date");
    {
        Loaded l(dir.path());
        // With reader scheduling turned off and saved, a reader fill must be refused and the
        // refusal must name that setting.
        l.doc->settings.scheduleReaders = 0;
        ASSERT_TRUE(l.doc->saveSettings());
    }
    expectRefused("fill", "--duty reader --week 2027-07-05", "Ajoita Vartiotornin lukijat");
}

TEST_F(DutyCommands, statusGivesTheSummarysStatusOfEachWeek) {
    Loaded l(dir.path());
    const COvDoc& doc = *l.doc;
    CliResult r = run("status", "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    json weeks = json::parse(r.out)["weeks"];
    // Without options, status lists 26 weeks starting at the current one.
    ASSERT_EQ(weeks.size(), 26u);
    EXPECT_EQ(weeks[0]["week"], doc.currentWeek);
    EXPECT_EQ(weeks[0]["date"], "2026-12-07"); // the Monday of today's week
    std::set<int> seen;
    for (const json& w : weeks) {
        // The JSON week is 1-based; weekStatus and isoMonday take the index.
        int x = w["week"].get<int>() - 1;
        EXPECT_EQ(w["status"], weekStatus(doc, x));
        EXPECT_EQ(w["date"], isoMonday(x));
        seen.insert(w["status"].get<int>());
    }
    EXPECT_GE(seen.size(), 3u); // the demo plans weeks in several states

    // 2026-01-01 is a Thursday, so the listing starts at its Monday, 2025-12-29.
    r = run("status", "--from 2026-01-01 --weeks 3");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    weeks = json::parse(r.out)["weeks"];
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0]["date"], "2025-12-29");
    // Zero weeks is refused, as is a span that runs past the last week the file holds.
    expectRefused("status", "--weeks 0", "--weeks");
    expectRefused("status", "--from 2099-12-01 --weeks 10", "--weeks reaches past");
}

TEST_F(DutyCommands, eventStoresTheEventInBothFilesWithItsCancellations) {
    int cw = Loaded(dir.path()).doc->currentWeek;
    const int x = findWeek(cw, [](const COvDoc&, const WeekRecord& w) {
        // A week with no event and with both an incoming speaker and a chairman, so the convention
        // has duties to cancel.
        return !(w.flags & weekflag::eventBits) && w.inSpeaker && w.chairman;
    });
    std::vector<std::string> expected;
    WeekRecord before;
    {
        Loaded l(dir.path());
        before = l.doc->weekRecord(x);
        // The expected lines are computed from the week as it was before the event, using the
        // marks a convention sets.
        expected = cancellationLines(*l.doc, before, eventCancellationMarks(before, weekflag::convention));
    }
    CliResult r = run("event", "--week " + isoMonday(x) + " --type convention --title Aluekonventti");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(test::oneLine(r.err)) << r.err; // the dialog's question, answered OK
    EXPECT_EQ(json::parse(r.out)["cancelled"], json(expected));
    {
        Loaded l(dir.path());
        // specialEventRow is 1-based, with 0 meaning no event for that week; hence the - 1 below.
        std::size_t row = l.doc->specialEventRow(x);
        ASSERT_NE(row, 0u);
        EXPECT_EQ(l.doc->specialEvents[row - 1].title, "Aluekonventti");
        EXPECT_EQ(l.doc->specialEvents[row - 1].flags, weekflag::convention);
        WeekRecord w = l.doc->weekRecord(x);
        // Only inUse and the event flag stay; the local duties are all cleared while the outgoing
        // speakers are kept.
        EXPECT_EQ(w.flags, weekflag::inUse | weekflag::convention);
        EXPECT_EQ(w.inSpeaker + w.chairman + w.reader + w.hospitality, 0);
        EXPECT_EQ(w.outSpeaker, before.outSpeaker);
    }
    // The same week as another event: the dialog opens on the stored one.
    r = run("event", "--week " + isoMonday(x) + " --type other --keep chairman,reader --theme Tulevaisuus");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["cancelled"], json::array());
    {
        Loaded l(dir.path());
        const SpecialEventRecord& e = l.doc->specialEvents[l.doc->specialEventRow(x) - 1];
        EXPECT_EQ(e.flags, weekflag::otherEvent | weekflag::keepChairman | weekflag::keepReader);
        EXPECT_EQ(e.title, "Erikoistapahtumat");
        EXPECT_EQ(e.theme, "Tulevaisuus");
    }
    // Deleting removes the event row and leaves the week with only inUse.
    r = run("event", "--week " + isoMonday(x) + " --delete");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Loaded l(dir.path());
    EXPECT_EQ(l.doc->specialEventRow(x), 0u);
    EXPECT_EQ(l.doc->weekRecord(x).flags, weekflag::inUse);
}

TEST_F(DutyCommands, eventRefusesWeeksAndOptionsTheDialogDoesNotOffer) {
    int cw = Loaded(dir.path()).doc->currentWeek;
    const int plain = findWeek(cw, [](const COvDoc&, const WeekRecord& w) { return !(w.flags & weekflag::eventBits); });
    // The week before the current one and the week 104 weeks after it both fall outside the
    // offered range.
    expectRefused("event", "--week " + isoMonday(cw - 1) + " --type convention", "offers the weeks from");
    expectRefused("event", "--week " + isoMonday(cw + 104) + " --type convention", "offers the weeks from");
    // An overseer event takes no --keep reader.
    expectRefused("event", "--week " + isoMonday(plain) + " --type overseer --keep reader", "--keep reader");
    // A 39-character title is one over the limit.
    expectRefused("event", "--week " + isoMonday(plain) + " --type other --title " + std::string(39, 'x'),
                  "at most 38");
    // Refused: neither --type nor --delete, --delete on a week with no event, and --type together
    // with --delete.
    expectRefused("event", "--week " + isoMonday(plain), "--type or --delete");
    expectRefused("event", "--week " + isoMonday(plain) + " --delete", "has no special event");
    expectRefused("event", "--week " + isoMonday(plain) + " --type other --delete", "--delete");
}

} // namespace
} // namespace orvek
