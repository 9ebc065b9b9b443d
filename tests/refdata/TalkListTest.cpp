// The talk list in its three uses (editing the talks, a brother's talk set,
// the picker), the talk form with its topics and history, and the topics list.

#include <gtest/gtest.h>

#include <algorithm>

#include "refdata/TalkEdit.h"
#include "refdata/TalkList.h"
#include "refdata/TopicList.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Text.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

using test::DocFixture;
using Texts = std::vector<std::string>;

// Ids are per dialog, so the same value names different controls: 244 is the hover text in the
// talk list and the title in the form, and 1026 is Previous in the form and Add in the topics
// list.
constexpr int kList = 165, kSetList = 1019, kHover = 244, kAdded = 1022, kRemoved = 1023, kToggle = 1021;
// The talk form.
constexpr int kNumber = 1027, kTitle = 244, kTalkTopics = 1030, kAllTopics = 1028, kHistory = 1060,
              kTopicView = 1029, kEditTopics = 1031, kNext = 1025, kPrevious = 1026;
// The topics list.
constexpr int kTopics = 167, kTopicName = 166, kAddTopic = 1026;

struct Talks : ::testing::Test {
    Talks() { f.start(); }
    COvDoc& doc() { return *f.doc; }
    // Looks a talk up by its number through findTalk, which gives its position in doc().talks.
    const TalkRecord& talk(int n) { return doc().talks[doc().findTalk(n)]; }
    // The list row of talk n, -1 when it is not listed.
    static int rowOfTalk(Dialog& d, int id, COvDoc& doc, int n) {
        const Control& list = d.control(id);
        for (int r = 0; r < list.count(); ++r)
            if (list.itemData(r) == static_cast<std::intptr_t>(doc.findTalk(n))) return r;
        return -1;
    }
    int rowOfTalk(Dialog& d, int n, int id = kList) { return rowOfTalk(d, id, doc(), n); }
    // A title of only spaces counts as untitled after trimming, matching which talks the edit list
    // shows.
    int titledTalks() {
        return static_cast<int>(std::count_if(doc().talks.begin(), doc().talks.end(),
                                              [](const TalkRecord& t) { return !trimText(t.title).empty(); }));
    }
    // Only numbers 1 to 256 are probed, the range every talk list in these tests covers.
    static std::vector<int> talksOf(const TalkSet& s) {
        std::vector<int> out;
        for (int n = 1; n <= 256; ++n)
            if (s.has(n)) out.push_back(n);
        return out;
    }
    BrotherRecord brother(std::vector<int> talks) {
        BrotherRecord b;
        b.firstName = "Matti";
        b.lastName = "Virtanen";
        for (int n : talks) b.talks.set(n);
        return b;
    }
    DocFixture f;
};

// ---- editing the talks ----

TEST_F(Talks, theEditListShowsEveryTalkWithATitle) {
    CTalkList dlg(doc(), TalkListOptions{});
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Valitse esitelmä korjattavaksi");
    EXPECT_EQ(dlg.control(IDOK).text(), "Muokkaa");
    EXPECT_EQ(dlg.control(kToggle).text(), "Lisää uusi esitelmä");
    EXPECT_EQ(dlg.control(IDCANCEL).text(), "Sulje");
    EXPECT_EQ(dlg.list(kList).count(), titledTalks());
    EXPECT_EQ(dlg.list(kList).selectedRow(), 0);
    // Rows read number, a tab, then title; the number is the talk's own text, so talk 231 shows as
    // S-31.
    EXPECT_EQ(dlg.list(kList).itemText(0), "1\tElävä usko näkyy elämässä");
    EXPECT_EQ(dlg.list(kList).itemText(rowOfTalk(dlg, 231)), "S-31\t" + trimText(talk(231).title));
    EXPECT_EQ(rowOfTalk(dlg, 174), -1);
}

TEST_F(Talks, aClearedTitleFreesTheNumberForANewTalk) {
    CTalkList dlg(doc(), TalkListOptions{});
    f.host.open(dlg);
    f.host.onChild<CTalkEdit>([](CTalkEdit& form) {
        form.type(kTitle, "");
        form.press(IDOK);
    });
    // Rows follow talk order, so row 11 is talk 12; clearing its title drops it from the list and
    // the selection stays on row 11, which is now talk 13.
    dlg.doubleClick(kList, 11); // talk 12
    EXPECT_EQ(rowOfTalk(dlg, 12), -1);
    EXPECT_EQ(dlg.list(kList).selectedRow(), 11); // the same position: now talk 13
    // The toggle switches to listing all 256 numbers and selects the first untitled one, scrolled
    // so it sits nine rows below the top: row 11 gives top row 2.
    dlg.press(kToggle);
    // Every number is listed; the first free one is selected, nine rows below the top.
    EXPECT_EQ(dlg.list(kList).count(), 256);
    EXPECT_EQ(dlg.list(kList).selectedRow(), 11);
    EXPECT_EQ(dlg.list(kList).itemText(11), "12\tTämä kohta on käytettävissä uudelle esitelmälle");
    EXPECT_EQ(dlg.list(kList).topRow(), 2);
    EXPECT_FALSE(dlg.control(kToggle).visible());
    f.host.onChild<CTalkEdit>([](CTalkEdit& form) {
        EXPECT_EQ(form.control(kNumber).text(), "12");
        form.type(kTitle, "Toivo pimeässä maailmassa");
        form.press(IDOK);
    });
    // OK on a free row opens the form for that number; after saving, the list returns to titled
    // talks with the new talk selected.
    dlg.press(IDOK);
    EXPECT_TRUE(dlg.control(kToggle).visible());
    EXPECT_EQ(dlg.list(kList).count(), titledTalks());
    EXPECT_EQ(dlg.list(kList).selectedRow(), rowOfTalk(dlg, 12));
    dlg.press(IDCANCEL); // "Sulje" writes talk.dat
    EXPECT_TRUE(dlg.ended());
    // f.start() reloads from the files, so this proves Sulje wrote talk.dat.
    EXPECT_EQ(f.start().talks[11].title, "Toivo pimeässä maailmassa");
}

TEST_F(Talks, theFreeRowsScrollNoFurtherThanRow236) {
    // With every number from 174 up titled, 250 (blanked to a space) is the only free one, at row
    // 249.
    for (int n = 174; n <= 256; ++n) doc().talks[doc().findTalk(n)].title = "Otsikko";
    doc().talks[doc().findTalk(250)].title = " ";
    CTalkList dlg(doc(), TalkListOptions{});
    f.host.open(dlg);
    dlg.press(kToggle);
    EXPECT_EQ(dlg.list(kList).selectedRow(), 249);
    // The usual top would be 249 - 9 = 240, but scrolling stops at 236.
    EXPECT_EQ(dlg.list(kList).topRow(), 236);
    // Without any free number the user is told so.
    CTalkList full(doc(), TalkListOptions{});
    // full is constructed while 250 is still free, yet the press finds no free number, so the free
    // list is not fixed at construction.
    doc().talks[doc().findTalk(250)].title = "Otsikko";
    f.host.open(full);
    full.press(kToggle);
    EXPECT_NE(f.host.lastMessage().find("Kaikki esitelmänumerot ovat käytössä."), std::string::npos);
    EXPECT_TRUE(full.control(kToggle).visible());
}

TEST_F(Talks, closingTheEditListWritesTalkDatAndReportsAFailure) {
    MainFrame frame(doc(), f.host);
    // Writes to talk.dat fail, so closing the list must report the failure and leave no file.
    f.fs.failWritesTo(f.path(datafile::talk));
    f.host.onChild<CTalkList>([](CTalkList& d) { d.press(IDCANCEL); });
    frame.execute(cmd::talks);
    ASSERT_EQ(f.host.dialogsShown().size(), 1u);
    EXPECT_EQ(f.host.dialogsShown()[0].templateId, 141);
    EXPECT_NE(f.host.lastMessage().find("Tiedoston /data/talk.dat päivitys ei onnistu."), std::string::npos);
    EXPECT_FALSE(f.file(datafile::talk).has_value());
}

// ---- the talk form ----

TEST_F(Talks, theFormStepsThroughTheListWithWrapAround) {
    CTalkList dlg(doc(), TalkListOptions{});
    f.host.open(dlg);
    const int last = dlg.list(kList).count() - 1;
    f.host.onChild<CTalkEdit>([this](CTalkEdit& form) {
        // The last row is talk 241; the form caption is that talk's text.
        EXPECT_EQ(form.caption(), doc().talkText(241, true, false));
        // Next stores the typed number before moving, and from the last talk it wraps to the
        // first.
        form.type(kNumber, "S-41b"); // five characters are kept
        form.press(kNext);           // stores, then wraps to the first talk
        EXPECT_EQ(form.caption(), doc().talkText(1, true, false));
        EXPECT_EQ(form.control(kTopicView).text(), "Valitse aiheet  esitelmään 1");
        // Previous from the first talk wraps back to 241, showing the number stored above; one
        // more Previous goes to talk 232.
        form.press(kPrevious);
        EXPECT_EQ(form.control(kNumber).text(), "S-41b");
        form.press(kPrevious);
        form.type(kTitle, "Ei tallenneta");
        // Cancel discards the title typed on talk 232, but the number stored earlier by Next
        // stays.
        form.press(IDCANCEL);
    });
    dlg.doubleClick(kList, last);
    EXPECT_EQ(talk(241).numberText, "S-41b");
    EXPECT_NE(talk(232).title, "Ei tallenneta");
    // Closing the form leaves the list selected on the talk the form was showing, not the one it
    // opened on.
    EXPECT_EQ(dlg.list(kList).selectedRow(), rowOfTalk(dlg, 232)); // where the form ended
}

TEST_F(Talks, anEmptyNumberIsRefused) {
    // The form takes the list of talk positions to step through and the starting index into it.
    CTalkEdit form(doc(), {0, 1}, 0);
    f.host.open(form);
    form.type(kNumber, "  ");
    form.press(IDOK);
    EXPECT_FALSE(form.ended());
    // A number of only spaces is refused with a message, the form stays open and the stored number
    // is kept.
    EXPECT_EQ(f.host.lastMessage(), "Kirjoita esitelmän numero.");
    EXPECT_EQ(talk(1).numberText, "1");
    form.press(kNext);
    // Next is refused the same way, so the form stays on talk 1.
    EXPECT_EQ(form.caption(), doc().talkText(1, true, false)); // no step either
}

TEST_F(Talks, twentySevenTopicsKeepTheFirstTwentySix) {
    for (int i = 0; i < 17; ++i) {
        TopicRecord t;
        t.name = "Lisäaihe " + std::string(1, static_cast<char>('A' + i));
        doc().addTopic(t);
    }
    // The fixture brings ten topics, so 17 more make 27.
    ASSERT_EQ(doc().topics.size(), 27u);
    CTalkEdit form(doc(), {4}, 0);
    f.host.open(form);
    // The view button swaps the talk's own topics for the full topic list with selection and the
    // edit-topics button.
    form.press(kTopicView);
    EXPECT_TRUE(form.control(kAllTopics).visible());
    EXPECT_TRUE(form.control(kEditTopics).visible());
    EXPECT_FALSE(form.control(kTalkTopics).visible());
    EXPECT_EQ(form.control(kTopicView).text(), "Näytä luettelo  esitelmään 5");
    std::vector<int> all(27);
    for (int i = 0; i < 27; ++i) all[static_cast<std::size_t>(i)] = i;
    form.selectRows(kAllTopics, all);
    form.press(IDOK);
    const TalkRecord& t = talk(5);
    // With all 27 selected, only the first 26 are kept in the talk's topics, in topic order; the
    // 27th is dropped.
    for (std::size_t i = 0; i < 26; ++i) EXPECT_EQ(t.topics[i], doc().topics[i].topicNumber) << i;
    EXPECT_FALSE(doc().talkHasTopic(4, 26));
}

TEST_F(Talks, theNormalViewListsTheTalksTopicsInTopicOrder) {
    doc().talks[4].topics = {9, 5}; // "Koettelemukset / Ongelmat" and "Perhe / Nuoret"
    CTalkEdit form(doc(), {4}, 0);
    f.host.open(form);
    EXPECT_EQ(form.list(kTalkTopics).texts(), (Texts{"Koettelemukset / Ongelmat", "Perhe / Nuoret"}));
    form.press(kTopicView);
    EXPECT_EQ(form.list(kAllTopics).selectedCount(), 2);
    // Row 0 was not among the two selected, so toggling it adds a third.
    form.toggleRow(kAllTopics, 0);
    // Leaving the selection view copies the selection into the talk's list without storing it;
    // Cancel then leaves the talk's first topic at 9.
    form.press(kTopicView); // leaving the selection view takes it over
    EXPECT_EQ(form.list(kTalkTopics).count(), 3);
    EXPECT_TRUE(form.control(kHistory).visible());
    form.press(IDCANCEL);
    EXPECT_EQ(talk(5).topics[0], 9); // not stored
}

TEST_F(Talks, aDeletedTopicLeavesEveryTalkAndItsNumberIsReused) {
    // Topic 1 "Raamattu / Jumala" holds talks 4, 26, 54, ...
    ASSERT_EQ(talk(4).topics[0], 1);
    CTalkEdit form(doc(), {3}, 0);
    f.host.open(form);
    form.press(kTopicView);
    f.host.onChild<CTopicList>([](CTopicList& list) {
        auto names = list.list(kTopics).texts();
        // The row is found by name because the list order is not the topics' number order.
        list.select(kTopics, static_cast<int>(std::find(names.begin(), names.end(), "Raamattu / Jumala") -
                                              names.begin()));
        // Storing an empty name deletes the selected topic; Add then creates a new one, which
        // takes the freed number 1.
        list.type(kTopicName, "");
        list.press(IDOK);
        list.press(kAddTopic);
        list.type(kTopicName, "Luomakunta");
        list.press(IDOK);
        list.press(IDCANCEL);
    });
    form.press(kEditTopics);
    const auto& topics = doc().topics;
    auto created =
        std::find_if(topics.begin(), topics.end(), [](const TopicRecord& t) { return t.name == "Luomakunta"; });
    ASSERT_NE(created, topics.end());
    EXPECT_EQ(created->topicNumber, 1); // the number is free again
    // Talk 4's only selected topic was the deleted one, so nothing remains selected.
    EXPECT_EQ(form.list(kAllTopics).selectedCount(), 0);
    form.press(IDOK);
    for (int n : {4, 26, 150})
        EXPECT_TRUE(std::find(talk(n).topics.begin(), talk(n).topics.end(), 1) == talk(n).topics.end()) << n;
    // talk.dat lost the topic when it was deleted, before its number was given again.
    COvDoc& again = f.start();
    // Talk 26 is at position 25; its first topic is 0 in the reloaded file, so the deletion was
    // written before the number was reused.
    EXPECT_EQ(again.talks[25].topics[0], 0);
}

TEST_F(Talks, theHistoryListsTheWeeksNewestFirstAndNamesTheSpeaker) {
    const int aura = f.addCongregation("Aura");
    const int matti = f.addBrother("Matti", "Virtanen", aura, {7});
    const int x = doc().firstShownWeek;
    // Talk 7 is set for two past weeks and one after firstShownWeek; only the past two appear in
    // the history.
    for (int w : {x - 10, x - 3, x + 2}) {
        WeekRecord r = doc().weekRecord(w);
        r.inTalk = 7;
        r.inSpeaker = static_cast<std::uint16_t>(w == x - 3 ? matti : 0);
        doc().putWeek(r, w);
    }
    CTalkEdit form(doc(), {6}, 0);
    f.host.open(form);
    // Each entry is dated by weekDateText one week after the stored week: x - 3 shows as x - 2 and
    // x - 10 as x - 9, newest first.
    EXPECT_EQ(form.list(kHistory).texts(), (Texts{doc().weekDateText(x - 2, 26), doc().weekDateText(x - 9, 26)}));
    EXPECT_EQ(form.list(kHistory).selectedRow(), 0);
    form.select(kHistory, 1);
    // Selecting an entry shows its date in the caption, with speaker and congregation added only
    // when the week has a speaker.
    EXPECT_EQ(form.caption(), doc().weekDateText(x - 9, 26)); // no speaker that week
    form.select(kHistory, 0);
    EXPECT_EQ(form.caption(), doc().weekDateText(x - 2, 26) + " - Matti Virtanen - Aura");
}

// ---- the topics list ----

TEST_F(Talks, topicsAreAddedRenamedAndRefusedByName) {
    CTopicList list(doc());
    f.host.open(list);
    // The name field and OK stay hidden until a topic is selected, and Add is hidden while one is
    // being edited.
    EXPECT_FALSE(list.control(kTopicName).visible());
    EXPECT_FALSE(list.control(IDOK).visible());
    list.select(kTopics, 0);
    EXPECT_TRUE(list.control(IDOK).visible());
    EXPECT_FALSE(list.control(kAddTopic).visible());
    const std::string first = list.control(kTopicName).text();
    list.type(kTopicName, "perhe / NUORET");
    list.press(IDOK);
    // The duplicate check ignores case, so a differently cased existing name is refused and the
    // topic keeps its name.
    EXPECT_EQ(f.host.lastMessage(), "Perhe / Nuoret nimi on jo olemassa.\n\n");
    EXPECT_EQ(doc().topics[0].name, first);
    list.select(kTopics, 0);
    list.type(kTopicName, "Öljymäen opetukset");
    list.press(IDOK);
    // After a rename the list re-sorts by the Finnish alphabet, where Ö comes last; the dialog
    // stays open.
    EXPECT_EQ(list.list(kTopics).texts().back(), "Öljymäen opetukset"); // sorted by the Finnish alphabet
    EXPECT_FALSE(list.ended());
    COvDoc& again = f.start();
    // Reloading shows the rename was written to file and no topic was added.
    EXPECT_EQ(again.topics.size(), 10u);
    EXPECT_EQ(again.topics.back().name, "Öljymäen opetukset");
}

// ---- a brother's talks ----

TEST_F(Talks, theSetViewCountsAddedAndRemovedTalksAndCancelKeepsTheSet) {
    // The caption counts the brother's talks; the toggle switches to the set view of all numbers
    // with his talks ticked.
    CTalkList dlg(doc(), {TalkListMode::brotherTalks, 1, brother({1, 2, 3}), 0, 0});
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Matti Virtanen - 3 Esitelmät");
    EXPECT_EQ(dlg.list(kList).count(), 3);
    EXPECT_EQ(dlg.control(IDCANCEL).text(), "Peruuta");
    EXPECT_EQ(dlg.control(kToggle).text(), "Valitse esitelmä");
    dlg.press(kToggle);
    EXPECT_FALSE(dlg.control(kList).visible());
    EXPECT_TRUE(dlg.control(kSetList).visible());
    EXPECT_EQ(dlg.control(kToggle).text(), "Näytä luettelo");
    EXPECT_EQ(dlg.list(kSetList).itemText(0), "  1");
    EXPECT_EQ(dlg.list(kSetList).selectedRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(dlg.control(kAdded).visible());
    // Three talks are ticked and row 1 (talk 2) unticked, so the caption count goes from 3 to 5
    // and both counters appear.
    for (int n : {10, 11, 12}) dlg.toggleRow(kSetList, rowOfTalk(dlg, n, kSetList));
    dlg.toggleRow(kSetList, 1);
    EXPECT_EQ(dlg.control(kAdded).text(), "Lisätty 3");
    EXPECT_EQ(dlg.control(kRemoved).text(), "Poistettu 1");
    EXPECT_TRUE(dlg.control(kAdded).visible());
    EXPECT_TRUE(dlg.control(kRemoved).visible());
    EXPECT_EQ(dlg.caption(), "Matti Virtanen - 5 Esitelmät");
    // Ticking talk 2 again brings the removed count to 0, which hides that counter.
    dlg.toggleRow(kSetList, 1);
    EXPECT_FALSE(dlg.control(kRemoved).visible()); // a count of 0 is hidden
    dlg.press(IDCANCEL);
    EXPECT_EQ(dlg.result(), IDCANCEL);
    // Cancel leaves the brother's talks as they were at the start.
    EXPECT_EQ(talksOf(dlg.brother().talks), (std::vector<int>{1, 2, 3}));
}

TEST_F(Talks, spaceInTheSetViewTogglesTheCurrentTalkOnly) {
    CTalkList dlg(doc(), {TalkListMode::brotherTalks, 1, brother({7}), 0, 0});
    f.host.open(dlg);
    dlg.press(kToggle);
    const int one = rowOfTalk(dlg, 1, kSetList);
    // Moving the caret changes only the current row, never the ticks.
    dlg.moveCaret(kSetList, one);     // talk 1 is the current row
    dlg.moveCaret(kSetList, one + 1); // Down: nothing is ticked by moving
    EXPECT_EQ(dlg.caption(), "Matti Virtanen - 1 Esitelmät");
    // Space toggles only the caret row: talk 2 here, then talk 3, so talk 1 is never ticked.
    EXPECT_TRUE(dlg.key(kSetList, KeyEvent::ch(' ')));
    EXPECT_EQ(dlg.caption(), "Matti Virtanen - 2 Esitelmät");
    EXPECT_EQ(dlg.control(kAdded).text(), "Lisätty 1");
    dlg.moveCaret(kSetList, one + 2); // Right, then Space: one more, nothing taken away
    EXPECT_TRUE(dlg.key(kSetList, KeyEvent::ch(' ')));
    EXPECT_EQ(dlg.control(kAdded).text(), "Lisätty 2");
    EXPECT_FALSE(dlg.control(kRemoved).visible());
    dlg.press(IDOK);
    EXPECT_EQ(talksOf(dlg.brother().talks), (std::vector<int>{2, 3, 7}));
}

TEST_F(Talks, okTakesTheSetOverAndUntitledTalksKeepTheirBit) {
    CTalkList dlg(doc(), {TalkListMode::brotherTalks, 1, brother({2, 200}), 0, 0});
    f.host.open(dlg);
    // In set mode a double click on the list opens the set view, as the toggle does.
    dlg.doubleClick(kList, 0); // a double click opens the set view too
    ASSERT_TRUE(dlg.control(kSetList).visible());
    dlg.toggleRow(kSetList, rowOfTalk(dlg, 5, kSetList));
    dlg.press(kToggle); // back to the list, refilled
    // The refilled list holds talks 2 and 5; talk 200 has no title and is not listed, yet its bit
    // stays in the set.
    EXPECT_EQ(dlg.list(kList).count(), 2);
    EXPECT_TRUE(dlg.control(kList).visible());
    dlg.press(kToggle);
    dlg.toggleRow(kSetList, rowOfTalk(dlg, 2, kSetList));
    dlg.press(IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(talksOf(dlg.brother().talks), (std::vector<int>{5, 200}));
}

TEST_F(Talks, hoveringATalkNumberShowsItsTitle) {
    CTalkList dlg(doc(), {TalkListMode::brotherTalks, 1, brother({}), 0, 0});
    f.host.open(dlg);
    dlg.press(kToggle);
    // The move event's item 2 is the third row, talk 3, whose text goes into the hover control and
    // shows it.
    dlg.mouse(kSetList, MouseEvent{MouseAction::Move, {40, 12}, 2, false});
    EXPECT_EQ(dlg.control(kHover).text(), doc().talkText(3, true, false));
    EXPECT_TRUE(dlg.control(kHover).visible());
    dlg.mouse(kSetList, MouseEvent{MouseAction::Leave, {}, -1, false});
    EXPECT_EQ(dlg.control(kHover).text(), "");
}

// ---- the picker ----

TEST_F(Talks, aKindOnePickerReturnsTheChosenTalk) {
    // The fourth value is a one-based talk position to preselect: talk 8's position plus one
    // selects row 1 among talks 3, 8 and 9.
    CTalkList dlg(doc(), {TalkListMode::picker, 1, brother({3, 8, 9}), static_cast<int>(doc().findTalk(8)) + 1, 0});
    f.host.open(dlg);
    EXPECT_EQ(dlg.caption(), "Valitse esitelmä");
    EXPECT_EQ(dlg.control(IDCANCEL).text(), "Peruuta");
    EXPECT_FALSE(dlg.control(kToggle).visible());
    EXPECT_EQ(dlg.list(kList).selectedRow(), 1);
    dlg.press(IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    // The chosen row is the talk's position in doc().talks, not its list row.
    EXPECT_EQ(dlg.chosenTalkRow(), 7);

    CTalkList none(doc(), {TalkListMode::picker, 1, brother({3}), 0, 0});
    f.host.open(none);
    // With 0 as the preselection nothing is selected, and OK then ends as Cancel with -1.
    none.press(IDOK); // nothing selected: as Cancel
    EXPECT_EQ(none.result(), IDCANCEL);
    EXPECT_EQ(none.chosenTalkRow(), -1);

    CTalkList twice(doc(), {TalkListMode::picker, 1, brother({3, 9}), 0, 0});
    f.host.open(twice);
    twice.doubleClick(kList, 1);
    // A double click chooses and closes: row 1 is talk 9, at position 8.
    EXPECT_EQ(twice.chosenTalkRow(), 8);
}

TEST_F(Talks, aKindTwoPickerEditsTheSetBeforePicking) {
    CTalkList dlg(doc(), {TalkListMode::picker, 2, brother({3}), 0, 0});
    f.host.open(dlg);
    // A kind 2 picker shows the edit toggle, whose OK goes back to picking instead of closing the
    // dialog.
    EXPECT_EQ(dlg.control(kToggle).text(), "Muokkaa luettelo");
    dlg.press(kToggle);
    dlg.toggleRow(kSetList, rowOfTalk(dlg, 9, kSetList));
    EXPECT_EQ(dlg.caption(), "Matti Virtanen - 2 Esitelmät");
    dlg.press(IDOK); // back to the brother's talks, not closed
    EXPECT_FALSE(dlg.ended());
    EXPECT_EQ(dlg.list(kList).count(), 2);
    EXPECT_EQ(dlg.caption(), "Valitse esitelmä");
    // Cancel in the set view restores the set as it was at the start.
    dlg.press(kToggle);
    // Cancel in the set view restores the set from the dialog's start, dropping talk 9 that the
    // earlier OK took over.
    dlg.press(IDCANCEL);
    EXPECT_FALSE(dlg.ended());
    EXPECT_EQ(dlg.list(kList).count(), 1);
    dlg.press(kToggle);
    dlg.toggleRow(kSetList, rowOfTalk(dlg, 9, kSetList));
    dlg.press(kToggle);
    dlg.select(kList, 1);
    dlg.press(IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.chosenTalkRow(), 8);
    EXPECT_EQ(talksOf(dlg.brother().talks), (std::vector<int>{3, 9}));
}

TEST_F(Talks, aPickerWithoutABrotherListsEveryTalkFromAStartPosition) {
    // Without a brother every titled talk is listed, and the fifth value 5 selects row 4, which is
    // also the chosen position.
    CTalkList dlg(doc(), {TalkListMode::picker, 2, std::nullopt, 0, 5});
    f.host.open(dlg);
    EXPECT_EQ(dlg.list(kList).count(), titledTalks());
    EXPECT_EQ(dlg.list(kList).selectedRow(), 4);
    EXPECT_FALSE(dlg.control(kToggle).visible());
    dlg.press(IDOK);
    EXPECT_EQ(dlg.chosenTalkRow(), 4);
}

} // namespace
} // namespace orvek
