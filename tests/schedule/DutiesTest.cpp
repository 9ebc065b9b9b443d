// The rotation of chairmen, readers and hospitality, the automatic fill,
// the clearing of a run and the reader text of a week.

#include <gtest/gtest.h>

#include "schedule/Duties.h"
#include "schedule/DutyFixture.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

struct Duties : ::testing::Test, DutyFixture {
    // Week index of list row r (row 0 = firstShownWeek - 1).
    int row(int r) const { return f.doc->firstShownWeek - 1 + r; }
    std::vector<int> holders(Duty d, int from, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(dutyHolder(at(from + i), d));
        return out;
    }
};

TEST(DutyRules, closedWeeksPerDuty) {
    using namespace weekflag;
    struct Case {
        std::uint16_t flags;
        bool chairman, reader, hospitality;
    };
    const Case cases[] = {
        {0, false, false, false},
        {convention, true, true, true},
        {convention | keepChairman | keepReader | keepHospitality, true, true, true},
        {overseerVisit, true, true, true},
        {overseerVisit | keepChairman | keepHospitality, false, true, false},
        {overseerVisit | keepReader, true, true, true}, // an overseer visit always closes the readers
        {otherEvent, true, true, true},
        {otherEvent | keepChairman, false, true, true},
        {otherEvent | keepReader, true, false, true},
        {otherEvent | keepHospitality, true, true, false},
        {keepChairman | keepReader, false, false, false}, // keep bits alone close nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(weekClosedFor(c.flags, Duty::chairman), c.chairman);
        EXPECT_EQ(weekClosedFor(c.flags, Duty::reader), c.reader);
        EXPECT_EQ(weekClosedFor(c.flags, Duty::hospitality), c.hospitality);
    }
    WeekRecord w;
    EXPECT_FALSE(weekSettledFor(w, Duty::chairman));
    w.chairman = 3;
    EXPECT_TRUE(weekSettledFor(w, Duty::chairman));
    EXPECT_FALSE(weekSettledFor(w, Duty::reader));
    w.flags = convention;
    EXPECT_TRUE(weekSettledFor(w, Duty::reader));
}

TEST_F(Duties, twoCandidatesTakeTurnsOverEmptyWeeks) {
    int a = local("Aapo", "Aho", role::chairman);
    int b = local("Bertil", "Berg", role::chairman);
    local("Cay", "Carlsson", role::reader); // not a chairman
    auto changes = autoFill(doc(), Duty::chairman, row(3));
    EXPECT_EQ(holders(Duty::chairman, row(0), 5), (std::vector<int>{a, b, a, b, 0}));
    EXPECT_EQ(changes, (std::vector<DutyChange>{{row(0), 0, a}, {row(1), 0, b}, {row(2), 0, a}, {row(3), 0, b}}));
    // The proposals are stored through putWeek: the weeks are in use now.
    EXPECT_TRUE(at(row(2)).inUse());
}

TEST_F(Duties, theOneWhoseTurnLiesFurthestBackComesNext) {
    int a = local("Aapo", "Aho", role::reader);
    int b = local("Bertil", "Berg", role::reader);
    int c = local("Cay", "Carlsson", role::reader);
    edit(row(0) - 10, [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(b); });
    edit(row(0) - 8, [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(a); });
    edit(row(0) - 6, [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(c); });
    EXPECT_EQ(rotationPick(doc(), Duty::reader, row(0)), b);
    EXPECT_EQ(autoReader(doc(), row(0)), b);
    // A turn before the weeks window does not count: the window's weeks
    // before it read as empty, so c's turn there is forgotten.
    edit(row(0) - 6, [](WeekRecord& w) { w.reader = 0; });
    edit(doc().baseWeek - 3, [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(c); });
    EXPECT_EQ(rotationPick(doc(), Duty::reader, row(0)), c);
}

TEST_F(Duties, unavailableBusyAndUntilFurtherNoticeBrothersAreSkipped) {
    int a = local("Aapo", "Aho", role::chairman | role::reader);
    int b = local("Bertil", "Berg", role::chairman);
    local("Cay", "Carlsson", role::chairman, brotherstatus::untilFurtherNotice);
    int d = local("Daniel", "Dahl", role::chairman);
    // a is not available in row 1's week, reads in row 2's week, speaks
    // elsewhere in row 3's week.
    doc().addUnavailableWeek(a, row(1) + 1);
    edit(row(2), [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(a); });
    edit(row(3), [&](WeekRecord& w) { w.outSpeaker[0] = static_cast<std::uint16_t>(a); });
    EXPECT_EQ(dutyCandidates(doc(), Duty::chairman, row(1)), (std::vector<int>{b, d}));
    EXPECT_EQ(dutyCandidates(doc(), Duty::chairman, row(4)), (std::vector<int>{a, b, d}));
    autoFill(doc(), Duty::chairman, row(5));
    // Row 0: a (never served, first); row 1: b (a unavailable); row 2: d
    // (a busy); row 3: b (a busy, b's turn before d's); row 4: a; row 5: d.
    EXPECT_EQ(holders(Duty::chairman, row(0), 6), (std::vector<int>{a, b, d, b, a, d}));
}

TEST_F(Duties, closedWeeksGetNobodyAndKeptOnesAreFilled) {
    int a = local("Aapo", "Aho", role::chairman | role::reader);
    int h = host("Virtaset");
    edit(row(1), [](WeekRecord& w) { w.flags = weekflag::overseerVisit | weekflag::keepChairman; });
    edit(row(2), [](WeekRecord& w) { w.flags = weekflag::convention; });
    EXPECT_EQ(autoChairman(doc(), row(1)), a);
    EXPECT_EQ(autoReader(doc(), row(1)), 0);
    EXPECT_EQ(autoHospitality(doc(), row(1)), 0);
    EXPECT_EQ(autoChairman(doc(), row(2)), 0);
    EXPECT_EQ(autoReader(doc(), row(2)), 0);
    EXPECT_EQ(autoHospitality(doc(), row(2)), 0);
    EXPECT_EQ(autoHospitality(doc(), row(0)), h);
}

TEST_F(Duties, hostsWithTildeAreNeverProposed) {
    int hidden = host("~Aholat");
    int b = host("Berg");
    int c = host("Carlsson");
    EXPECT_EQ(dutyCandidates(doc(), Duty::hospitality, row(0)), (std::vector<int>{b, c}));
    autoFill(doc(), Duty::hospitality, row(2));
    EXPECT_EQ(holders(Duty::hospitality, row(0), 3), (std::vector<int>{b, c, b}));
    EXPECT_EQ(dutyHolderName(doc(), Duty::hospitality, hidden), "Aholat");
    // Hospitality is no assignment: the brother rules do not apply.
    EXPECT_EQ(dutyAssignmentType(Duty::hospitality), kNoAssignment);
}

TEST_F(Duties, fillRangeStartsAfterTheLatestSettledWeek) {
    int a = local("Aapo", "Aho", role::chairman);
    int b = local("Bertil", "Berg", role::chairman);
    // Nothing settled: the range starts at the first listed week.
    EXPECT_EQ(fillRangeStart(doc(), Duty::chairman, row(5)), row(0));
    // A settled week before the list does not move the start before it.
    edit(row(-1), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(a); });
    EXPECT_EQ(fillRangeStart(doc(), Duty::chairman, row(5)), row(0));
    // A closed week settles; a week with a holder settles.
    edit(row(2), [](WeekRecord& w) { w.flags = weekflag::convention; });
    EXPECT_EQ(fillRangeStart(doc(), Duty::chairman, row(5)), row(3));
    edit(row(3), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(b); });
    EXPECT_EQ(fillRangeStart(doc(), Duty::chairman, row(5)), row(4));
    auto changes = autoFill(doc(), Duty::chairman, row(5));
    EXPECT_EQ(changes, (std::vector<DutyChange>{{row(4), 0, a}, {row(5), 0, b}}));
    EXPECT_EQ(holders(Duty::chairman, row(0), 2), (std::vector<int>{0, 0})); // the earlier weeks stay empty
    // A week that is settled itself is not filled.
    EXPECT_TRUE(autoFill(doc(), Duty::chairman, row(2)).empty());
    EXPECT_TRUE(autoFill(doc(), Duty::chairman, row(5)).empty());
}

TEST_F(Duties, clearingTakesTheRunFromTheSelectedWeekOn) {
    int a = local("Aapo", "Aho", role::chairman);
    autoFill(doc(), Duty::chairman, row(6));
    edit(row(7), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(a); });
    edit(row(5), [](WeekRecord& w) { w.chairman = 0; });
    // Rows 0-4 form a run; clearing row 2 clears rows 2-4 only.
    EXPECT_EQ(holderRunEnd(doc(), Duty::chairman, row(2)), row(4));
    auto changes = clearRun(doc(), Duty::chairman, row(2));
    EXPECT_EQ(changes, (std::vector<DutyChange>{{row(2), a, 0}, {row(3), a, 0}, {row(4), a, 0}}));
    EXPECT_EQ(holders(Duty::chairman, row(0), 8), (std::vector<int>{a, a, 0, 0, 0, 0, a, a}));
    EXPECT_EQ(holderRunEnd(doc(), Duty::chairman, row(2)), row(1)); // no holder: an empty run
    EXPECT_TRUE(clearRun(doc(), Duty::chairman, row(2)).empty());
}

TEST_F(Duties, aRunToTheEndOfTheListIsClearedAsFarAsTheList) {
    int a = local("Aapo", "Aho", role::reader);
    for (int r = 20; r <= 27; ++r) edit(row(r), [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(a); });
    // The run goes on past the 26 listed rows; the button names rows 20-25
    // and exactly those are cleared, the unlisted weeks stay.
    EXPECT_EQ(holderRunEnd(doc(), Duty::reader, row(20)), row(25));
    EXPECT_EQ(clearRun(doc(), Duty::reader, row(20)).size(), 6u);
    EXPECT_EQ(holders(Duty::reader, row(19), 9), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, a, a}));
}

TEST_F(Duties, exchangeAndTheFirstRowToFill) {
    int a = local("Aapo", "Aho", role::chairman);
    int b = local("Bertil", "Berg", role::chairman);
    edit(row(0), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(a); });
    edit(row(1), [](WeekRecord& w) { w.flags = weekflag::overseerVisit; });
    edit(row(3), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(b); });
    EXPECT_EQ(firstRowToFill(doc(), Duty::chairman, row(0), 26), 2);
    exchangeDutyHolders(doc(), Duty::chairman, row(0), row(3));
    EXPECT_EQ(holders(Duty::chairman, row(0), 4), (std::vector<int>{b, 0, 0, a}));
    exchangeDutyHolders(doc(), Duty::chairman, row(2), row(3));
    EXPECT_EQ(holders(Duty::chairman, row(0), 4), (std::vector<int>{b, 0, a, 0}));
    EXPECT_EQ(firstRowToFill(doc(), Duty::chairman, row(0), 26), 3);
}

TEST_F(Duties, readerTextOfAWeek) {
    int a = local("Aapo", "Aho", role::reader);
    struct Case {
        std::uint16_t flags;
        int reader;
        std::string text;
    };
    using namespace weekflag;
    const Case cases[] = {
        {0, 0, ""},
        {0, a, "Aapo Aho"},
        {convention, 0, "Konventti"},
        {overseerVisit | keepChairman | keepHospitality, 0, "KV Vierailu"},
        {otherEvent, 0, "Erikoistapahtumat"},
        {otherEvent | keepReader, 0, ""},
        {otherEvent, a, "Aapo Aho"},
    };
    int r = 0;
    for (const Case& c : cases) {
        edit(row(r), [&](WeekRecord& w) {
            w.flags = c.flags;
            w.reader = static_cast<std::uint16_t>(c.reader);
        });
        EXPECT_EQ(readerText(doc(), row(r)), c.text) << "case " << r;
        ++r;
    }
}

} // namespace
} // namespace orvek
