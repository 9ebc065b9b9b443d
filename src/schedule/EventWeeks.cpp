/*
 * Helpers that keep the special-events table and the weeks table in step. The type and keep bits
 * share the record's flags: eventTypeOf and eventBit convert between a type and its bit, and
 * offeredKeepBits and defaultKeepBits decide what the event dialog may tick. The dialog calls the
 * cancellation helpers in order: marks first, then lines and question, then applyCancellations.
 * storeSpecialEvent and deleteSpecialEvent change the table, re-sort it by week and rewrite the
 * week's flags.
 */
#include "schedule/EventWeeks.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/WeekRows.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

EventType eventTypeOf(std::uint16_t flags) {
    // The checks run in this order, so flags holding both the convention and the other-event bit
    // give convention.
    if (flags & weekflag::convention) return EventType::convention;
    if (flags & weekflag::overseerVisit) return EventType::overseerVisit;
    if (flags & weekflag::otherEvent) return EventType::other;
    return EventType::none;
}

std::uint16_t eventBit(EventType t) {
    switch (t) {
    case EventType::convention:
        return weekflag::convention;
    case EventType::overseerVisit:
        return weekflag::overseerVisit;
    case EventType::other:
        return weekflag::otherEvent;
    case EventType::none:
        break;
    }
    return 0;
}

std::uint16_t offeredKeepBits(EventType t) {
    switch (t) {
    // A convention offers no keep boxes, so it cancels every chairman, hospitality and reader
    // assignment of its week. An overseer visit offers two boxes and another event offers all
    // three.
    case EventType::overseerVisit:
        return weekflag::keepChairman | weekflag::keepHospitality;
    case EventType::other:
        return weekflag::keepChairman | weekflag::keepHospitality | weekflag::keepReader;
    case EventType::convention:
    case EventType::none:
        break;
    }
    return 0;
}

std::uint16_t defaultKeepBits(EventType t) {
    // Only an overseer visit starts with boxes ticked; another event offers three boxes but ticks
    // none.
    return t == EventType::overseerVisit ? weekflag::keepChairman | weekflag::keepHospitality : 0;
}

void chooseEventType(SpecialEventRecord& e, EventType t) {
    constexpr std::uint16_t typeAndKeepBits = weekflag::eventBits;
    // eventBits covers the type and keep bits, so the old type and its keep choices go before the
    // new ones are set. For none, both terms are 0 and the bits are simply cleared.
    e.flags = static_cast<std::uint16_t>((e.flags & ~typeAndKeepBits) | eventBit(t) | defaultKeepBits(t));
    e.title = weekEventLabel(eventBit(t));
}

int firstEventWeek(const COvDoc& doc) { return doc.currentWeek; }
// The range is inclusive, so it spans 104 weeks: currentWeek 500 offers weeks 500 to 603.
int lastEventWeek(const COvDoc& doc) { return doc.currentWeek + 103; }
bool eventWeekOffered(const COvDoc& doc, int weekIndex) {
    return weekIndex >= firstEventWeek(doc) && weekIndex <= lastEventWeek(doc);
}

unsigned eventCancellationMarks(const WeekRecord& w, std::uint16_t eventFlags) {
    unsigned marks = 0;
    // The incoming talk has no keep bit: a set speaker, talk or speaker congregation marks it,
    // whatever the flags say.
    if (w.inSpeaker || w.inTalk || w.inSpeakerCongregation) marks |= cancelmark::localTalk;
    // An empty assignment is never marked. Chairman 12 with keepChairman set gives no chairman
    // mark, and reader 0 gives no reader mark.
    if (w.chairman && !(eventFlags & weekflag::keepChairman)) marks |= cancelmark::chairman;
    if (w.hospitality && !(eventFlags & weekflag::keepHospitality)) marks |= cancelmark::hospitality;
    if (w.reader && !(eventFlags & weekflag::keepReader)) marks |= cancelmark::reader;
    return marks;
}

std::vector<std::string> cancellationLines(const COvDoc& doc, const WeekRecord& w, unsigned marks) {
    std::vector<std::string> lines;
    // A mark that is not set adds no line, so the lines keep the fixed order of the calls below,
    // whatever the bit values.
    auto add = [&](unsigned mark, int textId, const std::string& name) {
        if (marks & mark) lines.push_back(substitute(stringText(textId), name));
    };
    add(cancelmark::localTalk, sid::cancelLocalTalk, doc.brotherNameByNumber(w.inSpeaker, false));
    add(cancelmark::chairman, sid::cancelChairman, doc.brotherNameByNumber(w.chairman, false));
    add(cancelmark::hospitality, sid::cancelHospitality, doc.hostNameByNumber(w.hospitality));
    add(cancelmark::reader, sid::cancelReader, doc.brotherNameByNumber(w.reader, false));
    return lines;
}

std::string cancellationQuestion(const COvDoc& doc, const SpecialEventRecord& e,
                                 const std::vector<std::string>& lines) {
    // The intro gets the title and the dated week. Each line ends in a newline, followed by a
    // blank line, the outro and two newlines.
    std::string text =
        substitute(stringText(sid::eventChangesIntro), e.title, doc.weekDateText(e.weekIndex + 1, datestyle::withYear));
    for (const std::string& line : lines) text += line + "\n";
    text += "\n";
    text += stringText(sid::eventChangesOutro);
    text += "\n\n";
    return text;
}

void applyCancellations(COvDoc& doc, int weekIndex, unsigned marks) {
    // The week is read afresh from the document, so the marks apply to the week's current
    // assignments.
    WeekRecord w = doc.weekRecord(weekIndex);
    if (marks & cancelmark::localTalk) w.inSpeaker = w.inTalk = w.inSpeakerCongregation = 0;
    if (marks & cancelmark::chairman) w.chairman = 0;
    if (marks & cancelmark::hospitality) w.hospitality = 0;
    if (marks & cancelmark::reader) w.reader = 0;
    doc.putWeek(w, weekIndex);
}

namespace {

// The table's order after every change: by week index, equal weeks (only in
// files written elsewhere) kept in their order.
void sortSpecialEvents(COvDoc& doc) {
    // The sort is stable, so events of the same week keep their relative order.
    std::stable_sort(
        doc.specialEvents.begin(), doc.specialEvents.end(),
        [](const SpecialEventRecord& a, const SpecialEventRecord& b) { return a.weekIndex < b.weekIndex; });
}

} // namespace

bool storeSpecialEvent(COvDoc& doc, const SpecialEventRecord& e) {
    // specialEventRow gives a 1-based row, or 0 when the week has no event, hence row - 1. A
    // replacement needs no room check.
    if (std::size_t row = doc.specialEventRow(e.weekIndex)) {
        doc.specialEvents[row - 1] = e;
    } else {
        // Only an addition can exceed the capacity; a refusal changes nothing.
        if (!doc.roomFor(doc.specialEvents.size(), doc.specialEventsCapacity)) return false;
        doc.specialEvents.push_back(e);
    }
    // An addition lands at the end, and the sort moves it into week order.
    sortSpecialEvents(doc);
    WeekRecord w = doc.weekRecord(e.weekIndex);
    // The week's flags are replaced whole by the event's flags plus inUse, so none of the week's
    // earlier flag bits are kept.
    w.flags = static_cast<std::uint16_t>(e.flags | weekflag::inUse);
    doc.putWeek(w, e.weekIndex);
    return true;
}

bool deleteSpecialEvent(COvDoc& doc, std::size_t row) {
    // Here the row is 0-based, unlike the result of specialEventRow.
    if (row >= doc.specialEvents.size()) return false;
    int weekIndex = doc.specialEvents[row].weekIndex;
    doc.specialEvents.erase(doc.specialEvents.begin() + static_cast<std::ptrdiff_t>(row));
    sortSpecialEvents(doc);
    WeekRecord w = doc.weekRecord(weekIndex);
    // Only the event and keep bits go; assignments cleared when the event was stored are not
    // restored.
    w.flags = static_cast<std::uint16_t>(w.flags & ~weekflag::eventBits);
    doc.putWeek(w, weekIndex);
    return true;
}

} // namespace orvek
