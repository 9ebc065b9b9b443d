#pragma once

// The arrangement lists of the coming months: the exchange with one
// congregation, one local brother's assignments, the incoming speakers of a
// range with their phones, and every visit of a local speaker elsewhere.

#include "reports/ListReport.h"

namespace orvek {

class Host;
class COvDoc;
struct ReportParams;

int drawExchangeList(PageCanvas& canvas, const ReportContext& ctx, int congregation);
int drawLocalArrangements(PageCanvas& canvas, const ReportContext& ctx, int brother);
int drawIncomingPhoneList(PageCanvas& canvas, const ReportContext& ctx, int firstWeek, int weekCount);
int drawOutgoingList(PageCanvas& canvas, const ReportContext& ctx);

// "%s - %s" of a congregation's name and its meeting time in the first year
// of its visits, with "(%s %d)" of the time and year of a later visit when
// the time changes by then (year 0: no such visit).
std::string meetingHead(const COvDoc& doc, int congregation, int firstYear, int laterYear);

// The commands' choices: a congregation met in the coming weeks (dialog
// 181), a local brother with assignments (dialog 126); false when cancelled
// or nothing was chosen.
bool askExchangeCongregation(COvDoc& doc, Host& host, ReportParams& params);
bool askLocalBrother(COvDoc& doc, Host& host, ReportParams& params);

} // namespace orvek
