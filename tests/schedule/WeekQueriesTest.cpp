// The document's week queries at the bounds of their ranges: week indexes
// versus WeekNumbers, the defaults of a 0 argument and the window's edges.

#include <gtest/gtest.h>

#include <functional>

#include "support/DocFixture.h"

namespace orvek {
namespace {

struct WeekQueries : ::testing::Test {
    WeekQueries() {
        aura = f.addCongregation("Aura");
        b = f.addBrother("Matti", "Virtanen", aura, {12});
        base = doc().baseWeek;
        fsw = doc().firstShownWeek;
        for (int x : {base, base + 1, fsw + 20, fsw + 21}) change(x, [&](WeekRecord& w) { w.inSpeaker = u(b); });
        for (int x : {base + 2, fsw + 25}) change(x, [&](WeekRecord& w) { w.outSpeaker[5] = u(b); });
        // talk 40 at the end of lastWeekOfTalk's default range and at the window's second week,
        // talk 41 just after that range
        change(fsw + 52, [](WeekRecord& w) { w.inTalk = 40; });
        change(base + 1, [](WeekRecord& w) { w.inTalk = 40; });
        change(fsw + 53, [](WeekRecord& w) { w.inTalk = 41; });
        // talkRecentlyHeld: 26 weeks back and 52 ahead of firstShownWeek
        change(fsw - 26, [](WeekRecord& w) { w.inTalk = 50; });
        change(fsw - 27, [](WeekRecord& w) { w.inTalk = 51; });
        change(fsw + 78, [](WeekRecord& w) { w.inTalk = 52; });
        change(fsw + 79, [](WeekRecord& w) { w.inTalk = 53; });
        // talkHeldWithin: around currentWeek - n - 2
        change(doc().currentWeek - 2, [](WeekRecord& w) { w.inTalk = 60; });
        change(doc().currentWeek - 1, [](WeekRecord& w) { w.inTalk = 61; });
    }
    static std::uint16_t u(int v) { return static_cast<std::uint16_t>(v); }
    void change(int x, const std::function<void(WeekRecord&)>& edit) {
        WeekRecord w = doc().weekRecord(x);
        edit(w);
        doc().putWeek(w, x);
    }
    COvDoc& doc() { return *f.doc; }
    test::DocFixture f;
    COvDoc& started = f.start();
    int aura = 0, b = 0, base = 0, fsw = 0;
};

TEST_F(WeekQueries, speakerQueriesCountWeekIndexesAndAnswerWeekNumbers) {
    struct Case {
        const char* what;
        int from;     // week index argument (0 = the default)
        int here;     // lastTalkHere
        int away;     // lastTalkAway
        int count;    // countTalksHere
    };
    const int end = base + COvDoc::kWindowWeeks - 1;
    const Case cases[] = {
        {"default reaches firstShownWeek + 20", 0, fsw + 21, base + 3, 2},
        {"the week after the default", fsw + 21, fsw + 22, base + 3, 3},
        {"the week before the default", fsw + 19, base + 2, base + 3, 1},
        {"an away talk inside the range", fsw + 25, fsw + 22, fsw + 26, 3},
        {"the window's second week", base + 1, base + 2, 0, 1},
        {"the window's first week is never examined", base, 0, 0, 0},
        {"before the window", base - 5, 0, 0, 0},
        {"beyond the window is clipped", end + 40, fsw + 22, fsw + 26, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(doc().lastTalkHere(b, c.from), c.here);
        EXPECT_EQ(doc().lastTalkAway(b, c.from), c.away);
        EXPECT_EQ(doc().countTalksHere(b, c.from), c.count);
    }
    EXPECT_EQ(doc().lastTalkHere(0, 0), 0);
    EXPECT_EQ(doc().lastTalkAway(0, 0), 0);
    EXPECT_EQ(doc().countTalksHere(0, 0), 0);
}

TEST_F(WeekQueries, talkQueriesAtTheirBounds) {
    struct Case {
        const char* what;
        int talk, weekNumber, last;
    };
    const Case cases[] = {
        {"default: firstShownWeek + 52 is the newest index examined", 40, 0, fsw + 53},
        {"one week later is not examined", 41, 0, 0},
        {"a WeekNumber argument moves the range", 41, fsw + 1, fsw + 54},
        {"an earlier range finds the older week", 40, fsw - 1, base + 2},
        {"no talk", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(doc().lastWeekOfTalk(c.talk, c.weekNumber), c.last);
    }
    // Held when the last occasion up to 52 weeks after firstShownWeek + 26 is
    // after WeekNumber firstShownWeek - 26.
    EXPECT_TRUE(doc().talkRecentlyHeld(50));
    EXPECT_FALSE(doc().talkRecentlyHeld(51));
    EXPECT_TRUE(doc().talkRecentlyHeld(52));
    EXPECT_FALSE(doc().talkRecentlyHeld(53));
    EXPECT_FALSE(doc().talkRecentlyHeld(0));

    struct Within {
        int talk, weeks;
        bool held;
    };
    const Within within[] = {
        {60, 0, false}, // index currentWeek - 2 is not above currentWeek - 0 - 2
        {60, 1, true},  {61, 0, true},
        {40, 0, true},  // firstShownWeek + 52 is the last index
        {41, 208, false}, {51, 25, false}, {51, 26, true}, {0, 208, false},
    };
    for (const Within& w : within) {
        SCOPED_TRACE(testing::Message() << "talk " << w.talk << " within " << w.weeks);
        EXPECT_EQ(doc().talkHeldWithin(w.talk, w.weeks), w.held);
    }
}

TEST_F(WeekQueries, movedFirstShownWeekChangesTheRanges) {
    doc().firstShownWeek = doc().currentWeek - 60; // upper bound below the lower one
    EXPECT_FALSE(doc().talkHeldWithin(61, 0));
    EXPECT_EQ(doc().lastWeekOfTalk(40, 0), base + 2);
    doc().firstShownWeek = 20;
    EXPECT_FALSE(doc().talkRecentlyHeld(50));
}

TEST_F(WeekQueries, speakersOfATalkCountLocalBrothersOnlyAsOutgoingSpeakers) {
    const int halikko = f.addCongregation("Halikko");
    f.addBrother("Olli", "Outo", halikko, {12, 13});
    const int local = f.addBrother("Pekka", "Laine", aura, {12});
    f.addBrother("Jussi", "Juntti", aura, {12}); // no outgoing role
    doc().settings.ownCongregationNumber = aura;
    doc().buildLocalBrothers();
    for (auto& e : doc().localBrothers)
        if (e.brotherNumber == local) e.roles |= role::outgoingSpeaker;
    EXPECT_EQ(doc().countSpeakersOfTalk(12), 2); // Olli and Pekka; Matti and Jussi are local without the role
    EXPECT_EQ(doc().countSpeakersOfTalk(13), 1);
    EXPECT_EQ(doc().countSpeakersOfTalk(0), 0);
}

} // namespace
} // namespace orvek
