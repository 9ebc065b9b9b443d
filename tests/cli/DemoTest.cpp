// `orvek-cli demo`: determinism, the shape of the folder it writes (read back
// by a fresh document), scaling, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliHost.h"
#include "app/cli/Demo.h"
#include "app/cli/Session.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "resources/StringTable.h"
#include "store/Document.h"
#include "store/Text.h"
#include "cli/RunCli.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::CliResult;
using test::quote;
using test::runCli;

constexpr const char* kToday = "2026-12-11";
// Must be the same day as kToday, so that a Loaded document's current week matches the weeks the
// demo generated.
const CivilDate kTodayDate{2026, 12, 11};

// All eleven data files. stringText(id) gives each one's file name, as the folder listings use it.
const int kDataFileIds[] = {datafile::speakers, datafile::cong,    datafile::circuit, datafile::hospital,
                            datafile::talk,     datafile::topic,   datafile::history, datafile::blackout,
                            datafile::wishlist, datafile::special, datafile::xtend};

using test::CliResult;
using test::oneLine;
using test::quote;
using test::runCli;

// Keyed by file name in a std::map, so two folders compare equal whatever order the directory
// listing returns. Every entry is read, including the lock file.
std::map<std::string, std::vector<std::uint8_t>> folderContents(const fs::path& dir) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = *test::readBytes(e.path());
    return files;
}

// A fresh document started on a folder, as the program would open it.
struct Loaded {
    LocalFileSystem fs;
    // The fixed clock puts the loaded document on the demo's --today.
    FixedClock clock{kTodayDate};
    std::ostringstream messages;
    CliHost host{messages};
    std::unique_ptr<COvDoc> doc;
    explicit Loaded(const fs::path& dir) {
        doc = std::make_unique<COvDoc>(fs, clock, host, dir);
        EXPECT_TRUE(doc->startUp());
        EXPECT_TRUE(doc->tablesReady());
    }
};

// The folders the tests share, each generated when a test first asks for it
// (ctest runs every test in a process of its own).
class DemoTest : public ::testing::Test {
protected:
    static const TempDir& folder(const std::string& args) {
        // One folder per distinct argument string, kept alive until the process exits. Tests that
        // ask for the same arguments share one generated folder.
        static std::map<std::string, std::unique_ptr<TempDir>> folders;
        auto& dir = folders[args];
        if (!dir) {
            dir = std::make_unique<TempDir>("orvek-demo");
            // Each argument string begins with a space, or is empty for the defaults, so it
            // follows the quoted folder directly.
            CliResult r = runCli("demo " + quote(dir->str()) + args + " --today " + kToday);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, "");
            // A successful run prints exactly one line on standard output and nothing on standard
            // error.
            EXPECT_TRUE(oneLine(r.out)) << r.out;
        }
        return *dir;
    }
    static const TempDir& seed1() { return folder(""); }
    // seed1 passes no seed and this one passes --seed 1, so comparing the two also shows that the
    // default seed is 1.
    static const TempDir& seed1Again() { return folder(" --seed 1"); }
    static const TempDir& seed2() { return folder(" --seed 2"); }
    static const TempDir& scale10() { return folder(" --scale 10"); }
};

// ------------------------------------------------------------ determinism

TEST_F(DemoTest, theSameSeedGivesByteIdenticalFiles) {
    auto a = folderContents(seed1().path());
    auto b = folderContents(seed1Again().path());
    for (int id : kDataFileIds) EXPECT_TRUE(a.count(std::string(stringText(id)))) << stringText(id);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        // Compared with == so that a failure prints only the file name, not the bytes.
        EXPECT_TRUE(bytes == b[name]) << name << " differs";
    }
}

TEST_F(DemoTest, aDifferentSeedGivesDifferentFiles) {
    auto a = folderContents(seed1().path());
    auto c = folderContents(seed2().path());
    // Only these three files must differ between seeds; the others may coincide.
    for (const char* name : {"speakers.dat", "cong.dat", "history.dat"}) EXPECT_FALSE(a[name] == c[name]) << name;
}

// -------------------------------------------------------- the folder's shape

TEST_F(DemoTest, loadsBackWithoutMessagesAndWithTheSettings) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    EXPECT_EQ(l.messages.str(), "");
    EXPECT_NE(doc.settings.ownCongregationNumber, 0);
    // findCongregation returns 0 when nothing is found, unlike findBrother, which returns
    // kNotFound.
    EXPECT_NE(doc.findCongregation(doc.settings.ownCongregationNumber), 0u);
    EXPECT_EQ(doc.settings.scheduleHospitality, 1);
    EXPECT_EQ(doc.settings.scheduleReaders, 1);
}

TEST_F(DemoTest, holdsAboutNineCongregationsInTwoCircuits) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    EXPECT_GE(doc.congregations.size(), 8u);
    EXPECT_LE(doc.congregations.size(), 10u);
    EXPECT_EQ(doc.circuits.size(), 2u);
    std::set<std::string> names;
    for (std::size_t row = 0; row < doc.congregations.size(); ++row) {
        const CongregationSummary& c = doc.congregations[row];
        // Names are lower-cased before insertion, so two names that differ only in case count as
        // duplicates.
        EXPECT_TRUE(names.insert(toLowerText(c.name)).second) << c.name;
        EXPECT_NE(doc.findCircuit(c.circuitNumber), 0u) << c.name;
        EXPECT_FALSE(c.meetingTimeOdd.empty());
        EXPECT_FALSE(c.meetingTimeEven.empty());
        // Meeting days run from 0 to 6, and 0 is Sunday, as the count below uses it.
        EXPECT_LE(c.meetingDayOdd, 6);
        EXPECT_LE(c.meetingDayEven, 6);
        CongregationRecord rec;
        // readCongregation returns nonzero when the record was read.
        ASSERT_NE(l.doc->readCongregation(row, rec), 0);
        EXPECT_FALSE(rec.hallAddress1.empty()) << c.name;
        EXPECT_FALSE(rec.hallAddress2.empty()) << c.name;
        // The three offices are held by elders of the congregation.
        for (int officer : {c.coordinatorBrother, c.secretaryBrother, c.talkCoordinatorBrother}) {
            std::size_t b = doc.findBrother(officer);
            ASSERT_NE(b, kNotFound) << c.name;
            EXPECT_EQ(doc.brothers[b].congregationNumber, c.congregationNumber);
            EXPECT_TRUE(doc.brothers[b].elder());
        }
    }
    // Most congregations meet on Sunday.
    auto sunday = std::count_if(doc.congregations.begin(), doc.congregations.end(),
                                [](const CongregationSummary& c) { return c.meetingDayOdd == 0; });
    // At least half must meet on Sunday: with 9 congregations, 5 gives 10 >= 9 and passes, while 4
    // gives 8 and fails.
    EXPECT_GE(sunday * 2, static_cast<long>(doc.congregations.size()));
}

TEST_F(DemoTest, brothersHaveDistinctNamesAndTitledTalks) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    std::set<std::string> names;
    int untilFurtherNotice = 0, elders = 0, servants = 0, others = 0;
    for (const BrotherSummary& b : doc.brothers) {
        EXPECT_TRUE(names.insert(toLowerText(b.firstName + " " + b.lastName)).second)
            << b.firstName << " " << b.lastName;
        EXPECT_NE(doc.findCongregation(b.congregationNumber), 0u);
        int talks = b.talks.count();
        if (talks) {
            // Only elders and ministerial servants hold talks, and then between 3 and 12 of them.
            EXPECT_TRUE(b.elder() || b.ministerialServant());
            EXPECT_GE(talks, 3);
            EXPECT_LE(talks, 12);
        }
        // Talk numbers run from 1 to 256. Every talk a brother holds must have a title that is not
        // blank.
        for (int t = 1; t <= 256; ++t)
            if (b.talks.has(t)) {
                EXPECT_FALSE(trimText(doc.talkText(t, false, false)).empty()) << t;
            }
        // Each bool adds 0 or 1 to its count.
        untilFurtherNotice += b.untilFurtherNotice();
        elders += b.elder();
        servants += b.ministerialServant();
        others += !b.elder() && !b.ministerialServant();
    }
    EXPECT_GE(untilFurtherNotice, 1);
    EXPECT_GT(elders, 0);
    EXPECT_GT(servants, 0);
    EXPECT_GT(others, 0);
    for (const CongregationSummary& c : doc.congregations) {
        // Every congregation has between 12 and 22 brothers.
        int n = doc.countBrothersOfCongregation(c.congregationNumber);
        EXPECT_GE(n, 12) << c.name;
        EXPECT_LE(n, 22) << c.name;
    }
}

TEST_F(DemoTest, someBrothersHaveExtensionContacts) {
    Loaded l(seed1().path());
    COvDoc& doc = *l.doc;
    int withExtension = 0;
    for (std::size_t row = 0; row < doc.brothers.size(); ++row) {
        const BrotherSummary& b = doc.brothers[row];
        // An extensionNumber of 0 means the brother has no extension record.
        if (!b.extensionNumber) continue;
        BrotherExtensionRecord ext;
        // readExtension returns 1 when it finds the record for that brother.
        ASSERT_EQ(doc.readExtension(b.extensionNumber, b.brotherNumber, ext), 1);
        EXPECT_TRUE(ext.hasText());
        ++withExtension;
    }
    EXPECT_GT(withExtension, 5);
}

TEST_F(DemoTest, localBrothersHoldTheRoles) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    // localBrothers holds exactly the brothers of the own congregation, and no more than its
    // capacity.
    EXPECT_EQ(static_cast<int>(doc.localBrothers.size()),
              doc.countBrothersOfCongregation(doc.settings.ownCongregationNumber));
    EXPECT_LE(doc.localBrothers.size(), COvDoc::kLocalBrothersCapacity);
    // The roles are counted by the single-bit values 1, 2 and 4.
    EXPECT_GE(doc.countLocalWithRole(1), 3);
    EXPECT_GE(doc.countLocalWithRole(2), 4);
    EXPECT_GE(doc.countLocalWithRole(4), 4);
    for (const LocalBrotherEntry& e : doc.localBrothers)
        if (e.roles & role::outgoingSpeaker) {
            EXPECT_TRUE(doc.brothers[e.row].talks.any());
        }
}

TEST_F(DemoTest, hostsOneOfThemOutOfTheRotation) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    EXPECT_GE(doc.hosts.size(), 6u);
    auto tilde = std::count_if(doc.hosts.begin(), doc.hosts.end(),
                               [](const HospitalityRecord& h) { return !h.name.empty() && h.name[0] == '~'; });
    EXPECT_EQ(tilde, 1);
}

TEST_F(DemoTest, weeksInUseForTwoYearsBackAndTwentySixAhead) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    const int cw = doc.currentWeek;
    // weekRecord takes a zero-based index, hence w - 1. The loop covers 104 weeks back and 26
    // ahead, 130 in all, and the week after those is unused.
    for (int w = cw - 104; w < cw + 26; ++w) EXPECT_TRUE(doc.weekRecord(w - 1).inUse()) << w;
    EXPECT_FALSE(doc.weekRecord(cw + 26).inUse());
    // The history is complete: every ordinary past week had its talk,
    // chairman, reader and hospitality, with the marks of the arrangement.
    for (int w = cw - 104; w < cw; ++w) {
        WeekRecord r = doc.weekRecord(w - 1);
        // Event weeks are skipped, since they have no ordinary talk.
        if (r.flags & weekflag::eventBits) continue;
        EXPECT_NE(r.inSpeaker, 0) << w;
        EXPECT_NE(r.inTalk, 0) << w;
        EXPECT_NE(r.chairman, 0) << w;
        EXPECT_NE(r.reader, 0) << w;
        EXPECT_NE(r.hospitality, 0) << w;
        EXPECT_NE(r.askedMark, 0) << w;
        EXPECT_NE(r.confirmedMark, 0) << w;
    }
    // Some planned weeks are marked, the far ones not yet.
    EXPECT_NE(doc.weekRecord(cw - 1).confirmedMark, 0);
    EXPECT_EQ(doc.weekRecord(cw + 24).confirmedMark, 0);
}

TEST_F(DemoTest, everyWeekIsConsistent) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    const int cw = doc.currentWeek;
    const int own = doc.settings.ownCongregationNumber;
    auto roleOf = [&](int brother) -> int {
        // localBrotherRow gives a one-based row, or 0 when the brother is not local.
        std::size_t e = doc.localBrotherRow(brother);
        return e ? doc.localBrothers[e - 1].roles : -1;
    };
    int outgoing = 0;
    for (int w = cw - 104; w < cw + 26; ++w) {
        WeekRecord r = doc.weekRecord(w - 1);
        std::vector<int> people;
        if (r.inSpeaker) {
            std::size_t b = doc.findBrother(r.inSpeaker);
            ASSERT_NE(b, kNotFound) << w;
            EXPECT_EQ(doc.brothers[b].congregationNumber, r.inSpeakerCongregation) << w;
            EXPECT_NE(r.inSpeakerCongregation, own) << w;
            EXPECT_TRUE(doc.brothers[b].talks.has(r.inTalk)) << w;
        }
        if (r.inSpeakerCongregation) {
            EXPECT_NE(doc.findCongregation(r.inSpeakerCongregation), 0u) << w;
        }
        // Each mark is a week number. It is never later than both the week itself and the current
        // week, and never 30 or more weeks before it. For w = cw + 10, a mark must lie in cw - 19
        // .. cw.
        for (std::uint16_t mark : {r.askedMark, r.confirmedMark, r.reminderMark}) {
            if (!mark) continue;
            EXPECT_LE(mark, std::min(w, cw)) << w;
            EXPECT_GT(mark, w - 30) << w;
        }
        // The marks keep their order: asked ≤ confirmed ≤ reminder.
        if (r.confirmedMark) {
            EXPECT_GE(r.confirmedMark, r.askedMark) << w;
        }
        if (r.reminderMark) {
            EXPECT_GE(r.reminderMark, r.confirmedMark) << w;
        }
        std::set<int> destinations;
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            if (!r.outSpeaker[k]) continue;
            ++outgoing;
            // Only the first three outgoing slots are used.
            EXPECT_LE(k, 2) << w;
            std::size_t b = doc.findBrother(r.outSpeaker[k]);
            ASSERT_NE(b, kNotFound);
            EXPECT_TRUE(roleOf(r.outSpeaker[k]) & role::outgoingSpeaker) << w;
            EXPECT_TRUE(doc.brothers[b].talks.has(r.outTalk[k])) << w;
            EXPECT_NE(r.outCongregation[k], own) << w;
            EXPECT_NE(doc.findCongregation(r.outCongregation[k]), 0u) << w;
            // No two outgoing speakers go to the same congregation in one week.
            EXPECT_TRUE(destinations.insert(r.outCongregation[k]).second) << w;
            people.push_back(r.outSpeaker[k]);
        }
        if (r.chairman) {
            EXPECT_TRUE(roleOf(r.chairman) & role::chairman) << w;
            people.push_back(r.chairman);
        }
        if (r.reader) {
            EXPECT_TRUE(roleOf(r.reader) & role::reader) << w;
            people.push_back(r.reader);
        }
        std::set<int> distinct(people.begin(), people.end());
        // No brother holds two duties in the same week.
        EXPECT_EQ(distinct.size(), people.size()) << "a brother twice in week " << w;
        if (r.hospitality) {
            std::size_t h = doc.findHost(r.hospitality);
            ASSERT_NE(h, 0u) << w;
            EXPECT_NE(doc.hosts[h - 1].name[0], '~') << w;
        }
        // Planned weeks respect the unavailable weeks.
        if (w >= cw) {
            for (int p : people) EXPECT_TRUE(doc.isAvailable(p, w)) << w;
        }
        if (r.inSpeaker && w >= cw) {
            EXPECT_TRUE(doc.isAvailable(r.inSpeaker, w)) << w;
        }
    }
    // More than 60 outgoing talks over the 130 weeks.
    EXPECT_GT(outgoing, 60);
}

TEST_F(DemoTest, oneConventionAndOneOverseerVisitAheadWithMatchingWeekFlags) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    const int cw = doc.currentWeek;
    int conventions = 0, visits = 0;
    int previous = -1;
    for (const SpecialEventRecord& e : doc.specialEvents) {
        // specialEvents is sorted by weekIndex, with no week listed twice.
        EXPECT_GT(e.weekIndex, previous); // ascending
        previous = e.weekIndex;
        WeekRecord r = doc.weekRecord(e.weekIndex);
        // A week's event bits equal its event's flags exactly.
        EXPECT_EQ(r.flags & weekflag::eventBits, e.flags) << e.weekIndex;
        EXPECT_TRUE(r.inUse());
        EXPECT_FALSE(e.title.empty());
        EXPECT_FALSE(e.theme.empty());
        EXPECT_EQ(r.inSpeaker, 0);
        if (e.flags & weekflag::convention) {
            EXPECT_EQ(e.flags, weekflag::convention);
            EXPECT_EQ(r.chairman, 0);
        }
        if (e.flags & weekflag::overseerVisit) {
            EXPECT_EQ(e.flags, weekflag::overseerVisit | weekflag::keepChairman);
            EXPECT_NE(r.chairman, 0);
        }
        // weekIndex is zero-based, so + 1 gives the week number; only events in the 26 planned
        // weeks are counted.
        if (e.weekIndex + 1 >= cw && e.weekIndex + 1 < cw + 26) {
            conventions += (e.flags & weekflag::convention) != 0;
            visits += (e.flags & weekflag::overseerVisit) != 0;
        }
    }
    EXPECT_EQ(conventions, 1);
    EXPECT_EQ(visits, 1);
    // Weeks without an event carry no event bits.
    for (int w = cw - 104; w < cw + 26; ++w)
        if (!doc.specialEventRow(w - 1)) {
            EXPECT_EQ(doc.weekRecord(w - 1).flags & weekflag::eventBits, 0) << w;
        }
}

TEST_F(DemoTest, unavailableWeeksLieAhead) {
    Loaded l(seed1().path());
    const COvDoc& doc = *l.doc;
    EXPECT_GE(doc.unavailability.size(), 5u);
    for (const UnavailabilityRecord& u : doc.unavailability) {
        // Every unavailable week is the current week or later, and it belongs to a known brother.
        EXPECT_GE(u.week, doc.currentWeek);
        EXPECT_NE(doc.findBrother(u.brotherNumber), kNotFound);
    }
}

TEST_F(DemoTest, wishListWithPriorities) {
    Loaded l(seed1().path());
    const WishList& wl = l.doc->wishList;
    // The wish list holds 13 to 17 talks. Both priority sets lie inside it.
    EXPECT_GE(wl.wanted.count(), 13);
    EXPECT_LE(wl.wanted.count(), 17);
    EXPECT_GT(wl.priorityOne.count(), 0);
    EXPECT_GT(wl.priorityThree.count(), 0);
    for (int t = 1; t <= 256; ++t) {
        if (wl.priorityOne.has(t) || wl.priorityThree.has(t)) {
            EXPECT_TRUE(wl.wanted.has(t)) << t;
        }
        if (wl.wanted.has(t)) {
            EXPECT_FALSE(trimText(l.doc->talkText(t, false, false)).empty()) << t;
        }
    }
}

// ------------------------------------------------------------------ scale

TEST_F(DemoTest, scaleTenGivesAboutTenTimesAsMany) {
    Loaded one(seed1().path());
    Loaded ten(scale10().path());
    EXPECT_EQ(ten.messages.str(), "");
    const COvDoc& a = *one.doc;
    const COvDoc& b = *ten.doc;
    // Scale 10 gives 8 to 11 times the congregations and 8 to 12 times the brothers.
    EXPECT_GE(b.congregations.size(), 8 * a.congregations.size());
    EXPECT_LE(b.congregations.size(), 11 * a.congregations.size());
    EXPECT_GE(b.brothers.size(), 8 * a.brothers.size());
    EXPECT_LE(b.brothers.size(), 12 * a.brothers.size());
    // About one circuit for four congregations.
    EXPECT_GE(b.circuits.size() * 5, b.congregations.size());
    EXPECT_LE(b.circuits.size() * 3, b.congregations.size());
    // Even at scale 10 the own congregation's brothers fit in localBrothers.
    EXPECT_LE(b.localBrothers.size(), COvDoc::kLocalBrothersCapacity);
    std::set<std::string> names;
    for (const BrotherSummary& s : b.brothers)
        EXPECT_TRUE(names.insert(toLowerText(s.firstName + " " + s.lastName)).second)
            << s.firstName << " " << s.lastName;
    std::set<std::string> congNames;
    for (const CongregationSummary& c : b.congregations)
        EXPECT_TRUE(congNames.insert(toLowerText(c.name)).second) << c.name;
}

// ---------------------------------------------------------------- refusals

TEST(DemoCli, refusesAFolderThatHoldsAnyDataFile) {
    for (int id : kDataFileIds) {
        // Each data file is tried alone, in a fresh folder.
        TempDir dir("orvek-demo-full");
        std::string name(stringText(id));
        ASSERT_TRUE(test::writeBytes(dir / pathFromUtf8(name), "x"));
        CliResult r = runCli("demo " + quote(dir.str()) + " --today " + kToday);
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
        // Nothing else was written.
        auto files = folderContents(dir.path());
        // The lock file the run may leave is ignored; only the planted file may remain, and it
        // must be unchanged.
        files.erase("orvek.lock");
        EXPECT_EQ(files.size(), 1u) << name;
        EXPECT_EQ(test::readText(dir / pathFromUtf8(name)), "x");
    }
}

TEST(DemoCli, createsAMissingFolder) {
    TempDir dir("orvek-demo-new");
    // Two levels of missing folders, which the demo must create.
    fs::path target = dir / "uusi" / "kansio";
    CliResult r = runCli("demo " + quote(target.string()) + " --today " + kToday + " --seed 7");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(oneLine(r.out)) << r.out;
    EXPECT_TRUE(fs::exists(target / "speakers.dat"));
    // A second run on the filled folder is refused.
    CliResult again = runCli("demo " + quote(target.string()) + " --today " + kToday);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(oneLine(again.err)) << again.err;
}

TEST(DemoCli, worksWithTheSystemDate) {
    TempDir dir("orvek-demo-now");
    // No --today, so the demo runs on the system date.
    CliResult r = runCli("demo " + quote(dir.str()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Read back on the system date: two years back and 26 weeks ahead.
    Session s;
    std::string error;
    ASSERT_TRUE(s.open(dir.path(), std::nullopt, error)) << error;
    int inUse = 0;
    for (const WeekRecord& w : s.doc->weeks) inUse += w.inUse();
    // 104 weeks back plus 26 ahead gives 130 weeks in use.
    EXPECT_EQ(inUse, 130);
    EXPECT_TRUE(s.doc->weekRecord(s.doc->currentWeek - 1).inUse());
    EXPECT_TRUE(s.doc->weekRecord(s.doc->currentWeek + 24).inUse());
}

TEST(DemoCli, badArgumentsGiveOneLineAndANonZeroExit) {
    TempDir dir("orvek-demo-bad");
    TempDir notAFolderParent("orvek-demo-file");
    ASSERT_TRUE(test::writeBytes(notAFolderParent / "tiedosto", "x"));
    const std::string d = quote((dir / "x").string());
    // Each case must fail without a crash (-1 means a signal) and with one error line.
    const std::vector<std::string> cases = {
        "demo",                                                             // no DIR
        "demo " + d + " --scale 0",                                         // below the range
        "demo " + d + " --scale 101",                                       // above the range
        "demo " + d + " --scale kymmenen",                                  // not a number
        "demo " + d + " --scale",                                           // no value
        "demo " + d + " --seed abc",                                        // not a number
        "demo " + d + " --seed -5",                                         // negative
        "demo " + d + " --seed 18446744073709551616",                       // too large
        "demo " + d + " --seed 12x",                                        // trailing text
        "demo " + d + " --today 2026-13-01",                                // no such month
        "demo " + d + " --today 2026-02-30",                                // no such day
        "demo " + d + " --today 1999-12-31",                                // outside 2000-2099
        "demo " + d + " --today huomenna",                                  // not a date
        "demo " + d + " --kaikki",                                          // unknown option
        "demo " + d + " " + d,                                              // two folders
        "demo " + quote((notAFolderParent / "tiedosto").string()),          // a file, not a folder
        "demo " + quote((notAFolderParent / "tiedosto" / "alla").string()), // cannot be created
    };
    for (const std::string& args : cases) {
        CliResult r = runCli(args);
        EXPECT_NE(r.exitCode, 0) << args;
        EXPECT_NE(r.exitCode, -1) << "crashed: " << args;
        EXPECT_TRUE(oneLine(r.err)) << args << " -> " << r.err;
    }
    // None of them wrote anything.
    EXPECT_FALSE(fs::exists(dir / "x" / "speakers.dat"));
}

// --------------------------------------------------------------- in-process

TEST(DemoInProcess, refusesADocumentThatAlreadyHoldsData) {
    TempDir dir("orvek-demo-doc");
    {
        Session s;
        std::string error;
        ASSERT_TRUE(s.open(dir.path(), kTodayDate, error)) << error;
        ASSERT_TRUE(writeDemo(*s.doc, DemoOptions{}, error)) << error;
        // A second demo on the same document is refused because it already holds data, and the
        // error is a single line.
        EXPECT_FALSE(writeDemo(*s.doc, DemoOptions{}, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // existingDataFile finds the data the demo wrote, and finds nothing in an empty folder.
    EXPECT_TRUE(existingDataFile(dir.path()).has_value());
    TempDir empty("orvek-demo-empty");
    EXPECT_FALSE(existingDataFile(empty.path()).has_value());
}

TEST(DemoInProcess, refusesAScaleOutOfRange) {
    TempDir dir("orvek-demo-scale");
    Session s;
    std::string error;
    ASSERT_TRUE(s.open(dir.path(), kTodayDate, error)) << error;
    // Scales 0 and 101 lie outside the range 1..100 that the command line also enforces.
    EXPECT_FALSE(writeDemo(*s.doc, DemoOptions{0, 1}, error));
    EXPECT_FALSE(writeDemo(*s.doc, DemoOptions{101, 1}, error));
    // A refused demo writes nothing, so the document still has no brothers.
    EXPECT_TRUE(s.doc->brothers.empty());
}

} // namespace
} // namespace orvek
