// The schedule sheet: its pages, buttons, OK, Apply, Cancel, the close box
// and the "Muokkaa" pop-up.

#include <gtest/gtest.h>

#include "schedule/ScheduleFixture.h"
#include "shell/Commands.h"

namespace orvek {
namespace {

using test::ScheduleFixture;

// The order is summary, local talks and chairmen, then hospitality and readers only when their
// settings are set, then outgoing and special events. pageIndex is a position in that order, or -1
// when the page is left out. With hospitality off, readers moves to 3 and outgoing to 4. With
// readers off as well, there are 5 pages and outgoing sits at 3.
TEST(ScheduleSheet, pageOrderFollowsTheSettings) {
    Settings s;
    using P = SheetPage;
    s.scheduleHospitality = 1;
    s.scheduleReaders = 1;
    EXPECT_EQ(CTabSchedule::pageOrder(s), (std::vector<P>{P::summary, P::localTalks, P::chairmen, P::hospitality,
                                                          P::readers, P::outgoing, P::specialEvents}));
    s.scheduleHospitality = 0;
    EXPECT_EQ(CTabSchedule::pageIndex(P::readers, s), 3);
    EXPECT_EQ(CTabSchedule::pageIndex(P::outgoing, s), 4);
    EXPECT_EQ(CTabSchedule::pageIndex(P::hospitality, s), -1);
    s.scheduleReaders = 0;
    EXPECT_EQ(CTabSchedule::pageOrder(s).size(), 5u);
    EXPECT_EQ(CTabSchedule::pageIndex(P::outgoing, s), 3);
    EXPECT_EQ(CTabSchedule::pageIndex(P::specialEvents, s), 4);
}

TEST(ScheduleSheet, opensWithItsButtonsAndStartPage) {
    ScheduleFixture s;
    // A first shown week other than the current one checks that opening the sheet resets it to
    // currentWeek.
    s.doc().firstShownWeek = 5;
    CTabPage& page = s.open();
    CTabSchedule& sheet = *s.sheet;
    EXPECT_EQ(sheet.caption(), "Ajoitusnäkymä");
    EXPECT_EQ(s.doc().firstShownWeek, s.doc().currentWeek);
    EXPECT_EQ(sheet.control(IDCANCEL).text(), "Peruuta");
    EXPECT_EQ(sheet.control(IDOK).text(), "OK");
    // Apply stays disabled until something on a page is modified.
    EXPECT_FALSE(sheet.control(PropertySheet::kApply).enabled());
    EXPECT_EQ(sheet.control(CTabSchedule::kEditButton).text(), "Muokkaa");
    EXPECT_EQ(sheet.pageTitle(sheet.activePage()), "Paikalliset esitelmät");
    EXPECT_EQ(&s.f.host.showPage<CTabPage>(sheet, sheet.activePage()), &page) << "a page is kept while the sheet lives";
    // Every page position, whatever its kind, must have a built page behind it.
    for (int i = 0; i < sheet.pageCount(); ++i) EXPECT_TRUE(CTabSchedule::isBuilt(sheet.kindAt(i)));
}

// A week planned and confirmed with OK is in history.dat after a restart.
TEST(ScheduleSheet, okSavesAndAPlannedWeekSurvivesARestart) {
    ScheduleFixture s;
    CTabPage& page = s.open();
    page.select(1075, 2);
    page.press(1079); // no congregation yet: the finder
    s.sheet->press(IDOK);
    EXPECT_TRUE(s.sheet->ended());
    EXPECT_EQ(s.sheet->result(), IDOK);
    // marks = 2 sets the asked and confirmed marks but not the reminder.
    s.plan(4, 2, s.pekka, s.halikko, 2);
    s.open();
    s.sheet->press(IDOK);
    // Starting the fixture again reloads the document from the stored files, so the checks below
    // read what OK wrote, not what was in memory.
    s.f.start();
    const WeekRecord w = s.doc().weekRecord(s.week(4));
    EXPECT_EQ(w.inTalk, 2);
    EXPECT_EQ(w.inSpeaker, s.pekka);
    EXPECT_EQ(w.confirmedMark, 1);
    // The special events file is written by OK even though no event was planned.
    EXPECT_TRUE(s.f.file(datafile::special).has_value());
}

// Cancel brings back exactly the stored weeks and special events, whatever was shown.
TEST(ScheduleSheet, cancelRestoresTheStoredFiles) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko, 1);
    s.open();
    s.sheet->press(IDOK);
    const auto history = s.f.file(datafile::history);
    const auto special = s.f.file(datafile::special);
    const auto weeks = s.doc().weeks;
    const auto events = s.doc().specialEvents;

    CTabPage& page = s.open();
    page.select(1075, 0);
    // Changes are made both through the page's controls and straight into specialEvents, so Cancel
    // must undo edits from both routes.
    page.press(1092);
    page.mouse(1075, test::clickAt(3, 4));
    SpecialEventRecord e;
    e.weekIndex = static_cast<std::uint16_t>(s.week(6));
    e.flags = weekflag::convention;
    s.doc().specialEvents.push_back(e);
    s.sheet->press(IDCANCEL);
    EXPECT_EQ(s.sheet->result(), IDCANCEL);
    EXPECT_EQ(s.doc().weeks, weeks);
    EXPECT_EQ(s.doc().specialEvents.size(), events.size());
    EXPECT_EQ(s.f.file(datafile::history), history);
    EXPECT_EQ(s.f.file(datafile::special), special);
}

// A failed write has shown its message; the sheet stays open with the changes, and Apply saves without closing.
TEST(ScheduleSheet, aFailedSaveKeepsTheSheetOpen) {
    ScheduleFixture s;
    CTabPage& page = s.open();
    page.mouse(1075, test::clickAt(2, 4));
    // A read-only file system makes OK's write of history.dat fail. The message checked below
    // names that path.
    s.f.fs.setReadOnly(true);
    s.sheet->press(IDOK);
    EXPECT_FALSE(s.sheet->ended());
    ASSERT_FALSE(s.f.host.messages().empty());
    EXPECT_NE(s.f.host.messages()[0].text.find("/data/history.dat"), std::string::npos);
    EXPECT_NE(s.doc().weekRecord(s.week(2)).askedMark, 0);
    s.f.fs.setReadOnly(false);
    // Apply is marked modified again so it can be pressed. A successful Apply disables it again
    // and leaves the sheet open.
    s.sheet->setModified(true);
    s.sheet->press(PropertySheet::kApply);
    EXPECT_FALSE(s.sheet->ended());
    EXPECT_FALSE(s.sheet->control(PropertySheet::kApply).enabled());
    s.f.start();
    EXPECT_NE(s.doc().weekRecord(s.week(2)).askedMark, 0);
}

TEST(ScheduleSheet, theCloseBoxAsksForOkOrCancel) {
    ScheduleFixture s;
    s.open();
    // The close box does not end the sheet. It only shows a message asking for OK or Cancel.
    s.sheet->close();
    EXPECT_FALSE(s.sheet->ended());
    EXPECT_EQ(s.f.host.lastMessage(), "Ole hyvä ja valitse joko OK tai Cancel ohjelman sulkemiseksi.");
}

// "Muokkaa" offers the congregations and the brothers of the main window; the pages show the changes.
TEST(ScheduleSheet, theEditButtonOpensTheListsAndRefreshesThePages) {
    ScheduleFixture s;
    s.plan(0, 2, s.pekka, s.halikko);
    std::vector<int> sent;
    // The command sender records each command and renames Halikko to Salo, standing in for an edit
    // in the main window's list.
    CTabPage& page = s.open([&](int command) {
        sent.push_back(command);
        s.doc().congregations[s.doc().findCongregation(s.halikko) - 1].name = "Salo";
    });
    // Only the first menu gets an answer. The second press therefore sends nothing, and only one
    // command reaches the sender.
    s.f.host.answerMenu(cmd::brothers);
    s.sheet->press(CTabSchedule::kEditButton);
    s.sheet->press(CTabSchedule::kEditButton); // closed without a choice
    ASSERT_EQ(s.f.host.menusShown().size(), 2u);
    const auto& items = s.f.host.menusShown()[0];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Seurakunnat");
    EXPECT_EQ(items[0].command, cmd::congregations);
    EXPECT_EQ(items[1].text, "Veljet");
    EXPECT_EQ(items[1].command, cmd::brothers);
    EXPECT_EQ(sent, std::vector<int>{cmd::brothers});
    // The row now shows Salo, so the pages were refreshed after the chosen list was edited.
    EXPECT_EQ(s.row(page, 0), s.date(0) + "\t2\tPekka Laine\tSalo\t[\t]\t[\t]\t[\t]");
}

} // namespace
} // namespace orvek
