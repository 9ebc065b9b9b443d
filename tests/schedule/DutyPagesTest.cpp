// The chairmen, readers and hospitality pages of the schedule sheet, driven
// as the user drives them.

#include <gtest/gtest.h>

#include <memory>

#include "refdata/CircuitList.h"
#include "refdata/LocalRoles.h"
#include "schedule/DutyFixture.h"
#include "schedule/DutyPages.h"
#include "schedule/ScheduleSheet.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

// The tests reach the sheet's controls through these ids: the week list, the manual and automatic
// buttons, the exchange button, the exchange prompt and the conflict legend.
constexpr int kList = 1039, kManual = 1099, kAuto = 1100, kExchange = 1165, kPrompt = 1168, kConflict = 1148;

// Each test starts with a and b, two local brothers who may both chair and read, so the chairman
// and reader rotations have exactly these two candidates. The hospitality test adds hosts as its
// candidates.
struct DutyPages : ::testing::Test, DutyFixture {
    DutyPages() {
        a = local("Aapo", "Aho", role::chairman | role::reader);
        b = local("Bertil", "Berg", role::chairman | role::reader);
    }
    // The settings go into pageIndex, so the readers and hospitality tests set scheduleReaders or
    // scheduleHospitality before calling open. Each call replaces the sheet held in `sheet`.
    template <class Page> Page& open(SheetPage kind) {
        sheet = std::make_unique<CTabSchedule>(doc(), CTabSchedule::pageIndex(kind, doc().settings));
        f.host.open(*sheet);
        Page* page = sheet->pageAs<Page>(sheet->positionOf(kind));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Row r of the page's list is week(r), so setChairman(0, a) shows up in the list's first row.
    void setChairman(int row, int brother) {
        edit(week(row), [&](WeekRecord& w) { w.chairman = static_cast<std::uint16_t>(brother); });
    }
    // weekDateText takes the week index plus one, the same numbering addUnavailableWeek gets.
    // `style` picks the format the page uses at that spot.
    std::string date(int row, int style) { return doc().weekDateText(week(row) + 1, style); }
    // Each list item is the date, a tab and two spaces, followed by a marker with the holder's
    // name, an event title, or nothing.
    std::string rowText(CDutyPage& p, int r) { return p.control(kList).itemText(r); }
    int a = 0, b = 0;
    std::unique_ptr<CTabSchedule> sheet;
};

TEST_F(DutyPages, rowsShowHoldersMarkersAndClosedWeeks) {
    setChairman(0, a);
    setChairman(1, b);
    edit(week(1), [&](WeekRecord& w) { w.reader = static_cast<std::uint16_t>(b); }); // b also reads
    // a is unavailable in the week he chairs, which gives row 0 its star marker. b chairs and
    // reads the same week, which gives row 1 its hash marker.
    doc().addUnavailableWeek(a, week(0) + 1);
    edit(week(2), [](WeekRecord& w) { w.flags = weekflag::overseerVisit; });
    // A plain overseer visit closes the chairman's week and shows its title. With keepChairman the
    // week stays open and empty.
    edit(week(3), [](WeekRecord& w) { w.flags = weekflag::overseerVisit | weekflag::keepChairman; });
    CChair& p = open<CChair>(SheetPage::chairmen);
    EXPECT_EQ(rowText(p, 0), date(0, 26) + "\t  * Aapo Aho");
    EXPECT_EQ(rowText(p, 1), date(1, 26) + "\t  # Bertil Berg");
    EXPECT_EQ(rowText(p, 2), date(2, 26) + "\t  KV Vierailu");
    EXPECT_EQ(rowText(p, 3), date(3, 26) + "\t  ");
    // The selection starts at the first week still to be filled.
    EXPECT_EQ(p.selectedRow(), 3);
    // With the selection on row 3, both legends show their general texts. They name a brother only
    // once his row is selected.
    EXPECT_TRUE(p.control(1128).visible());
    EXPECT_EQ(p.control(1128).text(), "* = Sovittu puheenjohtaja ei käytettävissä !");
    EXPECT_TRUE(p.control(kConflict).visible());
    EXPECT_EQ(p.control(kConflict).text(), "# Ajoitus ei ole mahdollinen");
    // The unavailable holder's week: the legend names him, without stars.
    p.select(kList, 0);
    EXPECT_EQ(p.control(1128).text(), "Aapo Aho - Ei käytettävissä - " + date(0, 2));
    // The busy holder's week: the conflict text names both duties.
    p.select(kList, 1);
    EXPECT_EQ(p.control(kConflict).text(),
              "# Ajoitus ei ole mahdollinen  " + date(1, 8) + "\nBertil Berg\nLukija - Puheenjohtaja");
    // The exchange button names the holder of the selected week.
    EXPECT_EQ(p.control(kExchange).text(), "Vaihda Bertil Berg");
    // A closed week offers neither choice.
    p.select(kList, 2);
    // A closed week is settled, so there is nothing to fill, clear or exchange.
    EXPECT_FALSE(p.control(kAuto).visible());
    EXPECT_FALSE(p.control(kManual).visible());
    EXPECT_FALSE(p.control(kExchange).visible());
}

TEST_F(DutyPages, automaticChoiceFillsTheRangeItNamesAndMovesOn) {
    setChairman(1, b);
    CChair& p = open<CChair>(SheetPage::chairmen);
    EXPECT_EQ(p.selectedRow(), 0);
    p.select(kList, 4);
    // The range starts at row 2, the week after b's settled row 1, and ends at the selected row.
    // Row 0 lies before the settled week and is left for a later fill.
    EXPECT_EQ(p.control(kAuto).text(), "Automaattinen valinta " + date(2, 24) + " - " + date(4, 24));
    p.press(kAuto);
    // Rows 2-4 take turns after b's week; the selection moves to row 0.
    EXPECT_EQ(at(week(2)).chairman, a);
    EXPECT_EQ(at(week(3)).chairman, b);
    EXPECT_EQ(at(week(4)).chairman, a);
    EXPECT_EQ(p.selectedRow(), 0);
    // Row 0 is now the only week still to be filled, so the button names that single week.
    EXPECT_EQ(p.control(kAuto).text(), "Automaattinen valinta " + date(0, 24));
    p.press(kAuto);
    EXPECT_EQ(at(week(0)).chairman, a);
    // Rows 0-4 are all held now, so the selection moves on to row 5.
    EXPECT_EQ(p.selectedRow(), 5);
    // On a week with a holder the button clears the run from it on.
    p.select(kList, 3);
    // Rows 3-4 form the run because row 5 is empty. Row 2 is before the selected week, so it
    // stays.
    EXPECT_EQ(p.control(kAuto).text(), "Tyhjennä " + date(3, 24) + " - " + date(4, 24));
    p.press(kAuto);
    EXPECT_EQ(at(week(2)).chairman, a);
    EXPECT_EQ(at(week(3)).chairman, 0);
    EXPECT_EQ(at(week(4)).chairman, 0);
    // Row 3 is again the first week still to be filled.
    EXPECT_EQ(p.selectedRow(), 3);
}

TEST_F(DutyPages, theExchangeEndsOnlyOnTheUsersChoiceOfAWeekWithAHolder) {
    setChairman(2, a);
    setChairman(5, b);
    CChair& p = open<CChair>(SheetPage::chairmen);
    p.select(kList, 2);
    // Pressing exchange on a held week remembers that week in swapWeek. It also shows the prompt,
    // turns the button into a cancel and hides the automatic choice until the exchange ends.
    p.press(kExchange);
    EXPECT_EQ(p.swapWeek(), week(2));
    EXPECT_TRUE(p.control(kPrompt).visible());
    EXPECT_EQ(p.control(kPrompt).text(), "valitse puheenjohtaja ja vaihda \nAapo Aho\nor");
    EXPECT_EQ(p.control(kExchange).text(), "Peruuta vaihto");
    EXPECT_FALSE(p.control(kAuto).visible());
    // A rebuild asked by another page selects a week itself: no exchange.
    p.refreshFromSheet();
    EXPECT_EQ(p.swapWeek(), week(2));
    // A week without a holder, or the exchange week itself, leaves it pending.
    p.select(kList, 3);
    p.select(kList, 2);
    EXPECT_EQ(p.swapWeek(), week(2));
    // Row 5 has a holder and is not the exchange week, so a and b trade weeks and the exchange
    // ends.
    p.select(kList, 5);
    EXPECT_EQ(p.swapWeek(), CDutyPage::kNoExchange);
    EXPECT_EQ(at(week(2)).chairman, b);
    EXPECT_EQ(at(week(5)).chairman, a);
    // "Peruuta vaihto" ends an exchange without a change.
    p.select(kList, 2);
    p.press(kExchange);
    // The second press hits the button that now cancels, so nothing is swapped.
    p.press(kExchange);
    EXPECT_EQ(p.swapWeek(), CDutyPage::kNoExchange);
    EXPECT_TRUE(p.control(kAuto).visible());
}

TEST_F(DutyPages, manualChoiceThroughTheRolesDialog) {
    // The readers page is opened only after the setting is on, because open passes the settings to
    // pageIndex.
    doc().settings.scheduleReaders = 1;
    CReader& p = open<CReader>(SheetPage::readers);
    EXPECT_EQ(p.control(kManual).text(), "Manuaalinen valinta");
    p.select(kList, 3);
    // The handler answers the next roles dialog that opens: it selects an item and confirms with
    // OK.
    f.host.onChild<CLocalRoles>([&](CLocalRoles& roles) {
        EXPECT_EQ(roles.caption(), "Lukijat");
        roles.select(188, 1); // Bertil Berg
        roles.press(IDOK);
    });
    p.press(kManual);
    EXPECT_EQ(at(week(3)).reader, b);
    // Row 3 is filled now, so the selection goes back to row 0, which is still empty.
    EXPECT_EQ(p.selectedRow(), 0); // on to the first week still to be filled
    // Cancel changes nothing.
    p.doubleClick(kList, 3);
    EXPECT_EQ(at(week(3)).reader, b);
}

TEST_F(DutyPages, readersAreClosedByEveryOverseerVisit) {
    doc().settings.scheduleReaders = 1;
    edit(week(0), [](WeekRecord& w) {
        // An overseer visit closes the readers even with keepReader, so row 0 shows the title and
        // gets no reader.
        w.flags = weekflag::overseerVisit | weekflag::keepChairman | weekflag::keepHospitality | weekflag::keepReader;
    });
    // Other events honour keepReader, so row 1 stays open and empty and becomes the first row to
    // fill.
    edit(week(1), [](WeekRecord& w) { w.flags = weekflag::otherEvent | weekflag::keepReader; });
    CReader& p = open<CReader>(SheetPage::readers);
    EXPECT_EQ(rowText(p, 0), date(0, 26) + "\t  KV Vierailu");
    EXPECT_EQ(rowText(p, 1), date(1, 26) + "\t  ");
    EXPECT_EQ(p.selectedRow(), 1);
    // Row 0 is closed and so settled, so the fill starts and ends at row 1. a has never served and
    // comes first.
    p.press(kAuto);
    EXPECT_EQ(at(week(1)).reader, a);
    EXPECT_EQ(at(week(0)).reader, 0);
}

TEST_F(DutyPages, hospitalityRotatesHostsAndTakesAnyHostManually) {
    doc().settings.scheduleHospitality = 1;
    int hidden = host("~Aholat");
    int berg = host("Berg");
    int carlsson = host("Carlsson");
    edit(week(0), [](WeekRecord& w) { w.flags = weekflag::convention; });
    CHosp& p = open<CHosp>(SheetPage::hospitality);
    // Hospitality has no exchange button.
    EXPECT_FALSE(p.hasControl(kExchange));
    EXPECT_EQ(rowText(p, 0), date(0, 26) + "\t  Konventti");
    p.select(kList, 3);
    // The convention in row 0 settles it, so rows 1-3 are filled. ~Aholat is never proposed, so
    // Berg and Carlsson alternate.
    p.press(kAuto);
    EXPECT_EQ(at(week(1)).hospitality, berg);
    EXPECT_EQ(at(week(2)).hospitality, carlsson);
    EXPECT_EQ(at(week(3)).hospitality, berg);
    p.select(kList, 2);
    f.host.onChild<CCircuitList>([&](CCircuitList& hosts) {
        // The hosts dialog opens on the current holder. Its list row is the host's findHost
        // position minus one.
        EXPECT_EQ(hosts.control(1024).selectedRow(), static_cast<int>(doc().findHost(carlsson)) - 1);
        hosts.select(1024, static_cast<int>(doc().findHost(hidden)) - 1);
        hosts.press(IDOK);
    });
    p.press(kManual);
    // A manual choice may take the tilde host, and the row shows the name without the tilde.
    EXPECT_EQ(at(week(2)).hospitality, hidden);
    EXPECT_EQ(rowText(p, 2), date(2, 26) + "\t  Aholat");
}

} // namespace
} // namespace orvek
