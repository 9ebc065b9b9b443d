/*
 * Sorts a week into one of the weekstatus values, maps a status to its fill colour in the summary
 * grid, and moves the summary's 26-row window in ten-week steps. windowListing reuses summaryStep
 * from currentWeek, so it lands only on windows the spin itself can reach.
 */
#include "schedule/WeekStatus.h"

#include <algorithm>

#include "store/Document.h"

namespace orvek {

int weekStatus(const COvDoc& doc, int x) {
    using namespace weekstatus;
    // The rules run in the header's order, and the first one that matches returns.
    const WeekRecord r = doc.weekRecord(x);
    const std::uint16_t f = r.flags;
    // For a convention or other event, only the first outgoing slot is looked at. A speaker there
    // makes the week a conflict.
    if (f & (weekflag::convention | weekflag::otherEvent)) return r.outSpeaker[0] != 0 ? conflict : ready;
    // An overseer visit is left out here, so a visit week with nothing entered still reaches the
    // overseer rule below.
    if (!r.inTalk && !r.inSpeaker && !r.outSpeaker[0] && !r.chairman && !r.hospitality && !r.reader &&
        !(f & weekflag::overseerVisit))
        return nothingPlanned;
    // Unavailability is tested before conflict for each speaker, and the incoming speaker before
    // any outgoing one. The page's own type is passed so that the speaker's own slot is not
    // counted as a conflict.
    if (r.inSpeaker) {
        if (!doc.isAvailable(r.inSpeaker, x + 1)) return speakerUnavailable;
        if (doc.assignmentInWeek(r.inSpeaker, x, kIncomingSpeaker) != kNoAssignment) return conflict;
    }
    for (std::uint16_t speaker : r.outSpeaker) {
        if (!speaker) continue;
        if (!doc.isAvailable(speaker, x + 1)) return speakerUnavailable;
        if (doc.assignmentInWeek(speaker, x, kOutgoingSpeaker) != kNoAssignment) return conflict;
    }
    // Talk and congregation are checked only for outgoing slot 0.
    if (r.outSpeaker[0] && (!r.outTalk[0] || !r.outCongregation[0])) return outgoingIncomplete;
    // A part that is not scheduled at all counts as filled.
    const bool hospitalityDone = r.hospitality || !doc.settings.scheduleHospitality;
    const bool readerDone = r.reader || !doc.settings.scheduleReaders;
    if (r.inTalk && r.inSpeaker && r.chairman && hospitalityDone && readerDone)
        return r.confirmedMark ? ready : notConfirmed;
    // A kept hospitality counts as done when hospitality is not scheduled at
    // all: no page could fill it, and the week would never become ready.
    if ((f & weekflag::overseerVisit) && (r.chairman || !(f & weekflag::keepChairman)) &&
        (hospitalityDone || !(f & weekflag::keepHospitality)))
        return ready;
    return informationMissing;
}

// informationMissing and outgoingIncomplete share the yellow fill. nothingPlanned and any unknown
// value give nullopt.
std::optional<Colour> statusColour(int status) {
    using namespace weekstatus;
    switch (status) {
    case ready:
        return rgb(128, 255, 128);
    case informationMissing:
    case outgoingIncomplete:
        return rgb(255, 255, 87);
    case speakerUnavailable:
        return rgb(255, 150, 150);
    case notConfirmed:
        return rgb(135, 220, 255);
    case conflict:
        return rgb(255, 150, 255);
    default:
        return std::nullopt;
    }
}

// Example, with baseWeek 100: going back from 115 gives 105, and going back from 108 gives 100
// because 108 is not above 109. Going forward adds 10 but never passes currentWeek + 150. A delta
// of 0 leaves the week unchanged.
int summaryStep(const COvDoc& doc, int firstWeek, int delta) {
    const int last = doc.currentWeek + 150;
    if (delta < 0) return firstWeek > doc.baseWeek + 9 ? firstWeek - 10 : doc.baseWeek;
    // Never past the limit, also from a window that the backward spin
    // stopped at baseWeek (off the ten-week grid of currentWeek).
    if (delta > 0) return std::min(firstWeek + 10, last);
    return firstWeek;
}

// A window starting at w lists the indexes w - 1 through w + 24. Example, with currentWeek 500:
// index 530 is above 524, so one forward step gives 510, and 530 is at most 534, so the result is
// 510. The loop ends with nullopt once it reaches baseWeek or the forward limit.
std::optional<int> windowListing(const COvDoc& doc, int weekIndex) {
    int w = doc.currentWeek;
    for (;;) {
        if (weekIndex < w - 1) {
            if (w <= doc.baseWeek) return std::nullopt;
            w = summaryStep(doc, w, -1);
        } else if (weekIndex > w + 24) {
            if (w >= doc.currentWeek + 150) return std::nullopt;
            w = summaryStep(doc, w, +1);
        } else {
            return w;
        }
    }
}

} // namespace orvek
