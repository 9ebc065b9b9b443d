// The outgoing slots of a week: packing, adding up to six, deleting and the
// exchange between two weeks.

#include <gtest/gtest.h>

#include "schedule/OutgoingSlots.h"

namespace orvek {
namespace {

using Slots = std::array<std::uint16_t, WeekRecord::kOutSlots>;

WeekRecord week(Slots speakers, Slots congregations = {}, Slots talks = {}) {
    WeekRecord w;
    w.outSpeaker = speakers;
    w.outCongregation = congregations;
    w.outTalk = talks;
    return w;
}

TEST(OutgoingSlots, aGapIsPackedWithItsCongregationAndTalk) {
    WeekRecord w = week({4, 0, 6}, {40, 0, 60}, {1, 0, 3});
    EXPECT_EQ(clampOutgoingSlot(w, 5), 1);
    EXPECT_TRUE(packOutgoing(w));
    EXPECT_EQ(w, week({4, 6}, {40, 60}, {1, 3}));
    EXPECT_FALSE(packOutgoing(w));
    EXPECT_EQ(clampOutgoingSlot(week({}), 3), 0); // a week without speakers reads as slot 0
}

TEST(OutgoingSlots, deletingTheMiddleOfThreeMovesTheThirdDown) {
    WeekRecord w = week({4, 5, 6}, {40, 50, 60}, {1, 2, 3});
    deleteOutgoingSlot(w, 1);
    EXPECT_EQ(w, week({4, 6}, {40, 60}, {1, 3}));
    deleteOutgoingSlot(w, 6); // outside the slots: nothing
    deleteOutgoingSlot(w, -1);
    EXPECT_EQ(w, week({4, 6}, {40, 60}, {1, 3}));
    deleteOutgoingSlot(w, 0);
    deleteOutgoingSlot(w, 0);
    EXPECT_EQ(w, week({}));
}

TEST(OutgoingSlots, theSeventhSpeakerIsRefused) {
    WeekRecord w;
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(addOutgoingSpeaker(w, b), b - 1);
    EXPECT_EQ(addOutgoingSpeaker(w, 7), -1);
    EXPECT_EQ(w.outSpeaker, (Slots{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(outgoingCount(w), 6);
}

TEST(OutgoingSlots, anExchangeLeavesBothWeeksPacked) {
    WeekRecord a = week({4, 5}, {40, 50}, {1, 2});
    WeekRecord b = week({6}, {60}, {3});
    // Into the empty slot after b's speaker: a loses its first slot.
    exchangeOutgoingSlots(a, 0, b, 1);
    EXPECT_EQ(a, week({5}, {50}, {2}));
    EXPECT_EQ(b, week({6, 4}, {60, 40}, {3, 1}));
    exchangeOutgoingSlots(a, 0, b, 0);
    EXPECT_EQ(a, week({6}, {60}, {3}));
    EXPECT_EQ(b, week({5, 4}, {50, 40}, {2, 1}));
    exchangeOutgoingSlots(a, 0, b, 6); // outside the slots: nothing
    EXPECT_EQ(a, week({6}, {60}, {3}));
}

} // namespace
} // namespace orvek
