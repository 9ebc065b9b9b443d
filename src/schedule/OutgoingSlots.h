#pragma once

// The outgoing speakers of a week: up to six slots of speaker, congregation
// and talk that belong together and are kept packed from slot 0. The
// outgoing speakers page and the history editor edit them through these
// operations, which never index outside the six slots.

#include "store/Records.h"

namespace orvek {

// The number of filled slots (slots with a speaker).
int outgoingCount(const WeekRecord& w);
// Moves the filled slots, in their order, to the front with their
// congregation and talk; the rest become empty. True when anything moved.
bool packOutgoing(WeekRecord& w);
// The slot a selection may point at: 0 when the week has no speaker, else
// the slot clamped to the filled ones.
int clampOutgoingSlot(const WeekRecord& w, int slot);
// Puts a speaker into the first empty slot; -1 (nothing changed) when all
// six are taken, else the slot.
int addOutgoingSpeaker(WeekRecord& w, int brotherNumber);
// Empties a slot and moves the later slots one place down.
void deleteOutgoingSlot(WeekRecord& w, int slot);
// Exchanges slot a of week wa with slot b of week wb (speaker, congregation
// and talk; slot b may be the empty slot after the filled ones) and packs
// both weeks, so that no hole reads as "no outgoing speaker".
void exchangeOutgoingSlots(WeekRecord& wa, int a, WeekRecord& wb, int b);

} // namespace orvek
