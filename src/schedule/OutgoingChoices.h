#pragma once

#include <functional>
#include <string>

namespace orvek {

class COvDoc;
class Dialog;

// What the outgoing speakers page and the history editor share about a slot
// of an outgoing speaker: its button texts and the choice of its talk.

// "Esitelmä - title ( number ) ", or "Esitelmä" without a known talk.
std::string slotTalkText(const COvDoc& doc, int talk);
// "Seurakunta - name", or "Seurakunta" without a congregation.
std::string slotCongregationText(const COvDoc& doc, int congregation);

// Runs a child dialog of the caller and returns its result.
using ChildRunner = std::function<int(Dialog&)>;

// The talk list as a picker of the speaker's own talks (kind 2: his talk set
// may be edited first), opened on `talk`. His record is written back, and
// the brothers table updated, only when it was read intact and changed;
// when it cannot be read every talk is offered and nothing is written.
// Returns the chosen talkNumber, 0 when none was chosen.
int pickSpeakerTalk(COvDoc& doc, int speaker, int talk, const ChildRunner& run);

} // namespace orvek
