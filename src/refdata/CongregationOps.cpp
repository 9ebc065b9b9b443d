// Document operations on congregations: adding into the first free slot,
// replacing, storing, deleting with the cascade into brothers and weeks.

#include <algorithm>

#include "store/Document.h"

namespace orvek {

void COvDoc::rebuildCongregationRow(std::size_t row, const CongregationRecord& r, int slot) {
    // An out-of-range row is ignored without any report.
    if (row >= congregations.size()) return;
    congregations[row] = CongregationSummary::fromRecord(r, static_cast<std::uint16_t>(slot));
    // Only the own congregation's row feeds the own meeting days.
    if (r.congregationNumber == settings.ownCongregationNumber) setOwnMeetingDays(congregations[row]);
}

int COvDoc::addCongregation(CongregationRecord& r) {
    // 0 signals failure, since slot numbers start at 1.
    if (!roomFor(congregations.size(), congregationsCapacity)) return 0;
    int slot = congregations.empty() ? 1 : firstFreeSlot(congregations, congRecordsInFile);
    // The new congregation's number is its slot, so number and record position start out equal.
    r.congregationNumber = static_cast<std::uint16_t>(slot);
    if (!writeCongregation(slot, r)) return 0; // not stored: no row
    congregations.push_back(CongregationSummary::fromRecord(r, static_cast<std::uint16_t>(slot)));
    // A slot equal to the own congregation number makes the new one the own congregation;
    // deleteCongregation clears that number so a freed slot does not do this.
    if (slot == settings.ownCongregationNumber) setOwnMeetingDays(congregations.back());
    return slot;
}

bool COvDoc::replaceCongregation(std::size_t row, CongregationRecord& r) {
    if (row >= congregations.size()) return false;
    // The caller's record takes the row's number, so the stored number never changes on replace.
    r.congregationNumber = congregations[row].congregationNumber;
    int slot = congregations[row].recordPosition;
    if (!writeCongregation(slot, r)) return false; // the row changes only with the file
    rebuildCongregationRow(row, r, slot);
    return true;
}

bool COvDoc::storeCongregation(std::size_t row, int slot, const CongregationRecord& r) {
    // No bounds check here: the file is written even when rebuildCongregationRow then ignores an
    // out-of-range row.
    if (!writeCongregation(slot, r)) return false; // the row changes only with the file
    rebuildCongregationRow(row, r, slot);
    return true;
}

bool COvDoc::deleteCongregation(std::size_t row, CongregationRecord& buffer) {
    if (row >= congregations.size()) return false;
    const int number = congregations[row].congregationNumber;
    const int slot = congregations[row].recordPosition;
    SaveOperation operation(*this, {datafile::history, datafile::cong});
    bool ok = true;
    // Brothers of the congregation are left without one.
    for (std::size_t b = 0; b < brothers.size(); ++b) {
        if (brothers[b].congregationNumber != number) continue;
        BrotherRecord rec;
        if (int pos = readBrother(b, rec)) {
            rec.congregationNumber = 0;
            // The write comes before && ok, so a failure earlier does not skip the later writes;
            // ok only collects failures.
            ok = writeBrother(pos, rec) && ok;
        }
        // The in-memory row is cleared even when the brother record could not be read.
        brothers[b].congregationNumber = 0;
    }
    // Every week forgets the congregation.
    auto clear = [number](WeekRecord& w) {
        if (w.inSpeakerCongregation == number) w.inSpeakerCongregation = 0;
        for (auto& c : w.outCongregation)
            if (c == number) c = 0;
    };
    for (auto& w : weeks) clear(w);
    // Weeks outside the shown window are cleared too, so saveWeeks writes no stale references.
    for (auto& w : weeksOutsideWindow_) clear(w);
    ok = saveWeeks() && ok;
    // The emptied record is written into the slot and handed back to the caller in buffer.
    buffer = CongregationRecord{};
    ok = writeCongregation(slot, buffer) && ok;
    congregations.erase(congregations.begin() + static_cast<std::ptrdiff_t>(row));
    // The freed number goes to the next new congregation, which must not
    // silently become the own one.
    if (number == settings.ownCongregationNumber) {
        settings.ownCongregationNumber = 0;
        ok = saveOwnCongregation() && ok;
        // The local brothers are rebuilt because there is no longer an own congregation.
        buildLocalBrothers();
    }
    return ok;
}

int COvDoc::countSpeakersForTalk(std::size_t row, int talkNumber) const {
    if (row >= congregations.size()) return 0;
    int number = congregations[row].congregationNumber;
    int n = 0;
    for (std::size_t b = 0; b < brothers.size(); ++b)
        if (brothers[b].congregationNumber == number && brotherGivesTalk(b, talkNumber)) ++n;
    return n;
}

int COvDoc::lastVisitFromCongregation(int congregationNumber) const {
    if (congregationNumber == 0) return 0;
    // The search runs backward from 26 weeks past the first shown week, capped at the window's
    // last week, and stops at baseWeek + 1; a hit at week 20 returns 21.
    int from = std::min(firstShownWeek + 26, baseWeek + kWindowWeeks - 1);
    for (int x = from; x >= baseWeek + 1; --x)
        if (weekRecord(x).inSpeakerCongregation == congregationNumber) return x + 1;
    return 0;
}

} // namespace orvek
