#pragma once

// The coordinator's working lists: the Watchtower readers of the coming
// weeks, the ruled workbook of the incoming talks of a week range, and the
// yearly checklist of the talks given in the last six years.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "reports/ListReport.h"

namespace orvek {

class COvDoc;

// The number of reader weeks the list shows: the current week when it has
// a reader, and one for every week of the next 51 that has one, at most 36.
int readerWeekCount(const COvDoc& doc);

// The checklist: its last year, and for each talk 1..talkCount six entries
// (years last − 5 .. last), each the week index + 1 of the talk's latest
// week in that year (0: not given), with kRepeated set when given more
// than once in that year.
struct TalkYears {
    static constexpr unsigned kRepeated = 1u << 16;
    int lastYear = 0;
    int talkCount = 0;
    std::vector<std::array<unsigned, 6>> entries; // one per talk
};
TalkYears talksByYear(const COvDoc& doc);

// A checklist title in one or two parts: split after the last blank within
// the first 55 characters (the rest keeps that blank), or hard at 55 when
// there is no blank; a title shorter than 56 characters stays whole.
std::pair<std::string, std::string> splitTalkTitle(const std::string& title);

int drawReaderSchedule(PageCanvas& canvas, const ReportContext& ctx, int readerWeeks);
int drawLocalTalksWorkbook(PageCanvas& canvas, const ReportContext& ctx, int firstWeek, int weekCount);
int drawTalksByYear(PageCanvas& canvas, const ReportContext& ctx, const TalkYears& years);

} // namespace orvek
