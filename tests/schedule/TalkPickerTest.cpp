// The talk picker: its filters and the time-filter table, the local-needs
// box and its switch-off rule, set mode, and the labels that follow the
// mouse.

#include <gtest/gtest.h>

#include "schedule/TalkPicker.h"
#include "PickerFixture.h"

namespace orvek {
namespace {

using Talks = std::vector<int>;

// The fixture clears every title and topic, then titles only the chosen talks. It gives topic 2 to
// talks 12 and 40 in different slots, and topic 5 to talk 41. Four incoming talks at chosen
// distances let each time-filter entry drop a different set.
struct TalkPicker : ::testing::Test, test::PickerFixture {
    TalkPicker() {
        // Only these talks have a title; talk 7 has a blank one, 201 is above the listed range.
        for (TalkRecord& t : doc().talks) {
            t.title.clear();
            t.topics.fill(0);
        }
        // The talks vector is zero-based, so talk t sits at index t - 1. For example, talks[39] is
        // talk 40 and talks[40] is talk 41.
        for (int t : {5, 12, 40, 41, 50, 150, 201}) doc().talks[static_cast<std::size_t>(t - 1)].title = "Puhe " + std::to_string(t);
        // A title of spaces counts as no title, so talk 7 is never listed.
        doc().talks[6].title = "   ";
        doc().talks[11].topics[3] = 2;
        doc().talks[39].topics[0] = 2;
        doc().talks[40].topics[0] = 5;
        const int cw = doc().currentWeek;
        incoming(cw - 30, olli, 40, halikko);
        incoming(cw - 100, pekka, 5, aura);
        incoming(doc().firstShownWeek + 10, matti, 50, aura);
        incoming(doc().firstShownWeek + 54, matti, 41, aura); // beyond every look-ahead
    }
    TalkPickerOptions options() {
        TalkPickerOptions o;
        o.caption = "Esitelmä";
        o.weekIndex = week;
        return o;
    }
    // A fresh picker is opened for each options value. This checks the filtering done on opening,
    // not only the reaction to a combo change.
    Talks listed(TalkPickerOptions o) {
        CTalkPicker dlg(doc(), o);
        f.host.open(dlg);
        return dlg.listedTalks();
    }
    // The expected label is the title followed by the talk number in parentheses.
    std::string title(int t) { return "Puhe " + std::to_string(t) + " ( " + std::to_string(t) + " ) "; }
};

TEST_F(TalkPicker, filtersBySpeakerCongregationAndTopic) {
    TalkPickerOptions o = options();
    EXPECT_EQ(listed(o), (Talks{5, 12, 40, 41, 50, 150})); // never above 200, never without a title
    o.speakerFilter = matti;
    EXPECT_EQ(listed(o), (Talks{12, 40}));
    o.speakerFilter = 0;
    // The congregation filter keeps the talks its brothers give, not their history. Pekka gave
    // talk 5 at Aura, yet Aura lists only 12 and 40.
    o.congregationFilter = halikko;
    EXPECT_EQ(listed(o), (Talks{40}));
    o.congregationFilter = aura;
    EXPECT_EQ(listed(o), (Talks{12, 40}));
    o.congregationFilter = 999; // no longer in the table: no filter
    EXPECT_EQ(listed(o), (Talks{5, 12, 40, 41, 50, 150}));

    CTalkPicker dlg(doc(), options());
    f.host.open(dlg);
    // The topic box has an "all" row first, then one row per topic, so its count is the number of
    // topics plus one.
    EXPECT_EQ(dlg.control(1170).itemText(0), "Kaikki aihetyypit");
    EXPECT_EQ(dlg.control(1170).count(), static_cast<int>(doc().topics.size()) + 1);
    // Talk numbers are right-aligned to four characters.
    EXPECT_EQ(dlg.control(1020).itemText(1), "  12");
    int topic2 = 0;
    // The topic row is found by its item data, so the test does not depend on the order of the
    // topic rows.
    for (int i = 0; i < dlg.control(1170).count(); ++i)
        if (dlg.control(1170).itemData(i) == 2) topic2 = i;
    ASSERT_GT(topic2, 0);
    dlg.select(1170, topic2); // topic number 2, in any of the 26 slots
    EXPECT_EQ(dlg.listedTalks(), (Talks{12, 40}));
    dlg.select(1170, 0);
    EXPECT_EQ(dlg.listedTalks().size(), 6u);
}

TEST_F(TalkPicker, theTimeFilterTable) {
    CTalkPicker dlg(doc(), options());
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(1171).texts(),
              (test::Texts{"Kaikki esitelmät", "Ei nykyisessä aikataulussa", "Ei viimeisinä 6 Kuukautena",
                           "Ei viimeisinä 12 Kuukautena", "Ei viimeisinä 18 Kuukautena", "Ei viimeisinä 2 Vuotena",
                           "Ei viimeisinä 3 Vuotena", "Ei viimeisinä 4 Vuotena"}));
    // Trace: entry 3 maps to 52 weeks. It hides talk 40, given 30 weeks ago, and talk 50, planned
    // 10 weeks ahead. Talk 5, given 100 weeks ago, stays until entry 5 (104 weeks).
    struct Case {
        int entry, weeks;
        Talks talks;
    };
    // 40 was given 30 weeks ago, 5 100 weeks ago, 50 is planned 10 weeks
    // ahead; 41 is planned beyond firstShownWeek + 53 and always listed.
    const Case cases[] = {
        {0, -1, {5, 12, 40, 41, 50, 150}}, {1, 0, {5, 12, 40, 41, 150}},  {2, 26, {5, 12, 40, 41, 150}},
        {3, 52, {5, 12, 41, 150}},         {4, 78, {5, 12, 41, 150}},     {5, 104, {12, 41, 150}},
        {6, 156, {12, 41, 150}},           {7, 208, {12, 41, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Entry 0 maps to -1, which means no time limit, and so does entry 8, past the table's
        // end.
        EXPECT_EQ(timeFilterWeeks(c.entry), c.weeks);
        dlg.select(1171, c.entry);
        EXPECT_EQ(dlg.listedTalks(), c.talks);
        TalkPickerOptions o = options();
        o.timeFilter = c.entry;
        // The same entry given at construction must list the same talks as choosing it in the box.
        EXPECT_EQ(listed(o), c.talks);
    }
    EXPECT_EQ(timeFilterWeeks(8), -1);
}

TEST_F(TalkPicker, onlyLocalNeedsListsWantedTalksAndSwitchesItselfOff) {
    // Talk 40 is wished with priority one. That is what the label under the mouse names at 474.
    doc().wishList.priorityOne.set(40);
    TalkPickerOptions o = options();
    o.onlyLocalNeeds = true;
    o.set.set(40);
    o.set.set(50); // planned 10 weeks ahead: recently held
    CTalkPicker dlg(doc(), o);
    f.host.open(dlg);
    EXPECT_TRUE(dlg.onlyLocalNeeds());
    EXPECT_TRUE(dlg.control(1094).checked());
    // With the box on, only set members that are wished and not recently held are listed. Talk 50
    // drops out.
    EXPECT_EQ(dlg.listedTalks(), (Talks{40}));
    dlg.mouse(1020, {MouseAction::Move, {5, 5}, 0});
    EXPECT_EQ(dlg.control(1164).text(), "Erittäin tärkeä");
    dlg.press(1094); // off: every talk
    EXPECT_FALSE(dlg.onlyLocalNeeds());
    EXPECT_EQ(dlg.listedTalks().size(), 6u);
    // Row 2 is talk 40 again. The priority label is empty because it is shown only while the box
    // is on.
    dlg.mouse(1020, {MouseAction::Move, {5, 5}, 2});
    EXPECT_EQ(dlg.control(1164).text(), "");

    // Removing 40 leaves only talk 50, which was recently held. So the box starts unchecked and
    // all six talks are listed.
    o.set.set(40, false); // every wanted talk recently held: the box starts unchecked
    CTalkPicker off(doc(), o);
    f.host.open(off);
    EXPECT_FALSE(off.onlyLocalNeeds());
    EXPECT_FALSE(off.control(1094).checked());
    EXPECT_EQ(off.listedTalks().size(), 6u);

    o.hideLocalNeedsBox = true;
    CTalkPicker hidden(doc(), o);
    f.host.open(hidden);
    EXPECT_FALSE(hidden.control(1094).visible());
}

// Set mode replaces the single-choice list 1020 with the multi-select list 1019.
TEST_F(TalkPicker, setModeKeepsMembersThatAFilterHides) {
    TalkPickerOptions o = options();
    o.singleChoice = false;
    o.speakerFilter = matti;
    o.set.set(12);
    o.set.set(150);
    CTalkPicker dlg(doc(), o);
    f.host.open(dlg);
    EXPECT_TRUE(dlg.control(1019).visible());
    EXPECT_FALSE(dlg.control(1020).visible());
    // Matti's list is 12 and 40. Only 12 is in the set, so only row 0 is selected. Talk 150 is in
    // the set but is never listed.
    EXPECT_EQ(dlg.control(1019).selectedRows(), (std::vector<int>{0}));
    dlg.toggleRow(1019, 1); // 40 in
    dlg.toggleRow(1019, 0); // 12 out
    dlg.select(1171, 3);    // 40 is hidden now; the change made to it stays
    EXPECT_EQ(dlg.listedTalks(), (Talks{12}));
    dlg.select(1171, 0);
    EXPECT_EQ(dlg.control(1019).selectedRows(), (std::vector<int>{1}));
    // The returned set combines the toggles on listed rows with members the filters hid, which are
    // left untouched.
    dlg.press(IDOK);
    TalkSet expected;
    expected.set(40);
    expected.set(150); // never listed, kept
    EXPECT_EQ(dlg.set(), expected);
}

TEST_F(TalkPicker, theLabelsFollowTheRowUnderTheMouse) {
    TalkPickerOptions o = options();
    o.talk = 12;
    CTalkPicker dlg(doc(), o);
    f.host.open(dlg);
    // Talk 12 is preselected at row 1, after talk 5.
    EXPECT_EQ(dlg.control(1020).selectedRow(), 1);
    EXPECT_EQ(dlg.chosenTalk(), 12);
    EXPECT_EQ(dlg.control(244).text(), title(12));
    EXPECT_EQ(dlg.control(3).text(), "Näytä edelliset - esitelmä 12");
    EXPECT_FALSE(dlg.control(3).visible()); // never given

    // The hover date is currentWeek - 29, one after the index currentWeek - 30 where Olli gave
    // talk 40.
    dlg.mouse(1020, {MouseAction::Move, {40, 5}, 2}); // over 40
    EXPECT_EQ(dlg.control(244).text(), title(40));
    EXPECT_EQ(dlg.control(1071).text(), "pidetty:" + date(doc().currentWeek - 29, 26));
    EXPECT_EQ(dlg.control(1072).text(), "Olli Outo - Halikko");
    EXPECT_EQ(dlg.control(1164).text(), ""); // only with the local needs
    // Leaving the list restores the chosen talk's title and clears the history labels.
    dlg.mouse(1020, {MouseAction::Leave, {}, -1});
    EXPECT_EQ(dlg.control(244).text(), title(12));
    EXPECT_EQ(dlg.control(1071).text(), "");
    EXPECT_EQ(dlg.control(1072).text(), "");

    dlg.select(1020, 2);
    EXPECT_EQ(dlg.chosenTalk(), 40);
    EXPECT_TRUE(dlg.control(3).visible());
    dlg.press(3);
    ASSERT_EQ(f.host.dialogsShown().size(), 1u);
    EXPECT_EQ(f.host.dialogsShown()[0].templateId, 169);
    // A double-click on row 0 chooses talk 5 and closes the picker with OK.
    dlg.doubleClick(1020, 0);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenTalk(), 5);
}

// Talk 41 is not among Matti's talks 12 and 40, so the preselection matches no row.
TEST_F(TalkPicker, aPreselectedTalkThatIsNotListedLeavesNothingChosen) {
    TalkPickerOptions o = options();
    o.talk = 41;
    o.speakerFilter = matti; // gives 12 and 40
    CTalkPicker dlg(doc(), o);
    f.host.open(dlg);
    EXPECT_EQ(dlg.control(1020).selectedRow(), -1);
    EXPECT_EQ(dlg.chosenTalk(), 0);
    EXPECT_EQ(dlg.control(244).text(), "");
    dlg.press(IDOK); // OK with nothing selected: no talk
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenTalk(), 0);
}

} // namespace
} // namespace orvek
