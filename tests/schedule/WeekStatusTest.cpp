// The status of a week as the summary colours it, and the summary's window
// of weeks.

#include <gtest/gtest.h>

#include <functional>

#include "schedule/DutyFixture.h"
#include "schedule/WeekStatus.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;
using namespace weekstatus;

// Each test gets one speaker from the congregation `other`, three brothers made with the `local`
// helper under different roles, and one number from the `host` helper. The tests write these
// numbers into week-record fields.
struct WeekStatusTest : ::testing::Test, DutyFixture {
    WeekStatusTest() {
        speaker = f.addBrother("Pekka", "Puhuja", other);
        chairman = local("Aapo", "Aho", role::chairman);
        reader = local("Bertil", "Berg", role::reader);
        outgoing = local("Cay", "Carlsson", role::outgoingSpeaker);
        hostNumber = host("Virtaset");
    }
    // A local talk with a chairman, confirmed.
    void complete(WeekRecord& w) const {
        // This fills the incoming speaker, his congregation, a talk, a chairman and the confirmed
        // mark. The "complete, confirmed" case shows this is enough for ready while readers and
        // hospitality are not scheduled.
        w.inSpeaker = u(speaker);
        w.inSpeakerCongregation = u(other);
        w.inTalk = 12;
        w.chairman = u(chairman);
        w.confirmedMark = 1;
    }
    // Narrows a number to the 16-bit week-record fields; a value above 65535 would wrap.
    static std::uint16_t u(int v) { return static_cast<std::uint16_t>(v); }
    // These stay zero until the constructor body has run.
    int speaker = 0, chairman = 0, reader = 0, outgoing = 0, hostNumber = 0;
};

// Every case starts from a default WeekRecord and stores it with putWeek on the same week, so no
// field set by an earlier case remains in the record a later case builds.
TEST_F(WeekStatusTest, everyRuleInItsOrder) {
    using namespace weekflag;
    struct Case {
        const char* name;
        std::function<void(WeekRecord&)> plan;
        int status;
    };
    // All cases share this one week, so each case's expected status depends only on the record it
    // builds.
    const int x = week(2);
    const Case cases[] = {
        {"empty", [](WeekRecord&) {}, nothingPlanned},
        {"convention", [](WeekRecord& w) { w.flags = convention; }, ready},
        {"convention with an outgoing speaker",
         [&](WeekRecord& w) {
             w.flags = convention;
             // On a convention week, an outgoing speaker alone is enough for conflict; no talk or
             // congregation is needed for it.
             w.outSpeaker[0] = u(outgoing);
         },
         conflict},
        {"other event", [&](WeekRecord& w) { w.flags = otherEvent | keepChairman; }, ready},
        {"only a chairman", [&](WeekRecord& w) { w.chairman = u(chairman); }, informationMissing},
        {"complete, confirmed", [&](WeekRecord& w) { complete(w); }, ready},
        {"complete, not confirmed",
         [&](WeekRecord& w) {
             complete(w);
             w.confirmedMark = 0;
         },
         notConfirmed},
        {"incoming speaker also outgoing",
         [&](WeekRecord& w) {
             complete(w);
             // The outgoing entry here is complete, yet the same brother coming in and going out
             // is a conflict.
             w.outSpeaker[0] = u(speaker);
             w.outTalk[0] = 3;
             w.outCongregation[0] = u(other);
         },
         conflict},
        {"outgoing speaker also chairman",
         [&](WeekRecord& w) {
             complete(w);
             // Slot 1 is checked as well as slot 0, and the entry's missing talk does not turn the
             // status into outgoingIncomplete.
             w.outSpeaker[1] = u(chairman);
         },
         conflict},
        {"outgoing speaker without a talk",
         [&](WeekRecord& w) {
             complete(w);
             w.outSpeaker[0] = u(outgoing);
             // A congregation without a talk gives outgoingIncomplete. Adding outTalk, as the next
             // case does, gives ready.
             w.outCongregation[0] = u(other);
         },
         outgoingIncomplete},
        {"outgoing speaker complete",
         [&](WeekRecord& w) {
             complete(w);
             w.outSpeaker[0] = u(outgoing);
             w.outCongregation[0] = u(other);
             w.outTalk[0] = 3;
         },
         ready},
        {"overseer visit, chairman kept but missing", [&](WeekRecord& w) { w.flags = overseerVisit | keepChairman; },
         informationMissing},
        {"overseer visit, chairman kept and set",
         [&](WeekRecord& w) {
             // With keepChairman, an overseer visit needs its chairman. Without the flag, an empty
             // overseer week is already ready.
             w.flags = overseerVisit | keepChairman;
             w.chairman = u(chairman);
         },
         ready},
        {"overseer visit, nothing kept", [&](WeekRecord& w) { w.flags = overseerVisit; }, ready},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        WeekRecord w;
        c.plan(w);
        doc().putWeek(w, x);
        EXPECT_EQ(weekStatus(doc(), x), c.status);
    }
}

TEST_F(WeekStatusTest, unavailableSpeakersComeBeforeConflicts) {
    const int x = week(3);
    edit(x, [&](WeekRecord& w) {
        complete(w);
        w.outSpeaker[0] = u(speaker); // a conflict as well
    });
    // Unavailability is entered for x + 1 while the status is asked for x; the expectation shows
    // the two week numberings are one apart. The week also has a conflict, and unavailability is
    // reported instead.
    doc().addUnavailableWeek(speaker, x + 1);
    EXPECT_EQ(weekStatus(doc(), x), speakerUnavailable);
    // An outgoing speaker in a later slot who is not available.
    edit(x, [&](WeekRecord& w) {
        // Starts over so that the earlier conflict is gone. inSpeaker is then cleared, leaving
        // only the outgoing slots to check.
        w = WeekRecord{};
        complete(w);
        w.inSpeaker = 0;
        // The reader in slot 1 has no talk or congregation, but his unavailability still outranks
        // outgoingIncomplete.
        w.outSpeaker = {u(outgoing), u(reader)};
        w.outTalk[0] = 1;
        w.outCongregation[0] = u(other);
    });
    doc().addUnavailableWeek(reader, x + 1);
    EXPECT_EQ(weekStatus(doc(), x), speakerUnavailable);
}

TEST_F(WeekStatusTest, scheduledDutiesMustBeFilledToBeReady) {
    const int x = week(1);
    edit(x, [&](WeekRecord& w) { complete(w); });
    // Settings stay on the document between steps. Once readers are scheduled, an empty reader
    // field is missing information.
    doc().settings.scheduleReaders = 1;
    EXPECT_EQ(weekStatus(doc(), x), informationMissing);
    edit(x, [&](WeekRecord& w) { w.reader = u(reader); });
    EXPECT_EQ(weekStatus(doc(), x), ready);
    doc().settings.scheduleHospitality = 1;
    EXPECT_EQ(weekStatus(doc(), x), informationMissing);
    edit(x, [&](WeekRecord& w) { w.hospitality = u(hostNumber); });
    EXPECT_EQ(weekStatus(doc(), x), ready);
}

TEST_F(WeekStatusTest, anOverseerVisitWithKeptHospitalityIsReadyWhenHospitalityIsNotScheduled) {
    const int x = week(4);
    edit(x, [&](WeekRecord& w) {
        w.flags = weekflag::overseerVisit | weekflag::keepChairman | weekflag::keepHospitality;
        w.chairman = u(chairman);
    });
    // keepHospitality asks for a host only while hospitality is scheduled; with scheduling off,
    // the empty field is ignored.
    doc().settings.scheduleHospitality = 0;
    EXPECT_EQ(weekStatus(doc(), x), ready);
    doc().settings.scheduleHospitality = 1;
    EXPECT_EQ(weekStatus(doc(), x), informationMissing);
    edit(x, [&](WeekRecord& w) { w.hospitality = u(hostNumber); });
    EXPECT_EQ(weekStatus(doc(), x), ready);
}

TEST(StatusColours, fillColoursOfTheSummary) {
    // nothingPlanned has no fill colour. informationMissing and outgoingIncomplete share the same
    // yellow.
    EXPECT_EQ(statusColour(nothingPlanned), std::nullopt);
    EXPECT_EQ(statusColour(ready), rgb(128, 255, 128));
    EXPECT_EQ(statusColour(informationMissing), rgb(255, 255, 87));
    EXPECT_EQ(statusColour(outgoingIncomplete), rgb(255, 255, 87));
    EXPECT_EQ(statusColour(speakerUnavailable), rgb(255, 150, 150));
    EXPECT_EQ(statusColour(notConfirmed), rgb(135, 220, 255));
    EXPECT_EQ(statusColour(conflict), rgb(255, 150, 255));
}

// Steps move by 10 weeks and are clamped to the range from baseWeek to currentWeek + 150. For
// example, base + 11 steps back to base + 1, while base + 9 and base + 10 both stop at base. A
// direction of 0 returns the week unchanged.
TEST_F(WeekStatusTest, theSpinStaysWithinItsLimits) {
    const int cw = doc().currentWeek;
    const int base = doc().baseWeek;
    int w = cw;
    // Twenty steps of 10 would reach cw + 200; the clamp stops them at cw + 150.
    for (int i = 0; i < 20; ++i) w = summaryStep(doc(), w, +1);
    EXPECT_EQ(w, cw + 150);
    EXPECT_EQ(summaryStep(doc(), cw + 145, +1), cw + 150); // never past the limit
    for (int i = 0; i < 100; ++i) w = summaryStep(doc(), w, -1);
    EXPECT_EQ(w, base);
    EXPECT_EQ(summaryStep(doc(), base + 9, -1), base);
    EXPECT_EQ(summaryStep(doc(), base + 10, -1), base);
    EXPECT_EQ(summaryStep(doc(), base + 11, -1), base + 1);
    EXPECT_EQ(summaryStep(doc(), cw, 0), cw);
}

// A window starting at s lists week s − 1 as row 0 through s + 24 as row 25. The windows start on
// a grid of 10 around cw.
TEST_F(WeekStatusTest, theWindowThatListsAWeek) {
    const int cw = doc().currentWeek;
    EXPECT_EQ(windowListing(doc(), cw - 1), cw);  // row 0
    EXPECT_EQ(windowListing(doc(), cw + 24), cw); // row 25
    // cw + 25 is one past cw's last row, so the next window, starting at cw + 10, lists it.
    EXPECT_EQ(windowListing(doc(), cw + 25), cw + 10);
    // cw − 2 is one before cw's first row; the window starting at cw − 10 lists cw − 11 to cw +
    // 14.
    EXPECT_EQ(windowListing(doc(), cw - 2), cw - 10);
    EXPECT_EQ(windowListing(doc(), cw + 150 + 24), cw + 150);
    // No window starts after cw + 150, so later weeks have none.
    EXPECT_EQ(windowListing(doc(), cw + 150 + 25), std::nullopt);
    EXPECT_EQ(windowListing(doc(), doc().baseWeek - 1), doc().baseWeek);
    // No window starts before baseWeek, so base − 1 is the earliest week that can be listed.
    EXPECT_EQ(windowListing(doc(), doc().baseWeek - 2), std::nullopt);
}

} // namespace
} // namespace orvek
