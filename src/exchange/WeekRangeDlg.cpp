/*
 * Fills the week-range dialog's two lists from the document and reads the chosen range back; the
 * mode decides which weeks the start list covers and how many counts the count list offers. Each
 * start row carries its week index as item data, and count n sits at row n - 1, so range() turns
 * the two selections into a first week and a count. In schedule mode the export button writes the
 * schedule file for the current selection and closes as cancelled, so chooseWeekRange then returns
 * nothing.
 */
#include "exchange/WeekRangeDlg.h"

#include <algorithm>

#include "exchange/ScheduleExport.h"
#include "resources/StringTable.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kStartList = 1132;
constexpr int kCountList = 1133;
constexpr int kExportButton = 3;
constexpr int kWeeksFrom = 1133; // string "Viikot alkaen %1"
constexpr int kRowStyle = datestyle::withYear | datestyle::numericMonth;

struct ModeSpan {
    int firstRow; // week index of the first row
    int rows;
    int maxCount;
};

// Schedule and phone modes begin five weeks before the current week (26 and 39 rows); the workbook
// lists weeks from index 0 through 25 weeks after the current one, e.g. current week 10 gives rows
// for weeks 0..35.
ModeSpan spanOf(const COvDoc& doc, WeekRangeMode mode) {
    switch (mode) {
    case WeekRangeMode::Schedule:
        return {doc.currentWeek - 5, 26, CWeekRangeDlg::maxCount(mode)};
    case WeekRangeMode::IncomingPhones:
        return {doc.currentWeek - 5, 39, CWeekRangeDlg::maxCount(mode)};
    case WeekRangeMode::Workbook:
        break;
    }
    return {0, doc.currentWeek + 26, CWeekRangeDlg::maxCount(mode)};
}
} // namespace

CWeekRangeDlg::CWeekRangeDlg(COvDoc& doc, WeekRangeMode mode) : Dialog(176), doc_(doc), mode_(mode) {}

int CWeekRangeDlg::proposedCount(const COvDoc& doc) {
    constexpr unsigned events = weekflag::convention | weekflag::overseerVisit | weekflag::otherEvent;
    // Returns at the first of weeks current+1 .. current+20 with no incoming speaker and none of
    // the three event flags, e.g. if current+3 is the first free week the result is 4.
    for (int n = 1; n <= 20; ++n) {
        const WeekRecord w = doc.weekRecord(doc.currentWeek + n);
        if (w.inSpeaker == 0 && !(w.flags & events)) return n + 1;
    }
    return 2;
}

int CWeekRangeDlg::maxCount(WeekRangeMode mode) {
    switch (mode) {
    case WeekRangeMode::Schedule:
        return 52;
    case WeekRangeMode::IncomingPhones:
        return 18;
    case WeekRangeMode::Workbook:
        break;
    }
    return 144;
}

void CWeekRangeDlg::onInit() {
    const ModeSpan span = spanOf(doc_, mode_);
    Control& starts = list(kStartList);
    for (int i = 0; i < span.rows; ++i) {
        const int week = span.firstRow + i;
        // The row is labelled with weekDateText(week + 1) while its data keeps week itself; the
        // caption applies the same + 1.
        starts.addItem(doc_.weekDateText(week + 1, kRowStyle), week);
    }
    Control& counts = list(kCountList);
    for (int n = 1; n <= span.maxCount; ++n) counts.addItem(decimal(n), n);
    if (mode_ == WeekRangeMode::Workbook) {
        // Rows start at week 0 here, so row current-1 is week current-1, clamped into the list;
        // count row 35 proposes 36 weeks.
        starts.setSelectedRow(std::clamp(doc_.currentWeek - 1, 0, span.rows - 1));
        starts.setTopRow(std::max(0, doc_.currentWeek - 8));
        counts.setSelectedRow(35);
        counts.setTopRow(28);
    } else {
        // Rows start at current-5, so row 4 is week current-1; the proposed count, capped by the
        // mode's maximum, sits at row count - 1.
        starts.setSelectedRow(4);
        counts.setSelectedRow(std::min(proposedCount(doc_), span.maxCount) - 1);
    }
    show(kExportButton, mode_ == WeekRangeMode::Schedule);
    setFocus(kStartList);
}

WeekRange CWeekRangeDlg::range() const {
    const Control& starts = control(kStartList);
    const Control& counts = control(kCountList);
    WeekRange r;
    if (starts.selectedRow() >= 0 && starts.selectedRow() < starts.count())
        r.firstWeek = static_cast<int>(starts.itemData(starts.selectedRow()));
    // With no count row selected (-1) the count is 0, which chooseWeekRange turns into nothing.
    r.weekCount = counts.selectedRow() + 1;
    return r;
}

void CWeekRangeDlg::showRangeInCaption() {
    const WeekRange r = range();
    setCaption(decimal(r.weekCount) + " " +
               substitute(stringText(kWeeksFrom), doc_.weekDateText(r.firstWeek + 1, datestyle::withYear)));
}

void CWeekRangeDlg::onSelectionChange(int id) {
    if (id == kStartList || id == kCountList) showRangeInCaption();
}

void CWeekRangeDlg::onCommand(int id) {
    if (id == kExportButton && mode_ == WeekRangeMode::Schedule) {
        const WeekRange r = range();
        exportSchedule(doc_, r.firstWeek, r.weekCount);
        endDialog(IDCANCEL);
        return;
    }
    Dialog::onCommand(id);
}

std::optional<WeekRange> chooseWeekRange(COvDoc& doc, Host& host, WeekRangeMode mode) {
    CWeekRangeDlg dlg(doc, mode);
    if (host.runDialog(dlg) != IDOK) return std::nullopt;
    const WeekRange r = dlg.range();
    if (r.weekCount <= 0) return std::nullopt;
    return r;
}

} // namespace orvek
