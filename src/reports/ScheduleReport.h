#pragma once

#include <vector>

#include "reports/PageLayout.h"

namespace orvek {

class Canvas;
class COvDoc;

// The week range of the schedule report.
struct ScheduleRange {
    int firstWeek = 0; // week index
    int weekCount = 0;
};

// The page plan: how many weeks each page holds. A page is full when the
// next week's lines (four per week and one per shown outgoing speaker) would
// pass the usable height, which is a quarter inch lower when printing. A
// week that does not fit on an empty page stands alone on its page; the plan
// has as many pages as the range needs.
std::vector<int> planSchedulePages(const COvDoc& doc, const ScheduleRange& range, int lineHeight, int topMarginDev,
                                   int dpiY, bool printing);

// The line height of the schedule on a canvas: the larger of a sixth of an
// inch and the heights of the speaker and text fonts.
int scheduleLineHeight(const ReportContext& ctx, const Canvas& canvas);

// The number of pages of the schedule on a canvas.
int schedulePageCount(const ReportContext& ctx, const Canvas& canvas, const ScheduleRange& range);

// Draws the schedule in one tall drawing, page p 11 inches below page p - 1;
// `onlyPage` >= 0 draws that page alone. Returns the number of pages.
int drawScheduleReport(Canvas& canvas, const ReportContext& ctx, const ScheduleRange& range, int onlyPage = -1);

} // namespace orvek
