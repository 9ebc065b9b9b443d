/*
 * Builds the schedule sheet from the kPages table, keeping only the pages that the settings allow
 * and that have a maker. It also provides the week-list plumbing its pages share. Pages change the
 * document's weeks table in memory. A page that changes what the others show calls refreshPages,
 * which rebuilds every other page shown so far. OK and Apply run each page's onApply and then save
 * the weeks and special events under one SaveOperation; Cancel reloads both from disk.
 */
#include "schedule/ScheduleSheet.h"

#include <algorithm>
#include <array>
#include <memory>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/DutyPages.h"
#include "schedule/LocalTalksPage.h"
#include "schedule/OutgoingPage.h"
#include "schedule/EventsPage.h"
#include "schedule/SummaryPage.h"
#include "schedule/WeekRows.h"
#include "shell/Commands.h"
#include "store/Document.h"

namespace orvek {

namespace {

using PageMaker = std::unique_ptr<PropertyPage> (*)(CTabSchedule&);

// A plain function template, so its address fits PageMaker and the page table can stay constexpr.
template <class P> std::unique_ptr<PropertyPage> make(CTabSchedule& sheet) { return std::make_unique<P>(sheet); }

struct PageEntry {
    SheetPage kind;
    int templateId;
    PageMaker maker; // nullptr: not built yet, the page and its command stay away
};

// The sheet's pages in their order. A page is added by giving its maker.
constexpr std::array<PageEntry, 7> kPages = {{
    {SheetPage::summary, 149, make<CTDlg>},
    {SheetPage::localTalks, 158, make<CTabPage>},
    {SheetPage::chairmen, 165, make<CChair>},
    {SheetPage::hospitality, 167, make<CHosp>},
    {SheetPage::readers, 168, make<CReader>},
    {SheetPage::outgoing, 161, make<CSched>},
    {SheetPage::specialEvents, 173, make<CCovisit>},
}};

const PageEntry& entryOf(SheetPage page) {
    // The result is dereferenced unchecked; each of the seven SheetPage enumerators has exactly
    // one entry in kPages.
    return *std::find_if(kPages.begin(), kPages.end(), [page](const PageEntry& e) { return e.kind == page; });
}

} // namespace

SchedulePage::SchedulePage(int templateId, CTabSchedule& sheet)
    : PropertyPage(templateId), sheet_(sheet), doc_(sheet.document()) {}

void SchedulePage::fillWeekList(int listId, int firstListed, int selectedRow,
                                const std::function<std::string(int)>& rowText) {
    Control& list = control(listId);
    // The scroll position is read before clear and restored after the selection is set, so
    // refilling the list keeps the same rows in view.
    const int top = list.topRow();
    list.clear();
    // Always kWeekRows rows, each with its week index as item data.
    for (int r = 0; r < kWeekRows; ++r) list.addItem(rowText(firstListed + r), firstListed + r);
    list.setSelectedRow(selectedRow);
    list.setTopRow(top);
}

WeekListPage::WeekListPage(int templateId, CTabSchedule& sheet, int listId)
    : SchedulePage(templateId, sheet), listId_(listId) {}

void WeekListPage::startList() {
    // Week indexes are zero-based: a firstShownWeek of 10 lists from index 9.
    firstListed_ = doc_.firstShownWeek - 1;
    selectedRow_ = initialRow();
    rebuild(true);
    setFocus(listId_);
}

void WeekListPage::refreshFromSheet() {
    firstListed_ = doc_.firstShownWeek - 1;
    // No notification here, so a page refreshed by another page never calls refreshPages itself.
    rebuild(false);
}

void WeekListPage::showWeekRow(int row) {
    if (row < 0 || row >= kWeekRows) return;
    control(listId_).setSelectedRow(row);
    weekSelected();
}

void SchedulePage::noteConflictState(bool anyConflict, bool& lastConflict, bool notify) {
    // Other pages are notified only when the list's conflict state flips, not on every rebuild.
    if (anyConflict == lastConflict) return;
    lastConflict = anyConflict;
    if (notify) sheet_.refreshPages(this);
}

std::vector<SheetPage> CTabSchedule::pageOrder(const Settings& s) {
    std::vector<SheetPage> out;
    for (const PageEntry& e : kPages) {
        // Pages without a maker stay in this order, so an index from pageIndex can differ from a
        // sheet position.
        if (e.kind == SheetPage::hospitality && !s.scheduleHospitality) continue;
        if (e.kind == SheetPage::readers && !s.scheduleReaders) continue;
        out.push_back(e.kind);
    }
    return out;
}

int CTabSchedule::pageIndex(SheetPage page, const Settings& s) {
    const auto order = pageOrder(s);
    auto it = std::find(order.begin(), order.end(), page);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

bool CTabSchedule::isBuilt(SheetPage page) { return entryOf(page).maker != nullptr; }

CTabSchedule::CTabSchedule(COvDoc& doc, int startPage, CommandSender send)
    : PropertySheet(sid::scheduleSheetCaption), doc_(doc), send_(std::move(send)) {
    setCaption(std::string(stringText(sid::scheduleSheetCaption)));
    // Each time the sheet opens, the lists start again at the current week.
    doc_.firstShownWeek = doc_.currentWeek;
    const auto order = pageOrder(doc_.settings);
    int start = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PageEntry& e = entryOf(order[i]);
        if (!e.maker) continue;
        // startPage counts positions in the full order, while the sheet's position is taken from
        // pageCount before the page is added. If an earlier entry had no maker, startPage 5 would
        // select sheet position 4. A startPage that names an unbuilt page leaves the sheet on
        // position 0.
        if (static_cast<int>(i) == startPage) start = pageCount();
        kinds_.push_back(e.kind);
        // The page object comes from the factory given to addPage, which calls the maker with this
        // sheet.
        addPage(e.templateId, [this, maker = e.maker] { return maker(*this); });
    }
    if (pageCount() > 0) setActivePage(start);
}

int CTabSchedule::positionOf(SheetPage page) const {
    auto it = std::find(kinds_.begin(), kinds_.end(), page);
    return it == kinds_.end() ? -1 : static_cast<int>(it - kinds_.begin());
}

void CTabSchedule::onInit() {
    setText(IDCANCEL, std::string(stringText(sid::cancelWord)));
    setText(kEditButton, std::string(stringText(sid::editWord)));
    PropertySheet::onInit();
}

void CTabSchedule::refreshPages(const SchedulePage* from) {
    // Only pages made so far take part; the requesting page is skipped, and pages that are not
    // SchedulePages are passed over.
    for (PropertyPage* p : shownPages())
        if (p != from)
            if (auto* page = dynamic_cast<SchedulePage*>(p)) page->refreshFromSheet();
}

void CTabSchedule::showWeekRow(SheetPage page, int row) {
    const int position = positionOf(page);
    if (position < 0) return;
    setActivePage(position);
    if (auto* p = dynamic_cast<SchedulePage*>(this->page(position))) p->showWeekRow(row);
}

// OK and Apply: the pages put what they edit into the weeks table, then
// both files are written. A failed write has shown its message; the sheet
// then stays open so that nothing typed is lost and the user may try again.
bool CTabSchedule::store() {
    // Each shown page first writes its edits into the weeks table. After that, the table holds
    // everything that is to be saved.
    for (PropertyPage* p : shownPages()) p->onApply();
    COvDoc::SaveOperation operation(doc_, {datafile::history, datafile::special});
    // The two saves are separate statements, so the special events are written even when the weeks
    // fail.
    const bool weeks = doc_.saveWeeks();
    const bool events = doc_.saveSpecialEvents();
    return weeks && events;
}

void CTabSchedule::onCommand(int id) {
    switch (id) {
    case IDOK:
        if (store()) endDialog(IDOK);
        else if (doc_.reloadPending()) cancel();
        break;
    case kApply:
        // Apply keeps the sheet open and clears the modified state only when both saves succeeded.
        if (store()) setModified(false);
        else if (doc_.reloadPending()) cancel();
        break;
    case IDCANCEL:
        cancel();
        break;
    case kEditButton:
        editPopup();
        break;
    default:
        break;
    }
}

// Cancel, and a save the user turned into a reload from disk: whatever pages
// were shown, the stored weeks and special events come back.
void CTabSchedule::cancel() {
    doc_.reloadWeeksAndEvents();
    endDialog(IDCANCEL);
}

// The close box only asks for OK or Cancel; it does not end the dialog.
void CTabSchedule::onClose() { showMessage(std::string(stringText(sid::chooseOkOrCancel))); }

// "Muokkaa": the congregation or brothers list of the main window; the
// pages then show what was changed there.
void CTabSchedule::editPopup() {
    const std::vector<MenuItem> items = {
        {cmd::congregations, std::string(stringText(sid::congregationsWord)), send_ != nullptr},
        {cmd::brothers, std::string(stringText(sid::brothersWord)), send_ != nullptr},
    };
    const int chosen = host().popupMenu(items, {}, this);
    // 0 means the menu was dismissed. Both items are disabled when there is no sender.
    if (chosen == 0 || !send_) return;
    send_(chosen);
    // nullptr excludes no page, so every page shown so far rebuilds with what the main window
    // changed.
    refreshPages(nullptr);
}

} // namespace orvek
