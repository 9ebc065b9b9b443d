#pragma once

// Special weeks: conventions, circuit overseer visits and other events. An
// event is a SpecialEventRecord in the document's special-events table
// (sorted by week index); storing it copies its flags into the week, which
// is what makes the pages and reports treat the week as special. These are
// the operations the special-events page, the event dialog and
// `orvek-cli event` share.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/Records.h"

namespace orvek {

class COvDoc;

enum class EventType { none, convention, overseerVisit, other };

// The type of the event bit among `flags` (the first of convention,
// overseer visit, other that is set).
EventType eventTypeOf(std::uint16_t flags);
std::uint16_t eventBit(EventType t);
// The keep bits the event dialog offers for a type, and those it sets when
// the type is chosen.
std::uint16_t offeredKeepBits(EventType t);
std::uint16_t defaultKeepBits(EventType t);

// Choosing a type in the event dialog: the type's bit, its default keep bits
// and its default title (the week label of the type: "Konventti",
// "KV Vierailu", "Erikoistapahtumat") replace the record's.
void chooseEventType(SpecialEventRecord& e, EventType t);

// The weeks the event dialog offers: the 104 weeks after the current week
// (week indexes currentWeek .. currentWeek + 103).
int firstEventWeek(const COvDoc& doc);
int lastEventWeek(const COvDoc& doc);
bool eventWeekOffered(const COvDoc& doc, int weekIndex);

// Which assignments of a week an event with `eventFlags` cancels. Outgoing
// speakers are never cancelled.
namespace cancelmark {
constexpr unsigned localTalk = 1;   // inSpeaker, inTalk, inSpeakerCongregation
constexpr unsigned chairman = 2;    // unless keepChairman
constexpr unsigned hospitality = 4; // unless keepHospitality
constexpr unsigned reader = 8;      // unless keepReader
} // namespace cancelmark
unsigned eventCancellationMarks(const WeekRecord& w, std::uint16_t eventFlags);
// The message lines of the marks, in the order local talk, chairman,
// hospitality, reader ("* Peruuta puheenjohtaja Matti Virtanen *").
std::vector<std::string> cancellationLines(const COvDoc& doc, const WeekRecord& w, unsigned marks);
// The question the event dialog asks before it stores an event that cancels
// assignments (the lines as cancellationLines gives them).
std::string cancellationQuestion(const COvDoc& doc, const SpecialEventRecord& e, const std::vector<std::string>& lines);
// Clears the marked assignments of the event's week and stores the week.
void applyCancellations(COvDoc& doc, int weekIndex, unsigned marks);

// Stores an event: it replaces the event of the same week or is added in
// week order; the week's flags become the event's flags with inUse set.
// False (after the document's message) when the table is full.
bool storeSpecialEvent(COvDoc& doc, const SpecialEventRecord& e);
// Deletes the event at a row of the table: the week keeps its assignments
// and its inUse bit and loses its event and keep bits. Rows outside the
// table are ignored (false).
bool deleteSpecialEvent(COvDoc& doc, std::size_t row);

} // namespace orvek
