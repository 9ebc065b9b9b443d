// The history editor: the combo's weeks, the working copy and its changed
// flag across week changes, the pickers, the outgoing slots and "Tyhjennä".

#include <gtest/gtest.h>

#include "refdata/BrotherList.h"
#include "refdata/TalkList.h"
#include "schedule/DutyFixture.h"
#include "schedule/HistoryEdit.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

constexpr int kWeeks = 1037, kPrevious = 1026, kNext = 1025, kSpeaker = 1042, kTalk = 1040, kChairman = 1039,
              kReader = 1041, kHost = 1038, kSlots = 1028, kAdd = 1045, kDelete = 1047, kClear = 1092;

struct HistoryEdit : ::testing::Test, DutyFixture {
    HistoryEdit() {
        chair = local("Aapo", "Aho", role::chairman);
        eero = outgoingSpeaker("Eero", "Ek", {1});
        visitor = f.addBrother("Pekka", "Puhuja", other, {12});
    }
    int lastWeek() const { return f.doc->currentWeek - 2; }
    int chair = 0, eero = 0, visitor = 0;
};

TEST_F(HistoryEdit, opensOnLastWeekAndListsUpTo30WeeksAhead) {
    edit(lastWeek(), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(chair); });
    CHistoryEdit d(doc());
    f.host.open(d);
    EXPECT_EQ(d.shownWeek(), lastWeek());
    EXPECT_EQ(d.control(kWeeks).count(), doc().currentWeek + 30 - doc().baseWeek);
    EXPECT_EQ(d.weekOfEntry(d.control(kWeeks).count() - 1), doc().currentWeek + 29) << "the week currentWeek + 30";
    EXPECT_EQ(d.control(kChairman).text(), "Puheenjohtaja - Aapo Aho");
    EXPECT_EQ(d.control(kSpeaker).text(), "Puhuja");
    EXPECT_TRUE(d.control(kClear).visible());
    EXPECT_FALSE(d.control(kReader).visible()) << "readers are not scheduled";
    EXPECT_FALSE(d.control(kHost).visible());
    EXPECT_EQ(d.caption(), "Aura - " + doc().weekDateText(lastWeek() + 1, 26));
}

// Edits stay in the working copy until another week is chosen; then the week
// left is stored, and once anything was changed every week left is stored.
TEST_F(HistoryEdit, theWorkingCopyReachesTheTableWhenTheWeekIsLeft) {
    CHistoryEdit d(doc());
    f.host.open(d);
    willChooseBrother(visitor);
    d.press(kSpeaker);
    EXPECT_EQ(d.workingCopy().inSpeaker, visitor);
    EXPECT_EQ(d.workingCopy().inSpeakerCongregation, other) << "his congregation comes with him";
    EXPECT_EQ(at(lastWeek()).inSpeaker, 0) << "not stored yet";
    EXPECT_TRUE(d.changed());
    d.press(kNext);
    EXPECT_EQ(d.shownWeek(), lastWeek() + 1);
    EXPECT_EQ(at(lastWeek()).inSpeaker, visitor);
    EXPECT_EQ(d.workingCopy().inSpeaker, 0);
    // The next week: a chairman; then back, where the stored speaker shows.
    willChooseBrother(chair);
    d.press(kChairman);
    d.press(kPrevious);
    EXPECT_EQ(at(lastWeek() + 1).chairman, chair);
    EXPECT_EQ(d.workingCopy().inSpeaker, visitor);
    // "Peruuta" loses only the shown week's unstored edits.
    d.select(kWeeks, d.control(kWeeks).count() - 1);
    willChooseBrother(chair);
    d.press(kChairman);
    d.press(IDCANCEL);
    EXPECT_EQ(at(doc().currentWeek + 29).chairman, 0);
    // A cancelled picker still counts as an edit; OK stores the copy.
    CHistoryEdit again(doc());
    f.host.open(again);
    f.host.onChild<CTalkList>([](CTalkList& list) { list.press(IDCANCEL); });
    again.press(kTalk);
    EXPECT_TRUE(again.changed());
    willChooseBrother(chair);
    again.press(kChairman);
    again.press(IDOK);
    EXPECT_EQ(at(lastWeek()).chairman, chair);
    EXPECT_EQ(at(lastWeek()).inSpeaker, visitor);
}

TEST_F(HistoryEdit, outgoingSlotsTakeABrotherOnceAndClearEmptiesTheWeek) {
    edit(lastWeek(), [&](WeekRecord& w) {
        w.flags = weekflag::inUse | weekflag::convention;
        w.outSpeaker = {0, static_cast<std::uint16_t>(chair)};
        w.outTalk = {0, 4};
    });
    CHistoryEdit d(doc());
    f.host.open(d);
    EXPECT_EQ(d.workingCopy().outSpeaker[0], chair) << "packed";
    EXPECT_EQ(d.workingCopy().outTalk[0], 4);
    ASSERT_EQ(d.control(kSlots).count(), 1);
    willChooseBrother(eero);
    d.press(kAdd);
    willChooseBrother(eero);
    d.press(kAdd);
    EXPECT_EQ(d.control(kSlots).count(), 2) << "the same brother goes once";
    EXPECT_EQ(d.selectedSlot(), 1);
    d.select(kSlots, 0);
    d.press(kDelete);
    EXPECT_EQ(d.workingCopy().outSpeaker[0], eero);
    EXPECT_EQ(d.workingCopy().outTalk[0], 0);

    d.press(kClear);
    WeekRecord cleared;
    cleared.week = at(lastWeek()).week;
    EXPECT_EQ(at(lastWeek()), cleared) << "stored at once, the event flags too";
    EXPECT_FALSE(d.control(kClear).visible());
}

} // namespace
} // namespace orvek
