// Special events: the types and their keep bits, the assignments an event
// cancels, and storing and deleting on the weeks and special-events tables.

#include <gtest/gtest.h>

#include "schedule/DutyFixture.h"
#include "schedule/EventWeeks.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

struct SpecialEvents : ::testing::Test, DutyFixture {
    SpecialEventRecord event(int weekIndex, EventType t) {
        SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(weekIndex);
        chooseEventType(e, t);
        return e;
    }
    void planFullWeek(int x) {
        FullWeek p = DutyFixture::planFullWeek(x);
        chairman = p.chairman;
        outgoing = p.outgoing;
    }
    int chairman = 0, outgoing = 0;
};

TEST(EventTypes, keepBitsOfferedAndDefaults) {
    using namespace weekflag;
    EXPECT_EQ(offeredKeepBits(EventType::convention), 0);
    EXPECT_EQ(offeredKeepBits(EventType::overseerVisit), keepChairman | keepHospitality);
    EXPECT_EQ(offeredKeepBits(EventType::other), keepChairman | keepHospitality | keepReader);
    SpecialEventRecord e;
    chooseEventType(e, EventType::overseerVisit);
    EXPECT_EQ(e.flags, overseerVisit | keepChairman | keepHospitality);
    EXPECT_EQ(e.title, "KV Vierailu");
    // From "Muu" with the reader kept to a convention: no keep bits remain.
    chooseEventType(e, EventType::other);
    EXPECT_EQ(e.flags, otherEvent);
    EXPECT_EQ(e.title, "Erikoistapahtumat");
    e.flags |= keepReader;
    chooseEventType(e, EventType::convention);
    EXPECT_EQ(e.flags, convention);
    EXPECT_EQ(e.title, "Konventti");
    EXPECT_EQ(eventTypeOf(e.flags), EventType::convention);
}

TEST_F(SpecialEvents, aConventionCancelsTheLocalTalkAndEveryDutyButNoOutgoingSpeaker) {
    const int x = week(3);
    planFullWeek(x);
    SpecialEventRecord e = event(x, EventType::convention);
    unsigned marks = eventCancellationMarks(at(x), e.flags);
    EXPECT_EQ(marks, cancelmark::localTalk | cancelmark::chairman | cancelmark::hospitality | cancelmark::reader);
    auto lines = cancellationLines(doc(), at(x), marks);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "* Peruuta paikallinen puhuja Pekka Puhuja *", "* Peruuta puheenjohtaja Aapo Aho *",
                         "* Peruuta vieraanvaraisuus Virtaset *", "* Peruuta Lukija Bertil Berg *"}));
    EXPECT_EQ(cancellationQuestion(doc(), e, lines),
              "Adding the Konventti will require the following changes to the " + doc().weekDateText(x + 1, 2) +
                  " Suunnitelma:    \n\n" + lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3] +
                  "\n\nNapsauta OK hyväksyäksesi muutokset tai PERUUTA toisen tapahtuman valitsemiseksi.\n\n");
    applyCancellations(doc(), x, marks);
    WeekRecord w = at(x);
    EXPECT_EQ(w.inSpeaker + w.inTalk + w.inSpeakerCongregation + w.chairman + w.reader + w.hospitality, 0);
    EXPECT_EQ(w.outSpeaker[0], outgoing);
}

TEST_F(SpecialEvents, eachTypeCancelsWhatItDoesNotKeep) {
    const int x = week(2);
    planFullWeek(x);
    namespace cm = cancelmark; // the fixture has members named like the marks
    // The overseer visit with its defaults keeps chairman and hospitality.
    EXPECT_EQ(eventCancellationMarks(at(x), event(x, EventType::overseerVisit).flags), cm::localTalk | cm::reader);
    // Another event with everything kept cancels only the local talk.
    SpecialEventRecord e = event(x, EventType::other);
    EXPECT_EQ(eventCancellationMarks(at(x), e.flags), cm::localTalk | cm::chairman | cm::hospitality | cm::reader);
    e.flags |= offeredKeepBits(EventType::other);
    EXPECT_EQ(eventCancellationMarks(at(x), e.flags), cm::localTalk);
    // A talk number alone is a local talk to cancel; an empty week has nothing.
    edit(x + 1, [](WeekRecord& w) { w.inTalk = 5; });
    EXPECT_EQ(eventCancellationMarks(at(x + 1), weekflag::convention), cm::localTalk);
    EXPECT_EQ(cancellationLines(doc(), at(x + 1), cm::localTalk),
              (std::vector<std::string>{"* Peruuta paikallinen puhuja  *"}));
    EXPECT_EQ(eventCancellationMarks(at(x + 2), weekflag::convention), 0u);
}

TEST_F(SpecialEvents, storingSetsTheWeekFlagsKeepsTheTableSortedAndReplacesAWeeksEvent) {
    const int x = week(5);
    planFullWeek(x);
    SpecialEventRecord visit = event(x, EventType::overseerVisit);
    ASSERT_TRUE(storeSpecialEvent(doc(), visit));
    ASSERT_TRUE(storeSpecialEvent(doc(), event(week(9), EventType::convention)));
    ASSERT_TRUE(storeSpecialEvent(doc(), event(week(1), EventType::other)));
    std::vector<int> order;
    for (const auto& e : doc().specialEvents) order.push_back(e.weekIndex);
    EXPECT_EQ(order, (std::vector<int>{week(1), x, week(9)}));
    EXPECT_EQ(at(x).flags,
              weekflag::inUse | weekflag::overseerVisit | weekflag::keepChairman | weekflag::keepHospitality);
    EXPECT_EQ(at(week(1)).flags, weekflag::inUse | weekflag::otherEvent);
    // Storing an event for a week that has one replaces it, flags included.
    SpecialEventRecord convention = event(x, EventType::convention);
    convention.title = "Aluekonventti";
    ASSERT_TRUE(storeSpecialEvent(doc(), convention));
    ASSERT_EQ(doc().specialEvents.size(), 3u);
    EXPECT_EQ(doc().specialEvents[1].title, "Aluekonventti");
    EXPECT_EQ(at(x).flags, weekflag::inUse | weekflag::convention);

    // Both tables reach their files with the sheet's saves.
    ASSERT_TRUE(doc().saveSpecialEvents());
    ASSERT_TRUE(doc().saveWeeks());
    f.start();
    ASSERT_EQ(doc().specialEvents.size(), 3u);
    EXPECT_EQ(doc().specialEvents[1], convention);
    EXPECT_EQ(at(x).flags, weekflag::inUse | weekflag::convention);
}

TEST_F(SpecialEvents, deletingLeavesTheWeeksAssignmentsAndInUseBit) {
    const int x = week(4);
    planFullWeek(x);
    ASSERT_TRUE(storeSpecialEvent(doc(), event(week(2), EventType::convention)));
    SpecialEventRecord e = event(x, EventType::other);
    e.flags |= offeredKeepBits(EventType::other);
    ASSERT_TRUE(storeSpecialEvent(doc(), e));
    WeekRecord before = at(x);
    EXPECT_FALSE(deleteSpecialEvent(doc(), 2));
    ASSERT_TRUE(deleteSpecialEvent(doc(), 1));
    ASSERT_EQ(doc().specialEvents.size(), 1u);
    EXPECT_EQ(doc().specialEvents[0].weekIndex, week(2));
    WeekRecord after = at(x);
    EXPECT_EQ(after.flags, weekflag::inUse);
    after.flags = before.flags;
    EXPECT_EQ(after, before);
    // A week that held nothing but its event keeps its inUse bit as well.
    ASSERT_TRUE(deleteSpecialEvent(doc(), 0));
    EXPECT_EQ(at(week(2)).flags, weekflag::inUse);
    EXPECT_TRUE(doc().specialEvents.empty());
    EXPECT_FALSE(deleteSpecialEvent(doc(), 0));
}

TEST_F(SpecialEvents, aFullTableRefusesANewEventWithAMessage) {
    doc().specialEventsCapacity = 1;
    ASSERT_TRUE(storeSpecialEvent(doc(), event(week(2), EventType::convention)));
    f.host.clearMessages();
    EXPECT_FALSE(storeSpecialEvent(doc(), event(week(3), EventType::convention)));
    EXPECT_EQ(f.host.messages().size(), 1u);
    EXPECT_EQ(at(week(3)).flags, 0);
    // Replacing the event of a week needs no room.
    EXPECT_TRUE(storeSpecialEvent(doc(), event(week(2), EventType::other)));
}

TEST_F(SpecialEvents, theDialogOffersTheHundredAndFourWeeksAfterTheCurrentWeek) {
    EXPECT_FALSE(eventWeekOffered(doc(), doc().currentWeek - 1)); // the current week's index
    EXPECT_TRUE(eventWeekOffered(doc(), doc().currentWeek));      // the week after it
    EXPECT_TRUE(eventWeekOffered(doc(), doc().currentWeek + 103));
    EXPECT_FALSE(eventWeekOffered(doc(), doc().currentWeek + 104));
}

} // namespace
} // namespace orvek
