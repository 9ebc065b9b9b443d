#pragma once

// The local duties of a meeting week (chairman, Watchtower reader,
// hospitality): which weeks need them, who comes next in the rotation, the
// automatic fill of a run of weeks and the clearing of one. The duty pages
// and `orvek-cli fill` both work through these operations.

#include <cstdint>
#include <string>
#include <vector>

#include "store/Records.h"

namespace orvek {

class COvDoc;

enum class Duty { chairman, reader, hospitality };

// The week field that holds the duty: a brotherNumber (chairman, reader) or a
// hospitalityNumber; 0 = nobody.
int dutyHolder(const WeekRecord& w, Duty d);
void setDutyHolder(WeekRecord& w, Duty d, int holder);
// The keep bit of the duty in the week flags.
std::uint16_t keepBit(Duty d);
// The assignment type of the duty (chairman 3, reader 4); hospitality is
// no assignment of a brother (0).
int dutyAssignmentType(Duty d);
// Whether the duty's page belongs to the schedule sheet by the settings.
bool dutyPagePresent(const COvDoc& doc, Duty d);

// A week is closed for a duty when its special event takes the duty's place:
// a convention always; a circuit overseer visit unless the duty is kept
// (never for the reader); another event unless the duty is kept.
bool weekClosedFor(std::uint16_t flags, Duty d);
// Settled: closed for the duty or holding it. Open: not closed.
bool weekSettledFor(const WeekRecord& w, Duty d);

// The holder's name as the pages show it: "first last" of a brother, a host's
// name without its leading "~"; empty for nobody or an unknown key.
std::string dutyHolderName(const COvDoc& doc, Duty d, int holder);

// Who may take the duty in week index x, in table order: the local brothers
// with the role who are not unavailable until further notice, are available
// in the week and have no assignment in it; for hospitality the hosts whose
// name does not begin with "~".
std::vector<int> dutyCandidates(const COvDoc& doc, Duty d, int weekIndex);

// The rotation's proposal for week index x (0 = nobody): nothing for a
// closed week; otherwise the first candidate who has not held the duty since
// week index 101, else the one whose last turn lies furthest back (the
// earlier candidate on equal weeks).
int rotationPick(const COvDoc& doc, Duty d, int weekIndex);
int autoChairman(const COvDoc& doc, int weekIndex);
int autoReader(const COvDoc& doc, int weekIndex);
int autoHospitality(const COvDoc& doc, int weekIndex);

// A change of the duty field of one week.
struct DutyChange {
    int weekIndex = 0;
    int before = 0;
    int after = 0;
    bool operator==(const DutyChange&) const = default;
};

// The first week index of the automatic fill that ends at week index s: the
// week after the latest settled week from s back to the week before the
// first listed one, but never before the first listed week
// (firstShownWeek - 1).
int fillRangeStart(const COvDoc& doc, Duty d, int weekIndex);

// The automatic choice for week index s, which must be open and without a
// holder (otherwise nothing happens): every week of the fill range gets the
// rotation's proposal in ascending order, each proposal seeing the ones
// before it, and is stored with putWeek. Returns the weeks whose field
// changed, in ascending order. Weeks outside the weeks window are skipped.
std::vector<DutyChange> autoFill(COvDoc& doc, Duty d, int weekIndex);

// The last week index of the run of weeks with a holder that starts at week
// index s, looking no further than the last listed week
// (firstShownWeek + 24); s itself when the run is one week long, s - 1 when s
// has no holder.
int holderRunEnd(const COvDoc& doc, Duty d, int weekIndex);

// Clears the duty in the run of weeks that holderRunEnd gives (exactly the
// weeks the page's "Tyhjennä" button names) and stores them. Returns the
// changes in ascending order.
std::vector<DutyChange> clearRun(COvDoc& doc, Duty d, int weekIndex);

// Exchanges the duty's holders of two weeks and stores both.
void exchangeDutyHolders(COvDoc& doc, Duty d, int weekA, int weekB);

// The row (0-based, of `rows` weeks from week index `first`) of the first
// week that is open for the duty and has no holder; 0 when there is none.
int firstRowToFill(const COvDoc& doc, Duty d, int first, int rows);

// The reader column of a week as the reader list prints it: the reader's
// name, else the label of a convention, a circuit overseer visit, or another
// event without a kept reader; else empty.
std::string readerText(const COvDoc& doc, int weekIndex);

} // namespace orvek
