#pragma once

// The two one-page confirmations of a single arranged talk: the reminder to
// a local brother who speaks in another congregation, and the letter to a
// visiting speaker who speaks in the own congregation.

#include <memory>

#include "reports/ListReport.h"

namespace orvek {

class Host;
class COvDoc;
struct ReportParams;

// `map`: the destination's (reminder) or the own congregation's (letter)
// picture, loaded once when the visit was chosen; null draws no map.
int drawSpeakerReminder(PageCanvas& canvas, const ReportContext& ctx, int weekIndex, int slot, const Picture* map);
int drawSpeakerLetter(PageCanvas& canvas, const ReportContext& ctx, int weekIndex, const Picture* map);

// Whether the week has the visit a report is drawn for.
bool hasOutgoingVisit(const COvDoc& doc, int weekIndex, int slot);
bool hasIncomingVisit(const COvDoc& doc, int weekIndex);

// Loads the map of the congregation a chosen visit's report draws; a map
// that cannot be loaded is reported once, here, and then left out.
void loadVisitMap(COvDoc& doc, Host& host, ReportParams& params, bool letter);

// The commands' choices through the talk history's pick mode (outgoing
// visits for the reminder, incoming for the letter); false when cancelled.
bool askReminderVisit(COvDoc& doc, Host& host, ReportParams& params);
bool askLetterVisit(COvDoc& doc, Host& host, ReportParams& params);

} // namespace orvek
