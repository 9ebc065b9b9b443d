#include "schedule/EventsPage.h"

#include "schedule/EventDlg.h"
#include "schedule/EventWeeks.h"
#include "store/Document.h"

namespace orvek {

namespace {
constexpr int kList = 1028, kAdd = 4, kEdit = 5, kDelete = 3;
} // namespace

CCovisit::CCovisit(CTabSchedule& sheet) : SchedulePage(173, sheet) {}

void CCovisit::onInit() {
    fill(-1);
    setFocus(kList);
}

void CCovisit::refreshFromSheet() {
    const int row = control(kList).selectedRow();
    fill(row >= 0 ? static_cast<int>(control(kList).itemData(row)) : -1);
}

void CCovisit::fill(int selectWeek) {
    Control& list = control(kList);
    list.clear();
    int select = -1;
    for (const SpecialEventRecord& e : doc_.specialEvents) {
        int row = list.addItem(doc_.weekDateText(e.weekIndex + 1, 10) + "\t" + e.title, e.weekIndex);
        if (e.weekIndex == selectWeek) select = row;
    }
    list.setSelectedRow(select);
    updateButtons();
}

// "Muokkaa" and "Poista" act on the selected row only: without one they are
// hidden, so that no row outside the table is ever touched.
void CCovisit::updateButtons() {
    const bool selected = control(kList).selectedRow() >= 0;
    show(kEdit, selected);
    show(kDelete, selected);
}

void CCovisit::onSelectionChange(int id) {
    if (id == kList) updateButtons();
}

void CCovisit::onDoubleClick(int id) {
    if (id == kList) edit(false);
}

void CCovisit::onCommand(int id) {
    switch (id) {
    case kAdd:
        edit(true);
        break;
    case kEdit:
        edit(false);
        break;
    case kDelete:
        erase();
        break;
    default:
        SchedulePage::onCommand(id);
    }
}

void CCovisit::edit(bool isNew) {
    SpecialEventRecord event;
    if (!isNew) {
        const int row = control(kList).selectedRow();
        if (row < 0 || static_cast<std::size_t>(row) >= doc_.specialEvents.size()) return;
        event = doc_.specialEvents[static_cast<std::size_t>(row)];
    }
    CEventDlg dlg(doc_, event, isNew);
    if (runChild(dlg) != IDOK) return;
    // An edit that moved the event to another week stores it there; the
    // event of the week it had stays.
    if (!storeSpecialEvent(doc_, dlg.event())) return;
    changed(dlg.event().weekIndex);
}

void CCovisit::erase() {
    const int row = control(kList).selectedRow();
    if (row < 0 || !deleteSpecialEvent(doc_, static_cast<std::size_t>(row))) return;
    changed(-1);
}

void CCovisit::changed(int selectWeek) {
    sheet_.setModified(true);
    sheet_.refreshPages(this);
    fill(selectWeek);
    setFocus(kList);
}

} // namespace orvek
