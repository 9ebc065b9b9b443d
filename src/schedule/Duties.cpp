/*
 * Maps each Duty to its field, keep bit and assignment type in WeekRecord, decides which weeks are
 * closed or settled, and builds the rotation on top of that. rotationPick takes candidates from
 * dutyCandidates and past holders from doc.weeks. autoFill calls rotationPick week by week from
 * fillRangeStart and stores each week with putWeek before the next pick. clearRun and
 * exchangeDutyHolders likewise copy a WeekRecord, change the duty field and write it back with
 * putWeek.
 */
#include "schedule/Duties.h"

#include <algorithm>

#include "schedule/WeekRows.h"
#include "store/Document.h"

namespace orvek {

int dutyHolder(const WeekRecord& w, Duty d) {
    switch (d) {
    case Duty::chairman:
        return w.chairman;
    case Duty::reader:
        return w.reader;
    case Duty::hospitality:
        return w.hospitality;
    }
    // Reached only for a value outside the enum, which then reads as nobody.
    return 0;
}

void setDutyHolder(WeekRecord& w, Duty d, int holder) {
    // The duty fields are 16 bits wide, so the holder is cast to std::uint16_t before it is
    // stored.
    auto v = static_cast<std::uint16_t>(holder);
    switch (d) {
    case Duty::chairman:
        w.chairman = v;
        break;
    case Duty::reader:
        w.reader = v;
        break;
    case Duty::hospitality:
        w.hospitality = v;
        break;
    }
}

std::uint16_t keepBit(Duty d) {
    switch (d) {
    case Duty::chairman:
        return weekflag::keepChairman;
    case Duty::reader:
        return weekflag::keepReader;
    case Duty::hospitality:
        return weekflag::keepHospitality;
    }
    return 0;
}

int dutyAssignmentType(Duty d) {
    switch (d) {
    case Duty::chairman:
        return kChairmanAssignment;
    case Duty::reader:
        return kReaderAssignment;
    case Duty::hospitality:
        return kNoAssignment;
    }
    return kNoAssignment;
}

bool dutyPagePresent(const COvDoc& doc, Duty d) {
    switch (d) {
    case Duty::chairman:
        return true;
    case Duty::reader:
        return doc.settings.scheduleReaders != 0;
    case Duty::hospitality:
        return doc.settings.scheduleHospitality != 0;
    }
    return false;
}

bool weekClosedFor(std::uint16_t flags, Duty d) {
    if (flags & weekflag::convention) return true;
    bool kept = (flags & keepBit(d)) != 0;
    // Example: with overseerVisit and keepChairman set, the chairman stays open while the reader
    // is closed even if keepReader is set.
    if (flags & weekflag::overseerVisit) return d == Duty::reader || !kept;
    // overseerVisit is tested before otherEvent, so when both bits are set the overseer rule
    // decides.
    if (flags & weekflag::otherEvent) return !kept;
    return false;
}

bool weekSettledFor(const WeekRecord& w, Duty d) { return dutyHolder(w, d) != 0 || weekClosedFor(w.flags, d); }

std::string dutyHolderName(const COvDoc& doc, Duty d, int holder) {
    if (holder == 0) return {};
    return d == Duty::hospitality ? doc.hostNameByNumber(holder) : doc.brotherNameByNumber(holder, false);
}

namespace {

// Whether the brother of a local-brothers entry is marked unavailable until
// further notice; the entry's row points into the brothers table.
bool untilFurtherNotice(const COvDoc& doc, const LocalBrotherEntry& e) {
    // The stored row is trusted only while it still holds the same brotherNumber. Otherwise the
    // brother is looked up by number, so a shifted brothers table cannot report the wrong brother.
    if (e.row < doc.brothers.size() && doc.brothers[e.row].brotherNumber == e.brotherNumber)
        return doc.brothers[e.row].untilFurtherNotice();
    return doc.isUntilFurtherNotice(e.brotherNumber);
}

} // namespace

std::vector<int> dutyCandidates(const COvDoc& doc, Duty d, int weekIndex) {
    std::vector<int> out;
    if (d == Duty::hospitality) {
        for (const HospitalityRecord& h : doc.hosts)
            if (h.hospitalityNumber != 0 && (h.name.empty() || h.name[0] != '~')) out.push_back(h.hospitalityNumber);
        return out;
    }
    const std::uint16_t roleBit = d == Duty::chairman ? role::chairman : role::reader;
    for (const LocalBrotherEntry& e : doc.localBrothers) {
        if (!(e.roles & roleBit) || e.brotherNumber == 0) continue;
        if (untilFurtherNotice(doc, e)) continue;
        // isAvailable is given weekIndex + 1, the same offset the pages pass to weekDateText.
        if (!doc.isAvailable(e.brotherNumber, weekIndex + 1)) continue;
        // A brother who already has any assignment in the week is left out.
        if (doc.assignmentInWeek(e.brotherNumber, weekIndex, kNoAssignment) != kNoAssignment) continue;
        out.push_back(e.brotherNumber);
    }
    return out;
}

int rotationPick(const COvDoc& doc, Duty d, int weekIndex) {
    if (weekClosedFor(doc.weekRecord(weekIndex).flags, d)) return 0;
    std::vector<int> candidates = dutyCandidates(doc, d, weekIndex);
    if (candidates.empty()) return 0;

    // The latest turn of every candidate from week index x back to 101, in
    // one backward pass that stops once every candidate has been seen. Weeks
    // before the weeks window read as empty.
    constexpr int kFirstCountedWeek = 101;
    // -1 marks a candidate not yet met in the backward pass.
    std::vector<int> lastTurn(candidates.size(), -1);
    std::size_t unseen = candidates.size();
    // The pass runs only when the window holds exactly kWindowWeeks records. Otherwise every
    // lastTurn stays -1 and the first candidate is returned.
    if (doc.weeks.size() == COvDoc::kWindowWeeks) {
        // top is clamped to the last stored week and bottom to the first stored week (no earlier
        // than 101), so y - baseWeek always indexes inside doc.weeks. The pass includes week x
        // itself.
        int top = std::min(weekIndex, doc.baseWeek + COvDoc::kWindowWeeks - 1);
        int bottom = std::max(kFirstCountedWeek, doc.baseWeek);
        for (int y = top; y >= bottom && unseen > 0; --y) {
            int holder = dutyHolder(doc.weeks[static_cast<std::size_t>(y - doc.baseWeek)], d);
            if (holder == 0) continue;
            for (std::size_t i = 0; i < candidates.size(); ++i)
                if (candidates[i] == holder && lastTurn[i] < 0) {
                    lastTurn[i] = y;
                    --unseen;
                }
        }
    }

    // best starts at weekIndex, so only a turn strictly before week x can win. Example: candidates
    // A, B and C with last turns 120, 110 and 110 at week 130 give B, because C's equal week is
    // not lower.
    int best = weekIndex;
    int choice = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // A candidate with no turn in the counted range wins at once, ahead of every later-listed
        // candidate.
        if (lastTurn[i] < 0) return candidates[i];
        if (lastTurn[i] < best) {
            best = lastTurn[i];
            choice = candidates[i];
        }
    }
    // choice stays 0 when each candidate's latest turn is week x itself.
    return choice;
}

int autoChairman(const COvDoc& doc, int weekIndex) { return rotationPick(doc, Duty::chairman, weekIndex); }
int autoReader(const COvDoc& doc, int weekIndex) { return rotationPick(doc, Duty::reader, weekIndex); }
int autoHospitality(const COvDoc& doc, int weekIndex) { return rotationPick(doc, Duty::hospitality, weekIndex); }

int fillRangeStart(const COvDoc& doc, Duty d, int weekIndex) {
    const int firstListed = doc.firstShownWeek - 1;
    // The scan goes one week before the first listed week, so a settled week just ahead of the
    // list still counts. Example: with firstShownWeek 200 and s 205, a settled week 202 gives 203.
    // If only 198 is settled, or none, the start is 199.
    for (int z = weekIndex; z >= doc.firstShownWeek - 2; --z)
        if (weekSettledFor(doc.weekRecord(z), d)) return std::max(z + 1, firstListed);
    return firstListed;
}

std::vector<DutyChange> autoFill(COvDoc& doc, Duty d, int weekIndex) {
    std::vector<DutyChange> changes;
    // Every week in the fill range is therefore unsettled, so before is 0 for each week that is
    // filled.
    if (weekSettledFor(doc.weekRecord(weekIndex), d)) return changes;
    for (int i = fillRangeStart(doc, d, weekIndex); i <= weekIndex; ++i) {
        if (!doc.inWindow(i)) continue;
        WeekRecord r = doc.weekRecord(i);
        int before = dutyHolder(r, d);
        // Each pick is stored before the next week is picked. rotationPick reads doc.weeks, so
        // later weeks see the new holders and the rotation moves on.
        int after = rotationPick(doc, d, i);
        setDutyHolder(r, d, after);
        doc.putWeek(r, i);
        // A pick of 0 (no candidate) leaves the field at 0 and is not reported.
        if (before != after) changes.push_back({i, before, after});
    }
    return changes;
}

int holderRunEnd(const COvDoc& doc, Duty d, int weekIndex) {
    if (dutyHolder(doc.weekRecord(weekIndex), d) == 0) return weekIndex - 1;
    // With the list starting at firstShownWeek - 1, firstShownWeek + 24 is its 26th week.
    const int lastListed = doc.firstShownWeek + 24;
    int end = weekIndex;
    while (end < lastListed && dutyHolder(doc.weekRecord(end + 1), d) != 0) ++end;
    return end;
}

std::vector<DutyChange> clearRun(COvDoc& doc, Duty d, int weekIndex) {
    std::vector<DutyChange> changes;
    const int end = holderRunEnd(doc, d, weekIndex);
    for (int i = weekIndex; i <= end; ++i) {
        WeekRecord r = doc.weekRecord(i);
        int before = dutyHolder(r, d);
        setDutyHolder(r, d, 0);
        doc.putWeek(r, i);
        // Every week of the run is written with putWeek, but only weeks inside the window are
        // reported.
        if (doc.inWindow(i)) changes.push_back({i, before, 0});
    }
    return changes;
}

void exchangeDutyHolders(COvDoc& doc, Duty d, int weekA, int weekB) {
    if (weekA == weekB) return;
    // Both records are read before either is written, so each side gets the other's original
    // holder.
    WeekRecord a = doc.weekRecord(weekA);
    WeekRecord b = doc.weekRecord(weekB);
    int holderA = dutyHolder(a, d);
    setDutyHolder(a, d, dutyHolder(b, d));
    setDutyHolder(b, d, holderA);
    doc.putWeek(a, weekA);
    doc.putWeek(b, weekB);
}

int firstRowToFill(const COvDoc& doc, Duty d, int first, int rows) {
    for (int r = 0; r < rows; ++r) {
        if (!doc.inWindow(first + r)) continue; // never stored, nothing to fill
        WeekRecord w = doc.weekRecord(first + r);
        if (!weekClosedFor(w.flags, d) && dutyHolder(w, d) == 0) return r;
    }
    // Returning 0 when no week needs filling also puts the selection on the first row.
    return 0;
}

std::string readerText(const COvDoc& doc, int weekIndex) {
    WeekRecord w = doc.weekRecord(weekIndex);
    // A reader is shown even in a closed week, ahead of the event label.
    if (w.reader != 0) return doc.brotherNameByNumber(w.reader, false);
    if (weekClosedFor(w.flags, Duty::reader)) return weekEventLabel(w.flags);
    return {};
}

} // namespace orvek
