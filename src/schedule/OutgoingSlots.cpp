/*
 * Implements the outgoing-slot operations on a WeekRecord's three parallel arrays of speaker,
 * congregation and talk, where a slot counts as filled exactly when its speaker is nonzero. Adding
 * fills the first empty slot, deleting shifts the later slots down, and exchanging swaps one slot
 * between two weeks and then packs both. This keeps the filled slots of each week starting at slot
 * 0.
 */
#include "schedule/OutgoingSlots.h"

#include <utility>

namespace orvek {

namespace {
constexpr int kSlots = WeekRecord::kOutSlots;
bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }
std::size_t at(int slot) { return static_cast<std::size_t>(slot); }
} // namespace

int outgoingCount(const WeekRecord& w) {
    int n = 0;
    for (std::uint16_t s : w.outSpeaker) n += s != 0;
    return n;
}

bool packOutgoing(WeekRecord& w) {
    // The packed result is built in a copy so the change can be detected. For example, speakers
    // {0,7,0,9,0,0} become {7,9,0,0,0,0}, each carrying its own congregation and talk, and the
    // call returns true.
    WeekRecord packed = w;
    packed.outSpeaker = {};
    packed.outCongregation = {};
    packed.outTalk = {};
    int next = 0;
    for (int k = 0; k < kSlots; ++k) {
        if (w.outSpeaker[at(k)] == 0) continue;
        packed.outSpeaker[at(next)] = w.outSpeaker[at(k)];
        packed.outCongregation[at(next)] = w.outCongregation[at(k)];
        packed.outTalk[at(next)] = w.outTalk[at(k)];
        ++next;
    }
    if (packed == w) return false;
    w = packed;
    return true;
}

int clampOutgoingSlot(const WeekRecord& w, int slot) {
    const int n = outgoingCount(w);
    // Example: with two filled slots, slot 5 becomes 1, slot 1 stays 1, and slot -1 becomes 0.
    if (n == 0 || slot < 0) return 0;
    return slot < n ? slot : n - 1;
}

int addOutgoingSpeaker(WeekRecord& w, int brotherNumber) {
    for (int k = 0; k < kSlots; ++k) {
        if (w.outSpeaker[at(k)] != 0) continue;
        // Only the speaker is written; the congregation and talk of that slot keep whatever they
        // already held.
        w.outSpeaker[at(k)] = static_cast<std::uint16_t>(brotherNumber);
        return k;
    }
    return -1;
}

void deleteOutgoingSlot(WeekRecord& w, int slot) {
    if (!validSlot(slot)) return;
    // Example: deleting slot 1 of speakers {7,9,4,0,0,0} gives {7,4,0,0,0,0}. The last slot is
    // then zeroed in all three arrays, so a full week also ends with one empty slot.
    for (int k = slot; k + 1 < kSlots; ++k) {
        w.outSpeaker[at(k)] = w.outSpeaker[at(k + 1)];
        w.outCongregation[at(k)] = w.outCongregation[at(k + 1)];
        w.outTalk[at(k)] = w.outTalk[at(k + 1)];
    }
    w.outSpeaker[at(kSlots - 1)] = w.outCongregation[at(kSlots - 1)] = w.outTalk[at(kSlots - 1)] = 0;
}

void exchangeOutgoingSlots(WeekRecord& wa, int a, WeekRecord& wb, int b) {
    // wa and wb may be the same record. When b is the empty slot after the filled ones, the
    // speaker moves there and packing closes the hole left at a.
    if (!validSlot(a) || !validSlot(b)) return;
    std::swap(wa.outSpeaker[at(a)], wb.outSpeaker[at(b)]);
    std::swap(wa.outCongregation[at(a)], wb.outCongregation[at(b)]);
    std::swap(wa.outTalk[at(a)], wb.outTalk[at(b)]);
    packOutgoing(wa);
    packOutgoing(wb);
}

} // namespace orvek
