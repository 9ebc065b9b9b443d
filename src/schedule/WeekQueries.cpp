// The document's queries about the weeks table that the scheduling pages,
// the pickers and the reports share. Each looks only at the week indexes
// its rule names, clipped to the weeks window, so the cost is the number of
// weeks in that range and never a walk from the first week of 2000.

#include <algorithm>

#include "store/Document.h"

namespace orvek {

namespace {

// The week indexes from `from` down to `to` (both inclusive) that lie in the
// window, as positions in the weeks table; empty when none.
struct Span {
    int high = -1; // table positions, high >= low when not empty
    int low = 0;
};

Span clip(const COvDoc& doc, int from, int to) {
    if (doc.weeks.size() != static_cast<std::size_t>(COvDoc::kWindowWeeks)) return {};
    const int first = doc.baseWeek;
    const int last = doc.baseWeek + COvDoc::kWindowWeeks - 1;
    from = std::min(from, last);
    to = std::max(to, first);
    if (from < to) return {};
    return {from - first, to - first};
}

// The WeekNumber of the newest week from index `from` down to `to` that
// matches, 0 when none.
template <class Match>
int newestMatching(const COvDoc& doc, int from, int to, Match match) {
    Span s = clip(doc, from, to);
    for (int p = s.high; p >= s.low; --p)
        if (match(doc.weeks[static_cast<std::size_t>(p)])) return doc.baseWeek + p + 1;
    return 0;
}

} // namespace

int COvDoc::lastTalkHere(int brotherNumber, int fromIndex) const {
    if (brotherNumber == 0) return 0;
    if (fromIndex == 0) fromIndex = firstShownWeek + 20;
    return newestMatching(*this, fromIndex, baseWeek + 1,
                          [&](const WeekRecord& w) { return w.inSpeaker == brotherNumber; });
}

int COvDoc::lastTalkAway(int brotherNumber, int fromIndex) const {
    if (brotherNumber == 0) return 0;
    if (fromIndex == 0) fromIndex = firstShownWeek + 20;
    return newestMatching(*this, fromIndex, baseWeek + 1, [&](const WeekRecord& w) {
        return std::find(w.outSpeaker.begin(), w.outSpeaker.end(), brotherNumber) != w.outSpeaker.end();
    });
}

int COvDoc::countTalksHere(int brotherNumber, int fromIndex) const {
    if (brotherNumber == 0) return 0;
    if (fromIndex == 0) fromIndex = firstShownWeek + 20;
    Span s = clip(*this, fromIndex, baseWeek + 1);
    int n = 0;
    for (int p = s.low; p <= s.high; ++p) n += weeks[static_cast<std::size_t>(p)].inSpeaker == brotherNumber;
    return n;
}

int COvDoc::lastWeekOfTalk(int talkNumber, int weekNumber) const {
    if (talkNumber == 0) return 0;
    if (weekNumber == 0) weekNumber = firstShownWeek;
    return newestMatching(*this, weekNumber + 52, baseWeek + 1,
                          [&](const WeekRecord& w) { return w.inTalk == talkNumber; });
}

bool COvDoc::talkRecentlyHeld(int talkNumber) const {
    if (talkNumber == 0 || firstShownWeek < 26) return false;
    return lastWeekOfTalk(talkNumber, firstShownWeek + 26) > firstShownWeek - 26;
}

bool COvDoc::talkHeldWithin(int talkNumber, int weeksBack) const {
    if (talkNumber == 0) return false;
    const int above = currentWeek - weeksBack - 2; // i > above
    const int upTo = firstShownWeek + 52;           // i <= upTo
    if (above >= upTo) return false;
    return newestMatching(*this, upTo, std::max(above + 1, baseWeek + 1),
                          [&](const WeekRecord& w) { return w.inTalk == talkNumber; }) != 0;
}

int COvDoc::countSpeakersOfTalk(int talkNumber) const {
    if (talkNumber == 0) return 0;
    const int own = settings.ownCongregationNumber;
    int n = 0;
    for (std::size_t row = 0; row < brothers.size(); ++row) {
        const BrotherSummary& b = brothers[row];
        if (!b.talks.has(talkNumber)) continue;
        if (own != 0 && b.congregationNumber == own && !isLocalOutgoingSpeaker(row)) continue;
        ++n;
    }
    return n;
}

} // namespace orvek
