#pragma once

#include <cstdint>
#include <string>

#include "store/Records.h"

namespace orvek {

class COvDoc;

// The conventions every week list of the schedule sheet shares: the weeks
// listed, the event label of a special week, and the "*" / "#" markers in
// front of a brother's name.

// The rows of a week list: week index firstShownWeek - 1 + row.
constexpr int kWeekRows = 26;

// The event bits of a week (at most one is set).
constexpr std::uint16_t kWeekEventFlags = weekflag::convention | weekflag::overseerVisit | weekflag::otherEvent;
inline bool hasWeekEvent(const WeekRecord& w) { return (w.flags & kWeekEventFlags) != 0; }

// "Konventti", "KV Vierailu" or "Erikoistapahtumat"; empty without an event.
std::string weekEventLabel(std::uint16_t flags);

// What a week list learns while it writes its rows.
struct MarkerState {
    bool anyUnavailable = false; // a row is marked "* "
    bool anyConflict = false;    // a brother of a row has another assignment that week
};

// The marker in front of `brother`'s name in week index `weekIndex` on a page
// whose own assignment type is `ownType`: "* " when he is not available,
// else "# " when he has another assignment that week, else "". The state
// records the unavailability and any conflict (also under a "* ").
std::string weekMarker(const COvDoc& doc, int brother, int weekIndex, int ownType, MarkerState& state);

// Text 1148 for the selected week: "# Ajoitus ei ole mahdollinen", and when
// the brother has an assignment of another type that week, " - ", the date,
// " - " and the two assignment types (the other one first).
std::string conflictText(const COvDoc& doc, int brother, int weekIndex, int ownType);

// The note on a row whose week lies outside the stored weeks window.
std::string outsideWindowNote();

} // namespace orvek
