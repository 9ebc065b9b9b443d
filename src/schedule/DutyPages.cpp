/*
 * Implements the chairman, reader and hospitality pages of the schedule sheet on top of
 * WeekListPage and the Duties operations. autoOrClear, manualChoice and a completed exchange
 * change the document, and then each calls rebuild. rebuild refills the week list, moves the
 * selection to the first week to fill and calls updateControls. updateControls re-derives the
 * buttons, prompt and labels from selectedWeek, swapWeek_ and markers_. swapWeek_ holds the first
 * week of a pending exchange, or kNoExchange when there is none.
 */
#include "schedule/DutyPages.h"

#include <algorithm>

#include "refdata/CircuitList.h"
#include "refdata/LocalRoles.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

// Control ids of the duty page template. updateControls picks whichever legend matches the page's
// duty.
constexpr int kList = 1039, kManual = 1099, kAuto = 1100, kExchange = 1165, kPrompt = 1168, kConflict = 1148;
constexpr int kChairmanLegend = 1128, kReaderLegend = 1130;

std::string word(int id) { return std::string(stringText(id)); }

} // namespace

CDutyPage::CDutyPage(CTabSchedule& sheet, Duty duty, int templateId) : WeekListPage(templateId, sheet, kList), duty_(duty) {}

// Only weeks stored in the window can be edited; rowText shows outsideWindowNote for the others.
bool CDutyPage::editable(int weekIndex) const { return doc_.inWindow(weekIndex); }
int CDutyPage::holderOf(int weekIndex) const { return dutyHolder(doc_.weekRecord(weekIndex), duty_); }
std::string CDutyPage::holderName(int weekIndex) const { return dutyHolderName(doc_, duty_, holderOf(weekIndex)); }

bool CDutyPage::open(int weekIndex) const {
    return editable(weekIndex) && !weekClosedFor(doc_.weekRecord(weekIndex).flags, duty_);
}

// ---- the week list ----

std::string CDutyPage::rowText(int x) {
    // Each row is the week's date text, a tab and the holder, so the list's tab stop lines the
    // holder up under its column title.
    std::string t = doc_.weekDateText(x + 1, 26) + "\t  ";
    if (!editable(x)) return t + outsideWindowNote();
    const WeekRecord w = doc_.weekRecord(x);
    if (weekClosedFor(w.flags, duty_)) return t + weekEventLabel(w.flags);
    const int holder = dutyHolder(w, duty_);
    // markers_ is passed to weekMarker for every row. rebuild resets it beforehand and reads
    // anyConflict afterwards.
    if (markers()) t += weekMarker(doc_, holder, x, dutyAssignmentType(duty_), markers_);
    return t + dutyHolderName(doc_, duty_, holder);
}

// After every rebuild the selection moves to the first week still to be
// filled. Selecting it is no choice of the user's: a pending exchange stays
// pending.
void CDutyPage::rebuild(bool notify) {
    // The reset makes anyConflict and anyUnavailable reflect only the rows built now.
    markers_ = {};
    selectedRow_ = firstRowToFill(doc_, duty_, firstListed_, kWeekRows);
    fillWeekList(kList, firstListed_, selectedRow_, [this](int x) { return rowText(x); });
    updateControls();
    if (markers()) noteConflictState(markers_.anyConflict, lastConflict_, notify);
}

void CDutyPage::onInit() {
    // Only the chairman and reader pages set a legend text.
    if (duty_ == Duty::chairman) setText(kChairmanLegend, word(sid::chairmanLegend));
    if (duty_ == Duty::reader) setText(kReaderLegend, word(sid::readerLegend));
    firstListed_ = doc_.firstShownWeek - 1;
    rebuild(true);
    setFocus(kList);
}

// ---- selection and the exchange ----

void CDutyPage::onSelectionChange(int id) {
    if (id == kList) weekSelected();
}

void CDutyPage::weekSelected() {
    const int row = control(kList).selectedRow();
    // A negative row means nothing is selected, and the previous selectedRow_ is kept.
    if (row < 0) return;
    selectedRow_ = row;
    const int week = selectedWeek();
    // The user chose the second week of an exchange: one with a holder
    // (choosing the exchange week itself keeps the exchange pending).
    if (swapWeek_ != kNoExchange && week != swapWeek_ && editable(week) && holderOf(week) != 0) {
        exchangeDutyHolders(doc_, duty_, swapWeek_, week);
        swapWeek_ = kNoExchange;
        rebuild(true);
        return;
    }
    updateControls();
}

void CDutyPage::toggleExchange() {
    const int week = selectedWeek();
    // Pressing the button while an exchange is pending cancels it. Otherwise it starts one only on
    // an editable week that has a holder.
    swapWeek_ = swapWeek_ != kNoExchange || !editable(week) || holderOf(week) == 0 ? kNoExchange : week;
    updateControls();
}

// ---- the controls ----

// "Tyhjennä" and the run it clears, or "Automaattinen valinta" and the
// range it fills.
std::string CDutyPage::autoButtonText() const {
    const int s = selectedWeek();
    const std::string date = doc_.weekDateText(s + 1, 24);
    if (holderOf(s) != 0) {
        const int end = holderRunEnd(doc_, duty_, s);
        // Example: a three-week run from s shows the clear text, the date of s, " - " and the date
        // of s + 2. A one-week run shows only the date of s.
        return word(sid::clearButton) + date + (end > s ? " - " + doc_.weekDateText(end + 1, 24) : std::string());
    }
    const int start = fillRangeStart(doc_, duty_, s);
    // A start earlier than s puts the range's first date before the date of s.
    return word(sid::autoChoiceButton) + (start < s ? doc_.weekDateText(start + 1, 24) + " - " : std::string()) + date;
}

std::string CDutyPage::legendText() const {
    const int s = selectedWeek();
    const int holder = holderOf(s);
    // An available holder leaves the fixed legend; otherwise the text names the holder and the
    // week, with each '*' turned into '-'.
    if (doc_.isAvailable(holder, s + 1)) return word(duty_ == Duty::chairman ? sid::chairmanLegend : sid::readerLegend);
    std::string text = holderName(s) + " " + substitute(word(sid::unavailableInWeek), doc_.weekDateText(s + 1, 2));
    std::replace(text.begin(), text.end(), '*', '-');
    return text;
}

std::string CDutyPage::conflictText() const {
    const int s = selectedWeek();
    std::string text = word(sid::scheduleConflict);
    const int k = doc_.assignmentInWeek(holderOf(s), s, dutyAssignmentType(duty_));
    // With no other assignment in the week, only the heading is returned.
    if (k == kNoAssignment) return text;
    // sid::firstAssignmentName + k takes the string of assignment type k, so those string ids run
    // in the order of the type numbers.
    return text + "  " + doc_.weekDateText(s + 1, 8) + "\n" + holderName(s) + "\n" +
           word(sid::firstAssignmentName + k) + " - " +
           word(duty_ == Duty::chairman ? sid::chairmanWord : sid::readerWord);
}

void CDutyPage::updateControls() {
    const int s = selectedWeek();
    const bool exchanging = swapWeek_ != kNoExchange;
    const bool hasHolder = editable(s) && holderOf(s) != 0;

    setText(kAuto, autoButtonText());
    // Both buttons hide during an exchange and on closed or out-of-window weeks.
    show(kAuto, !exchanging && open(s));
    show(kManual, !exchanging && open(s));
    // Pages without markers stop here, and their exchange, prompt, legend and conflict controls
    // keep the hidden style of the template.
    if (!markers()) return;

    show(kExchange, exchanging || hasHolder);
    setText(kExchange, exchanging ? word(sid::cancelExchange) : substitute(word(sid::exchangeHolder), holderName(s)));
    const int prompt = duty_ == Duty::chairman ? sid::chairmanExchangePrompt : sid::readerExchangePrompt;
    setText(kPrompt, exchanging ? substitute(word(prompt), holderName(swapWeek_)) : std::string());
    show(kPrompt, exchanging);

    const int legend = duty_ == Duty::chairman ? kChairmanLegend : kReaderLegend;
    show(legend, markers_.anyUnavailable);
    setText(legend, legendText());
    show(kConflict, markers_.anyConflict);
    setText(kConflict, conflictText());
}

// ---- the actions ----

void CDutyPage::onCommand(int id) {
    switch (id) {
    case kAuto:
        autoOrClear();
        break;
    case kManual:
        manualChoice();
        break;
    case kExchange:
        // The exchange command is acted on only on pages with markers, matching the controls that
        // updateControls shows.
        if (markers()) toggleExchange();
        break;
    default:
        SchedulePage::onCommand(id);
    }
}

void CDutyPage::onDoubleClick(int id) {
    // A double-click opens the manual choice only when no exchange is pending, because a selection
    // during an exchange picks its second week.
    if (id == kList && swapWeek_ == kNoExchange) manualChoice();
}

void CDutyPage::autoOrClear() {
    const int s = selectedWeek();
    // Closed or out-of-window weeks do nothing, as the button is hidden for them.
    if (!open(s)) return;
    if (holderOf(s) != 0)
        clearRun(doc_, duty_, s);
    else
        autoFill(doc_, duty_, s);
    rebuild(true);
    setFocus(kList);
}

void CDutyPage::manualChoice() {
    const int s = selectedWeek();
    if (!open(s)) return;
    const int current = holderOf(s);
    int chosen = 0;
    if (duty_ == Duty::hospitality) {
        const std::size_t row = doc_.findHost(current);
        CCircuitList picker(doc_, true, row ? static_cast<int>(row) : -1);
        if (runChild(picker) != IDOK) return;
        chosen = picker.chosenKey();
    } else {
        CLocalRoles roles(doc_, duty_ == Duty::chairman ? 2 : 4, current, s);
        if (runChild(roles) != IDOK) return;
        chosen = roles.chosenBrother();
    }
    // A choice of 0 leaves the week as it was, but the page is rebuilt either way.
    if (chosen != 0) {
        WeekRecord w = doc_.weekRecord(s);
        setDutyHolder(w, duty_, chosen);
        doc_.putWeek(w, s);
    }
    rebuild(true);
    setFocus(kList);
}

} // namespace orvek
