// The local talks page: rows, the initial row, markers, marks, the exchange,
// clearing and the congregation finder, driven as the user drives them.

#include <gtest/gtest.h>

#include "refdata/CongFinder.h"
#include "refdata/Contacts.h"
#include "refdata/UnavailableWeeks.h"
#include "schedule/ScheduleFixture.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/SpeakerPicker.h"
#include "schedule/TalkHistory.h"
#include "schedule/TalkPicker.h"

namespace orvek {
namespace {

using test::clickAt;
using test::ScheduleFixture;

// kList is the page's week list. Each row has tab-separated columns: date, talk, speaker,
// congregation, then a bracket pair for each mark.
constexpr int kList = 1075;
// These are the column indexes of each mark's opening bracket. The closing bracket at index + 1
// belongs to the same mark; for example, a click at column 7 toggles the mark that starts at
// column 6.
constexpr int kAsked = 4, kConfirmed = 6, kReminder = 8; // the mark columns

// Selects the row whose item data is `data` and presses OK.
template <class Picker> void choose(Picker& picker, int list, std::intptr_t data) {
    // The helper matches on item data rather than row text. If no row matches, it records a
    // non-fatal failure and presses nothing.
    const Control& c = picker.control(list);
    for (int r = 0; r < c.count(); ++r)
        if (c.itemData(r) == data) {
            picker.select(list, r);
            picker.press(IDOK);
            return;
        }
    ADD_FAILURE() << "not listed: " << data;
}

// The fifth plan argument sets the marks: 3 gives "[ X" in all three mark columns and 1 only in
// the first. Talk 0 shows as two spaces. Special weeks show only their title. The unknown talk 300
// and congregation 999 leave their columns empty.
TEST(LocalTalksPage, rowTexts) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko, 3);
    s.plan(1, 0, s.matti, s.aura, 1);
    s.setFlags(2, weekflag::convention);
    s.setFlags(3, weekflag::overseerVisit);
    s.setFlags(4, weekflag::otherEvent);
    s.plan(5, 300, 0, 999); // a talk and a congregation the tables do not hold
    CTabPage& page = s.open();
    // The page always shows 26 rows.
    ASSERT_EQ(page.control(kList).count(), 26);
    EXPECT_EQ(s.row(page, 0), s.date(0) + "\t2\tPekka Laine\tHalikko\t[ X\t]\t[ X\t]\t[ X\t]");
    EXPECT_EQ(s.row(page, 1), s.date(1) + "\t  \tMatti Virtanen\tAura\t[ X\t]\t[\t]\t[\t]");
    EXPECT_EQ(s.row(page, 2), s.date(2) + "\t\tKonventti");
    EXPECT_EQ(s.row(page, 3), s.date(3) + "\t\tKV Vierailu");
    EXPECT_EQ(s.row(page, 4), s.date(4) + "\t\tErikoistapahtumat");
    EXPECT_EQ(s.row(page, 5), s.date(5) + "\t\t\t\t[\t]\t[\t]\t[\t]");
    EXPECT_EQ(s.row(page, 25), s.date(25) + "\t  \t\t\t[\t]\t[\t]\t[\t]");
}

TEST(LocalTalksPage, initialRowSkipsConventionsAndOverseerVisits) {
    struct Case {
        std::uint16_t flags;
        int expected;
    };
    // Rows 0 and 1 are fully planned. A convention or overseer visit on row 2 is passed over, so
    // row 3 is chosen, but an other-event week on row 2 is chosen itself. When all 26 rows are
    // planned, the selection falls back to row 0.
    for (Case c : {Case{weekflag::convention, 3}, {weekflag::overseerVisit, 3}, {weekflag::otherEvent, 2}}) {
        ScheduleFixture s;
        s.plan(0, 2, s.pekka, s.halikko);
        s.plan(1, 5, s.olli, s.halikko);
        s.setFlags(2, c.flags);
        CTabPage& page = s.open();
        EXPECT_EQ(page.selectedRow(), c.expected) << c.flags;
        EXPECT_EQ(page.control(kList).selectedRow(), c.expected);
        EXPECT_EQ(page.selectedWeek(), s.week(c.expected));
    }
    ScheduleFixture full;
    for (int r = 0; r < 26; ++r) full.plan(r, 2, full.pekka, full.halikko);
    EXPECT_EQ(full.open().selectedRow(), 0);
}

// "*" wins over "#", but text 1148 still tells the conflict of the selected week.
TEST(LocalTalksPage, unavailableAndBusySpeakers) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko);
    s.plan(1, 2, s.matti, s.aura);
    s.plan(2, 5, s.olli, s.halikko);
    WeekRecord w = s.doc().weekRecord(s.week(0));
    // Week 0 gets Pekka as both its chairman and its speaker, which is a conflict. He is also
    // entered as unavailable at week(0) + 1, which marks the row "*".
    w.chairman = static_cast<std::uint16_t>(s.pekka);
    s.doc().putWeek(w, s.week(0));
    s.doc().addUnavailableWeek(s.pekka, s.week(0) + 1);
    w = s.doc().weekRecord(s.week(1));
    // Matti is both week 1's speaker and its first outgoing speaker, which marks that row "#".
    w.outSpeaker[0] = static_cast<std::uint16_t>(s.matti);
    s.doc().putWeek(w, s.week(1));
    CTabPage& page = s.open();
    EXPECT_EQ(s.row(page, 0), s.date(0) + "\t2\t* Pekka Laine\tHalikko\t[\t]\t[\t]\t[\t]");
    EXPECT_EQ(s.row(page, 1), s.date(1) + "\t2\t# Matti Virtanen\tAura\t[\t]\t[\t]\t[\t]");
    EXPECT_TRUE(page.anyUnavailable());
    EXPECT_TRUE(page.anyConflict());

    page.select(kList, 0);
    // Text 1148 names the week's date with format 8 and the two clashing roles.
    EXPECT_EQ(page.control(1148).text(),
              "# Ajoitus ei ole mahdollinen - " + s.doc().weekDateText(s.week(0) + 1, 8) + " - Puheenjohtaja - Puhuja");
    EXPECT_TRUE(page.control(1148).visible());
    EXPECT_TRUE(page.control(4).visible());
    EXPECT_EQ(page.control(4).text(), "Näytä saatavuus - Pekka Laine");
    // When the selected speaker is unavailable, button 4 takes the place of the 1127 legend. On
    // row 1 the legend returns and button 4 is hidden.
    EXPECT_FALSE(page.control(1127).visible()) << "the availability button replaces the legend";

    page.select(kList, 1);
    EXPECT_EQ(page.control(1148).text(), "# Ajoitus ei ole mahdollinen - " + s.doc().weekDateText(s.week(1) + 1, 8) +
                                             " - Vieraileva puhuja - Puhuja");
    EXPECT_FALSE(page.control(4).visible());
    EXPECT_TRUE(page.control(1127).visible());
    EXPECT_EQ(page.control(1127).text(), "( * = Puhuja ei ole käytettävissä! )");

    page.select(kList, 2);
    // Row 2 has no conflict, so 1148 shows only the heading, with no date or roles.
    EXPECT_EQ(page.control(1148).text(), "# Ajoitus ei ole mahdollinen");
}

TEST(LocalTalksPage, buttonsFollowTheSelectedWeek) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko);
    s.plan(1, 0, 0, s.aura);
    s.setFlags(2, weekflag::convention);
    CTabPage& page = s.open();
    // Row 1 has a congregation but no speaker, so it is the initial row. There, 1079 asks for a
    // congregation, and the congregation alone is enough to show 1092 and 1109.
    ASSERT_EQ(page.selectedRow(), 1);
    EXPECT_EQ(page.control(1079).text(), "Valitse seurakunta");
    EXPECT_TRUE(page.control(1092).visible());
    EXPECT_EQ(page.control(1092).text(), "Poista valinnat");
    EXPECT_TRUE(page.control(1109).visible()) << "a congregation is enough for the contacts";
    EXPECT_EQ(page.control(1090).text(), "");
    EXPECT_EQ(page.control(1091).text(), s.doc().weekDateText(s.week(1) + 1, 24));

    page.select(kList, 0);
    EXPECT_EQ(page.control(1079).text(), "Vaihda");
    EXPECT_EQ(page.control(1090).text(), s.doc().talkText(2, true, false));
    for (int id : {1077, 1078, 1079, 1092, 1109}) EXPECT_TRUE(page.control(id).visible()) << id;

    page.select(kList, 2);
    // On a convention week all five buttons are hidden.
    for (int id : {1077, 1078, 1079, 1092, 1109}) EXPECT_FALSE(page.control(id).visible()) << id;

    page.select(kList, 3);
    for (int id : {1077, 1078, 1079}) EXPECT_TRUE(page.control(id).visible()) << id;
    // On an empty row the three choosing buttons stay visible, but with nothing set, clearing and
    // contacts are hidden.
    EXPECT_FALSE(page.control(1092).visible()) << "nothing to clear";
    EXPECT_FALSE(page.control(1109).visible());
}

// A click on a mark column toggles it with its cascade; the keyboard does the same.
TEST(LocalTalksPage, marksAndTheirCascade) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko, 3);
    CTabPage& page = s.open();
    const auto marks = [&](int row) {
        WeekRecord w = s.doc().weekRecord(s.week(row));
        return std::to_string(w.askedMark != 0) + std::to_string(w.confirmedMark != 0) +
               std::to_string(w.reminderMark != 0);
    };
    // plan(…, 3) set all three marks, so these steps start from "111". Clearing the second mark
    // also clears the third.
    page.mouse(kList, clickAt(0, kConfirmed));
    EXPECT_EQ(marks(0), "100") << "clearing Vahvistettu clears Muistutus, keeps Kysytty";
    page.mouse(kList, clickAt(0, kConfirmed + 1)); // the closing bracket belongs to the same mark
    EXPECT_EQ(marks(0), "110");
    // A set mark is stored as a week value, not a bare flag; here it equals the document's
    // firstShownWeek.
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).confirmedMark, s.doc().firstShownWeek);
    page.mouse(kList, clickAt(0, kReminder));
    EXPECT_EQ(marks(0), "111");
    page.mouse(kList, clickAt(0, kReminder));
    EXPECT_EQ(marks(0), "110");
    page.mouse(kList, clickAt(0, kAsked));
    // Clearing the first mark clears all three.
    EXPECT_EQ(marks(0), "000") << "clearing Kysytty clears all three";
    EXPECT_EQ(s.row(page, 0), s.date(0) + "\t2\tPekka Laine\tHalikko\t[\t]\t[\t]\t[\t]");
    // Elsewhere, with the right button, or on no row: nothing.
    page.mouse(kList, clickAt(0, 2));
    page.mouse(kList, clickAt(-1, kAsked));
    MouseEvent right = clickAt(0, kAsked);
    right.right = true;
    page.mouse(kList, right);
    EXPECT_EQ(marks(0), "000");

    // The keyboard: space steps through the marks of the selected week, K V M toggle one each.
    page.select(kList, 0);
    // Starting from "000", each space press moves on to the next step of 100, 110, 111 and back to
    // 000.
    for (const char* expected : {"100", "110", "111", "000"}) {
        EXPECT_TRUE(page.key(kList, KeyEvent::ch(U' ')));
        EXPECT_EQ(marks(0), expected);
    }
    // The letters act on one mark each, whatever their case, and setting a mark never cascades. A
    // key not handled, such as 'x', returns false.
    EXPECT_TRUE(page.key(kList, KeyEvent::ch(U'v')));
    EXPECT_EQ(marks(0), "010");
    EXPECT_TRUE(page.key(kList, KeyEvent::ch(U'M')));
    EXPECT_EQ(marks(0), "011");
    EXPECT_TRUE(page.key(kList, KeyEvent::ch(U'k')));
    EXPECT_EQ(marks(0), "111");
    EXPECT_FALSE(page.key(kList, KeyEvent::ch(U'x')));
}

// A mark on a week that holds nothing else is kept: the week is in use at once.
TEST(LocalTalksPage, aMarkOnAnEmptyWeekIsSaved) {
    ScheduleFixture s;
    CTabPage& page = s.open();
    page.select(kList, 0);
    // The click marks row 7 even though row 0 is selected. The empty week is put in use at once,
    // so the mark survives OK and a restart.
    page.mouse(kList, clickAt(7, kAsked)); // not the selected row
    EXPECT_TRUE(s.doc().weekRecord(s.week(7)).inUse());
    s.sheet->press(IDOK);
    s.f.start();
    EXPECT_EQ(s.doc().weekRecord(s.week(7)).askedMark, s.doc().currentWeek);
    // Marks on a special week are not offered.
    ScheduleFixture e;
    e.setFlags(0, weekflag::convention);
    CTabPage& p = e.open();
    // On a convention week a click on a mark column writes nothing.
    p.mouse(kList, clickAt(0, kAsked));
    EXPECT_EQ(e.doc().weekRecord(e.week(0)).askedMark, 0);
}

TEST(LocalTalksPage, exchangeMovesTheArrangementAndClearsTheMarks) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko, 3);
    s.plan(2, 3, s.matti, s.aura, 2);
    s.setFlags(1, weekflag::convention);
    CTabPage& page = s.open();
    page.select(kList, 0);
    // Pressing "Vaihda" on a planned week starts an exchange from it: prompt 1165 appears, the
    // three choosing buttons are hidden, and 1092 becomes the way to cancel.
    page.press(1079); // "Vaihda"
    EXPECT_EQ(page.swapWeek(), s.week(0));
    EXPECT_TRUE(page.control(1165).visible());
    EXPECT_EQ(page.control(1165).text(), "Valitse puhuja vaihtaaksesi Pekka Laine:n tai -> ");
    for (int id : {1077, 1078, 1079}) EXPECT_FALSE(page.control(id).visible()) << id;
    EXPECT_EQ(page.control(1092).text(), "Peruuta vaihto");

    // The exchange week itself and a special week leave the exchange pending.
    page.select(kList, 0);
    EXPECT_EQ(page.swapWeek(), s.week(0));
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).askedMark, 1);
    page.select(kList, 1);
    EXPECT_EQ(page.swapWeek(), s.week(0));
    EXPECT_EQ(page.control(1165).text(), "");

    // An empty week takes the arrangement; both weeks lose their marks.
    s.sheet->showWeekRow(SheetPage::localTalks, 0); // the summary page selecting the exchange week
    EXPECT_EQ(page.swapWeek(), s.week(0));
    s.sheet->showWeekRow(SheetPage::localTalks, 5);
    EXPECT_EQ(page.selectedRow(), 5);
    EXPECT_EQ(page.swapWeek(), CTabPage::kNoExchange);
    WeekRecord from = s.doc().weekRecord(s.week(0)), to = s.doc().weekRecord(s.week(5));
    EXPECT_EQ(to.inTalk, 2);
    EXPECT_EQ(to.inSpeaker, s.pekka);
    EXPECT_EQ(to.inSpeakerCongregation, s.halikko);
    // The moved arrangement arrives with no marks, and the source week is left with no arrangement
    // and no marks.
    EXPECT_EQ(to.askedMark + to.confirmedMark + to.reminderMark, 0);
    EXPECT_EQ(from.inTalk + from.inSpeaker + from.inSpeakerCongregation, 0);
    EXPECT_EQ(from.askedMark + from.confirmedMark + from.reminderMark, 0);
    EXPECT_FALSE(page.control(1165).visible());

    // Two arranged weeks swap; "Peruuta vaihto" stops an exchange.
    page.select(kList, 2);
    page.press(1079);
    page.select(kList, 5);
    EXPECT_EQ(s.doc().weekRecord(s.week(2)).inSpeaker, s.pekka);
    EXPECT_EQ(s.doc().weekRecord(s.week(5)).inSpeaker, s.matti);
    page.press(1079);
    page.press(1092);
    EXPECT_EQ(page.swapWeek(), CTabPage::kNoExchange);
    page.select(kList, 2);
    EXPECT_EQ(s.doc().weekRecord(s.week(2)).inSpeaker, s.pekka);
    EXPECT_EQ(s.doc().weekRecord(s.week(5)).inSpeaker, s.matti);
}

TEST(LocalTalksPage, clearEmptiesTheArrangement) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko, 3);
    WeekRecord w = s.doc().weekRecord(s.week(0));
    w.chairman = static_cast<std::uint16_t>(s.matti);
    s.doc().putWeek(w, s.week(0));
    CTabPage& page = s.open();
    page.select(kList, 0);
    // Clearing resets only the talk, speaker, congregation and marks, then returns focus to the
    // list.
    page.press(1092);
    w = s.doc().weekRecord(s.week(0));
    EXPECT_EQ(w.inTalk + w.inSpeaker + w.inSpeakerCongregation + w.askedMark + w.confirmedMark + w.reminderMark, 0);
    EXPECT_EQ(w.chairman, s.matti) << "the rest of the week is left alone";
    EXPECT_EQ(page.focusedControl(), kList);
}

TEST(LocalTalksPage, theFinderChoosesTheCongregation) {
    ScheduleFixture s;
    // The week has talk 5 but no speaker or congregation, so 1079 opens the congregation finder.
    s.plan(0, 5, 0, 0);
    CTabPage& page = s.open();
    page.select(kList, 0);
    s.f.host.onChild<CCongFinder>([&](CCongFinder& finder) {
        // The finder caption joins the following week's date to the talk number, and it lists only
        // congregations that give that talk.
        EXPECT_EQ(finder.caption(), s.doc().weekDateText(s.week(0) + 1, 2) + " - Esitelmä 5");
        ASSERT_EQ(finder.control(1097).count(), 1) << "only Halikko gives talk 5";
        finder.select(1097, 0);
        finder.press(IDOK);
    });
    page.press(1079);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inSpeakerCongregation, s.halikko);
    EXPECT_EQ(s.row(page, 0), s.date(0) + "\t5\t\tHalikko\t[\t]\t[\t]\t[\t]");
    EXPECT_EQ(page.focusedControl(), kList);
    // A speaker picked in the finder is the week's speaker, with his congregation.
    s.plan(0, 5, 0, 0);
    page.refreshFromSheet();
    s.f.host.onChild<CCongFinder>([&](CCongFinder& finder) {
        finder.select(1097, 0);
        // Button 1098 in the finder goes on to the speaker picker, whose items carry findBrother
        // row indexes. Picking Olli sets both the speaker and his congregation.
        finder.press(1098);
    });
    s.f.host.onChild<CSpeakerPicker>(
        [&](CSpeakerPicker& picker) { choose(picker, 1096, static_cast<std::intptr_t>(s.doc().findBrother(s.olli))); });
    page.press(1079);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inSpeaker, s.olli);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inSpeakerCongregation, s.halikko);
    // Cancel changes nothing.
    page.press(1092);
    page.press(1079);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inSpeakerCongregation, 0);
}

// A speaker brings his congregation; the talk picker lists his talks.
TEST(LocalTalksPage, pickingTheSpeakerAndTheTalk) {
    ScheduleFixture s;
    s.plan(0, 0, 0, s.aura);
    CTabPage& page = s.open();
    ASSERT_EQ(page.selectedRow(), 0);
    s.f.host.onChild<CSpeakerPicker>([&](CSpeakerPicker& picker) {
        EXPECT_EQ(picker.caption(), s.doc().weekDateText(s.week(0) + 1, 2));
        // With only Aura set, the picker is tied to that congregation and lists one entry.
        // Cancelling it leaves the speaker at 0.
        EXPECT_EQ(picker.control(1096).count(), 1) << "the week's congregation is fixed";
        picker.press(IDCANCEL);
    });
    page.press(1078);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inSpeaker, 0);
    page.press(1092);
    // Once a talk is set the caption names it. No Aura brother gives talk 5, so the list is empty.
    s.plan(0, 5, 0, s.aura); // a talk and a congregation none of whose brothers gives it
    page.refreshFromSheet();
    s.f.host.onChild<CSpeakerPicker>([&](CSpeakerPicker& picker) {
        EXPECT_EQ(picker.caption(), s.doc().weekDateText(s.week(0) + 1, 2) + " - Esitelmä 5");
        EXPECT_EQ(picker.control(1096).count(), 0);
    });
    page.press(1078);
    page.press(1092);
    s.f.host.onChild<CSpeakerPicker>([&](CSpeakerPicker& picker) {
        // After clearing, the week has no congregation. Picking Pekka brings Halikko with him.
        choose(picker, 1096, static_cast<std::intptr_t>(s.doc().findBrother(s.pekka)));
    });
    page.press(1078);
    WeekRecord w = s.doc().weekRecord(s.week(0));
    EXPECT_EQ(w.inSpeaker, s.pekka);
    EXPECT_EQ(w.inSpeakerCongregation, s.halikko) << "the speaker brings his congregation";
    EXPECT_EQ(page.focusedControl(), kList);

    s.f.host.onChild<CTalkPicker>([&](CTalkPicker& picker) {
        EXPECT_EQ(picker.caption(), s.doc().weekDateText(s.week(0) + 1, 2) + " - Pekka Laine");
        EXPECT_EQ(picker.listedTalks(), (std::vector<int>{2, 5}));
        EXPECT_FALSE(picker.onlyLocalNeeds());
        // The talk picker lists the speaker's own talks, and its item data is the talk number
        // minus one, so 5 - 1 picks talk 5.
        choose(picker, picker.listId(), 5 - 1);
    });
    page.press(1077);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inTalk, 5);
    EXPECT_EQ(s.row(page, 0), s.date(0) + "\t5\tPekka Laine\tHalikko\t[\t]\t[\t]\t[\t]");
    EXPECT_EQ(page.control(1079).text(), "Vaihda");
    // The talk is held in the week itself: its previous occasions can be shown.
    EXPECT_TRUE(page.control(5).visible());
    EXPECT_EQ(page.control(5).text(), "Näytä edelliset - esitelmä 5");
    page.press(5);
    EXPECT_EQ(s.f.host.dialogsShown().back().templateId, 169);
    // He spoke here before the week: his previous talks can be shown.
    EXPECT_FALSE(page.control(3).visible());
    s.plan(0, 2, s.pekka, s.halikko);
    s.plan(1, 5, s.pekka, s.halikko);
    page.select(kList, 1);
    EXPECT_TRUE(page.control(3).visible());
    EXPECT_EQ(page.control(3).text(), "Näytä edelliset - Pekka Laine");
    page.press(3);
    EXPECT_EQ(s.f.host.dialogsShown().back().templateId, 170);
    // A week without a talk: no previous occasions.
    page.select(kList, 2);
    EXPECT_FALSE(page.control(5).visible());
}

// With neither speaker nor congregation the talk picker starts with the local needs only.
TEST(LocalTalksPage, anEmptyWeeksTalkPickerStartsWithTheLocalNeeds) {
    ScheduleFixture s;
    // With neither a speaker nor a congregation, the picker starts with only the local needs,
    // which here is the single wanted talk, 3.
    s.doc().wishList.wanted.set(3);
    CTabPage& page = s.open();
    s.f.host.onChild<CTalkPicker>([&](CTalkPicker& picker) {
        EXPECT_EQ(picker.caption(), s.doc().weekDateText(s.week(0) + 1, 2));
        EXPECT_TRUE(picker.onlyLocalNeeds());
        EXPECT_EQ(picker.listedTalks(), std::vector<int>{3});
        choose(picker, picker.listId(), 3 - 1);
    });
    page.press(1077);
    EXPECT_EQ(s.doc().weekRecord(s.week(0)).inTalk, 3);
}

TEST(LocalTalksPage, contactsAndAvailabilityOpenForTheWeeksSpeaker) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko);
    s.doc().addUnavailableWeek(s.pekka, s.week(0) + 1);
    CTabPage& page = s.open();
    page.select(kList, 0);
    // Contacts (1109) and availability (4) each open one dialog, in the order they are pressed.
    page.press(1109);
    page.press(4);
    ASSERT_EQ(s.f.host.dialogsShown().size(), 2u);
    EXPECT_EQ(s.f.host.dialogsShown()[0].templateId, 172);
    EXPECT_EQ(s.f.host.dialogsShown()[1].templateId, 154);
}

// A week outside the stored window is shown read-only with a note, never written.
TEST(LocalTalksPage, weeksOutsideTheWindowAreReadOnly) {
    ScheduleFixture s;
    // last is the final index of the stored window. Row 0 is currentWeek - 1, which here is last -
    // 2, so rows 0 to 2 fall inside the window and row 3 (index last + 1, dated last + 2) falls
    // outside it.
    const int last = s.doc().baseWeek + COvDoc::kWindowWeeks - 1;
    s.doc().currentWeek = last - 2 + 1; // rows 0..2 in the window, 3.. outside
    CTabPage& page = s.open();
    EXPECT_EQ(page.selectedRow(), 0);
    EXPECT_EQ(s.row(page, 3), s.doc().weekDateText(last + 2, 26) + "\t\t" +
                                  "Viikko ei ole tallennettavalla aikavälillä, sitä ei voi muuttaa");
    page.select(kList, 3);
    for (int id : {1077, 1078, 1079, 1092, 1109}) EXPECT_FALSE(page.control(id).visible()) << id;
    EXPECT_EQ(page.control(1090).text(), "Viikko ei ole tallennettavalla aikavälillä, sitä ei voi muuttaa");
    // On the read-only row a click and a space press write nothing, though the key is still
    // reported as handled.
    page.mouse(kList, clickAt(3, kAsked));
    EXPECT_TRUE(page.key(kList, KeyEvent::ch(U' ')));
    // An exchange never moves into such a week.
    s.plan(0, 2, s.pekka, s.halikko);
    page.select(kList, 0);
    page.press(1079);
    page.select(kList, 3);
    // Selecting the read-only row leaves the exchange pending on week 0, and Pekka stays there.
    EXPECT_EQ(page.swapWeek(), s.doc().currentWeek - 1);
    EXPECT_EQ(s.doc().weekRecord(s.doc().currentWeek - 1).inSpeaker, s.pekka);
    for (const WeekRecord& w : s.doc().weeks) EXPECT_EQ(w.askedMark, 0);
}

} // namespace
} // namespace orvek
