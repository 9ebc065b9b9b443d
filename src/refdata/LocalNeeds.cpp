#include "refdata/LocalNeeds.h"

#include <algorithm>
#include <cstdio>

#include "reports/LocalNeedsReport.h"
#include "resources/StringTable.h"
#include "schedule/TalkPicker.h"
#include "store/Document.h"

namespace orvek {

namespace {
constexpr int kList = 1070, kTitle = 244, kAdd = 4, kRemove = 3, kPrint = 5;
constexpr int kHigh = 1072, kMedium = 1073, kLow = 1074;
constexpr int kFirstLetter = 1068; // "T", "K", "A" for priorities 1, 2, 3
constexpr const char* kNoWeek = "    -";

int radioOf(int priority) { return priority == 1 ? kHigh : priority == 3 ? kLow : kMedium; }
} // namespace

std::string localNeedLastGiven(const COvDoc& doc, int talk) {
    const int w = doc.lastWeekOfTalk(talk, doc.firstShownWeek + 26);
    return w != 0 ? doc.weekDateText(w, 26) : kNoWeek;
}

std::vector<LocalNeed> localNeedRows(const COvDoc& doc, const WishList& list, bool withDates) {
    std::vector<LocalNeed> rows;
    for (int t = 1; t <= kHighestLocalNeed; ++t) {
        if (!list.wanted.has(t)) continue;
        LocalNeed row{t, list.priority(t), {}};
        if (withDates) row.lastGiven = localNeedLastGiven(doc, t);
        rows.push_back(std::move(row));
    }
    return rows;
}

CLocalNeeds::CLocalNeeds(COvDoc& doc, const ReportFonts& fonts, int screenDpiX, int screenDpiY)
    : Dialog(156), doc_(doc), fonts_(fonts), screenDpiX_(screenDpiX), screenDpiY_(screenDpiY) {}

int CLocalNeeds::selectedTalk() const {
    const Control& list = control(kList);
    const int row = list.selectedRow();
    return row >= 0 && row < list.count() ? static_cast<int>(list.itemData(row)) : 0;
}

void CLocalNeeds::onInit() {
    list_ = doc_.wishList;
    remembered_ = 0;
    fill(0);
    setFocus(kList);
}

// Refills the list from the copy and selects the row of `keepTalk` when it
// is listed, else the remembered row (the last one when the list got shorter).
void CLocalNeeds::fill(int keepTalk) {
    Control& list = control(kList);
    list.clear();
    int keepRow = -1;
    for (const LocalNeed& n : localNeedRows(doc_, list_)) {
        char number[8];
        std::snprintf(number, sizeof number, "%3d", n.talk);
        const std::string letter(stringText(kFirstLetter + n.priority - 1));
        const int row = list.addItem(std::string(number) + "\t" + letter + "\t" + n.lastGiven, n.talk);
        if (n.talk == keepTalk) keepRow = row;
    }
    // An empty list hides "Poista" until the dialog is opened again.
    if (list.count() == 0) show(kRemove, false);
    if (keepRow < 0 && list.count() > 0) keepRow = std::min(remembered_, list.count() - 1);
    list.setSelectedRow(keepRow);
    if (keepRow >= 0) remembered_ = keepRow;
    showSelection();
}

// The title of the selected talk and the radio button of its priority; with
// no row selected, neither.
void CLocalNeeds::showSelection() {
    const int t = selectedTalk();
    setText(kTitle, t ? doc_.talkText(t, false, false) : std::string());
    for (int id : {kHigh, kMedium, kLow}) setChecked(id, t != 0 && id == radioOf(list_.priority(t)));
}

void CLocalNeeds::onSelectionChange(int id) {
    if (id != kList) return;
    const int row = control(kList).selectedRow();
    if (row >= 0) remembered_ = row;
    showSelection();
}

void CLocalNeeds::onCommand(int id) {
    switch (id) {
    case kHigh:
        setPriority(1);
        break;
    case kMedium:
        setPriority(2);
        break;
    case kLow:
        setPriority(3);
        break;
    case kAdd:
        addTalks();
        break;
    case kRemove:
        removeTalk();
        break;
    case kPrint:
        print();
        break;
    default:
        Dialog::onCommand(id);
    }
}

// A radio button sets the selected talk's priority bits. With no row
// selected there is no talk to change: the buttons go back to unchecked.
void CLocalNeeds::setPriority(int priority) {
    const int t = selectedTalk();
    if (t == 0) {
        showSelection();
        return;
    }
    list_.priorityOne.set(t, priority == 1);
    list_.priorityThree.set(t, priority == 3);
    fill(t);
}

// The talk picker edits the wanted set; talks dropped there keep their
// priority bits, which count again if the talk is wanted again.
void CLocalNeeds::addTalks() {
    TalkPickerOptions o;
    o.caption = caption();
    o.singleChoice = false;
    o.hideLocalNeedsBox = true;
    o.set = list_.wanted;
    CTalkPicker picker(doc_, o);
    if (runChild(picker) != IDOK) return;
    list_.wanted = picker.set();
    fill(selectedTalk());
}

void CLocalNeeds::removeTalk() {
    const int t = selectedTalk();
    if (t == 0) return;
    list_.wanted.set(t, false);
    list_.priorityOne.set(t, false);
    list_.priorityThree.set(t, false);
    fill(0);
}

// The copy as it stands, saved or not; the dialog stays open.
void CLocalNeeds::print() { printLocalNeeds(host(), doc_, fonts_, screenDpiX_, screenDpiY_, list_, caption()); }

// The copy becomes the document's list and is written; a failed write is
// reported by the document and the list stays in memory.
void CLocalNeeds::onOK() {
    doc_.wishList = list_;
    doc_.saveWishList();
    endDialog(IDOK);
}

} // namespace orvek
