/*
 * Builds the texts that the week lists put on their rows: the event label taken from a week's
 * flags, the "* " or "# " marker in front of a brother's name, the conflict text for the selected
 * week, and the note for a week outside the window. weekMarker also writes what it finds into a
 * MarkerState that the caller keeps for the whole list.
 */
#include "schedule/WeekRows.h"

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"

namespace orvek {

// The flags are tested in a fixed order, so if more than one event bit were set, convention would
// win over overseer visit, which would win over other event.
std::string weekEventLabel(std::uint16_t flags) {
    if (flags & weekflag::convention) return std::string(stringText(sid::conventionLabel));
    if (flags & weekflag::overseerVisit) return std::string(stringText(sid::overseerVisitLabel));
    if (flags & weekflag::otherEvent) return std::string(stringText(sid::otherEventLabel));
    return {};
}

std::string weekMarker(const COvDoc& doc, int brother, int weekIndex, int ownType, MarkerState& state) {
    if (brother == 0) return {};
    // The conflict is looked up before the availability test, so anyConflict is set even for a row
    // that gets "* ". isAvailable takes the WeekNumber (weekIndex + 1), while assignmentInWeek
    // takes the index itself.
    const bool conflict = doc.assignmentInWeek(brother, weekIndex, ownType) != kNoAssignment;
    if (conflict) state.anyConflict = true;
    if (!doc.isAvailable(brother, weekIndex + 1)) {
        state.anyUnavailable = true;
        return "* ";
    }
    return conflict ? "# " : "";
}

std::string conflictText(const COvDoc& doc, int brother, int weekIndex, int ownType) {
    std::string text(stringText(sid::scheduleConflict));
    if (brother == 0) return text;
    const int other = doc.assignmentInWeek(brother, weekIndex, ownType);
    if (other == kNoAssignment) return text;
    // The assignment names are string ids offset from sid::firstAssignmentName by the assignment
    // type. The other type comes first and the page's own type last.
    return text + " - " + doc.weekDateText(weekIndex + 1, 8) + " - " +
           std::string(stringText(sid::firstAssignmentName + other)) + " - " +
           std::string(stringText(sid::firstAssignmentName + ownType));
}

std::string outsideWindowNote() { return std::string(stringText(sid::weekOutsideWindow)); }

} // namespace orvek
