// The special-events page: the list, adding, editing and deleting through
// the event dialog, Apply and the other pages following.

#include <gtest/gtest.h>

#include <memory>

#include "schedule/DutyFixture.h"
#include "schedule/DutyPages.h"
#include "schedule/EventDlg.h"
#include "schedule/ScheduleSheet.h"
#include "schedule/EventWeeks.h"
#include "schedule/EventsPage.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

constexpr int kList = 1028, kAdd = 4, kEdit = 5, kDelete = 3;

struct SpecialEventsPage : ::testing::Test, DutyFixture {
    CCovisit& open() {
        sheet = std::make_unique<CTabSchedule>(doc(), CTabSchedule::pageIndex(SheetPage::chairmen, doc().settings));
        f.host.open(*sheet);
        sheet->setActivePage(sheet->positionOf(SheetPage::specialEvents));
        return *sheet->pageAs<CCovisit>(sheet->positionOf(SheetPage::specialEvents));
    }
    // Queues the event dialog's answer: a week index, a type, a title.
    void answerDialog(int weekIndex, EventType type, const std::string& title = {}) {
        f.host.onChild<CEventDlg>([=](CEventDlg& d) {
            d.select(1037, d.entryOfWeek(weekIndex));
            if (eventTypeOf(d.event().flags) != type) d.press(CEventDlg::radioOf(type));
            if (!title.empty()) d.type(244, title);
            d.press(IDOK);
        });
    }
    std::string row(int weekIndex, const std::string& title) {
        return doc().weekDateText(weekIndex + 1, 10) + "\t" + title;
    }
    std::unique_ptr<CTabSchedule> sheet;
};

TEST_F(SpecialEventsPage, addingStoresTheEventEnablesApplyAndRefreshesThePages) {
    const int x = doc().currentWeek + 2;
    storeSpecialEvent(doc(), [&] {
        SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(x + 5);
        chooseEventType(e, EventType::overseerVisit);
        return e;
    }());
    CCovisit& page = open();
    CChair& chairmen = *sheet->pageAs<CChair>(sheet->positionOf(SheetPage::chairmen));
    EXPECT_EQ(page.control(kList).texts(), (std::vector<std::string>{row(x + 5, "KV Vierailu")}));
    EXPECT_FALSE(page.control(kEdit).visible());
    EXPECT_FALSE(sheet->control(PropertySheet::kApply).enabled());

    answerDialog(x, EventType::convention, "Aluekonventti");
    page.press(kAdd);
    EXPECT_EQ(page.control(kList).texts(),
              (std::vector<std::string>{row(x, "Aluekonventti"), row(x + 5, "KV Vierailu")}));
    EXPECT_EQ(page.control(kList).selectedRow(), 0);
    EXPECT_TRUE(page.control(kEdit).visible());
    EXPECT_TRUE(sheet->control(PropertySheet::kApply).enabled());
    EXPECT_EQ(at(x).flags, weekflag::inUse | weekflag::convention);
    // The chairmen page lists the convention now.
    const int chairRow = x - (doc().firstShownWeek - 1);
    EXPECT_EQ(chairmen.control(1039).itemText(chairRow), doc().weekDateText(x + 1, 26) + "\t  Konventti");

    // Apply writes both files and leaves the sheet open.
    sheet->press(PropertySheet::kApply);
    EXPECT_FALSE(sheet->ended());
    f.start();
    EXPECT_EQ(doc().specialEvents.size(), 2u);
    EXPECT_EQ(at(x).flags, weekflag::inUse | weekflag::convention);
}

TEST_F(SpecialEventsPage, editingIntoAnotherWeekKeepsTheOldEventAndDeletingLeavesNoSelection) {
    const int x = doc().currentWeek + 3;
    CCovisit& page = open();
    answerDialog(x, EventType::other, "Muistonvietto");
    page.press(kAdd);
    // Edit: the dialog opens on the selected event; moved to a later week.
    answerDialog(x + 2, EventType::other);
    page.press(kEdit);
    EXPECT_EQ(page.control(kList).texts(),
              (std::vector<std::string>{row(x, "Muistonvietto"), row(x + 2, "Muistonvietto")}));
    EXPECT_EQ(page.control(kList).selectedRow(), 1);
    // Delete the selected one: the week keeps inUse, the list no selection.
    page.press(kDelete);
    EXPECT_EQ(page.control(kList).texts(), (std::vector<std::string>{row(x, "Muistonvietto")}));
    EXPECT_EQ(page.control(kList).selectedRow(), -1);
    EXPECT_FALSE(page.control(kEdit).visible());
    EXPECT_FALSE(page.control(kDelete).visible());
    EXPECT_EQ(at(x + 2).flags, weekflag::inUse);
    // A cancelled dialog changes nothing.
    page.doubleClick(kList, 0);
    EXPECT_EQ(doc().specialEvents.size(), 1u);
    EXPECT_EQ(f.host.dialogsShown().back().result, IDCANCEL);
}

} // namespace
} // namespace orvek
