#pragma once

// The speaker and talk catalogues: speakers with the numbers of their talks
// (of all congregations, one circuit or one congregation, or the own
// congregation's with the talks nobody local gives), the talks with their
// speakers, and the talk coordinators of every congregation.

#include <vector>

#include "reports/ListReport.h"

namespace orvek {

class Canvas;
class COvDoc;
class Host;
struct ReportParams;

// Every drawing below draws page `onlyPage` alone (or every page when it is
// negative) and returns the page count; on a PageCanvas without a device it
// only counts the pages.
int drawSpeakerTalks(PageCanvas& canvas, const ReportContext& ctx, int congregation, int circuit, bool local);
int drawTalkSpeakers(PageCanvas& canvas, const ReportContext& ctx);
int drawCoordinators(PageCanvas& canvas, const ReportContext& ctx);

// Whether a brother is listed among the speakers: available, with talks, of
// the congregation and circuit (0 = any); an own-congregation brother only
// as a local outgoing speaker, except in the own congregation's list.
bool listedSpeaker(const COvDoc& doc, std::size_t row, int congregation, int circuit, bool local);

// The highest talk number the speaker lists go to: the talk before the first
// two blank titles in a row, or 200 when that gap comes at 151 or earlier
// (or nowhere).
int highestListedTalk(const COvDoc& doc);
// The talks the talk list covers: up to the talk before the first blank
// title from 151 on, else all 200; never past the table.
int talkListCount(const COvDoc& doc);

// The command's choice of a congregation and a circuit (dialog 181); false
// when cancelled.
bool askSpeakerTalks(COvDoc& doc, Host& host, ReportParams& params);

} // namespace orvek
