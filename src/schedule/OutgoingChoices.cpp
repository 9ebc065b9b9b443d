/*
 * Helpers for a slot of an outgoing speaker. They build the captions of the slot's talk and
 * congregation buttons, and they run the talk list as a picker of the speaker's own talks through
 * a caller-supplied ChildRunner. When the picker changed the speaker's record, it is written back
 * and the brothers summary is refreshed.
 */
#include "schedule/OutgoingChoices.h"

#include "refdata/TalkList.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"

namespace orvek {

std::string slotTalkText(const COvDoc& doc, int talk) {
    // A talk number of 0, or one the talks table does not hold, gives just the bare word.
    if (talk != 0 && doc.findTalk(talk) != kNotFound) return doc.talkText(talk, true, true);
    return std::string(stringText(sid::talkWord));
}

std::string slotCongregationText(const COvDoc& doc, int congregation) {
    std::string t(stringText(sid::congregationWord));
    if (congregation != 0) t += " - " + doc.congregationNameByNumber(congregation, false);
    return t;
}

int pickSpeakerTalk(COvDoc& doc, int speaker, int talk, const ChildRunner& run) {
    const std::size_t row = doc.findBrother(speaker);
    BrotherRecord record;
    // position is nonzero only when the brother was found and his record was read. It selects
    // picker kind 2 with his record, or kind 1 with every talk.
    const int position = row != kNotFound ? doc.readBrother(row, record) : 0;
    TalkListOptions options;
    options.mode = TalkListMode::picker;
    options.pickerKind = position != 0 ? 2 : 1;
    if (position != 0) options.brother = record;
    const std::size_t talkRow = doc.findTalk(talk);
    // The picker takes a one-based talks-table row, where 0 means no preselection.
    options.preselectedTalkRow = talkRow != kNotFound ? static_cast<int>(talkRow) + 1 : 0;
    CTalkList picker(doc, options);
    if (run(picker) != IDOK) return 0;
    // A record changed in the picker is stored only if writeBrother succeeds. Only then is the
    // cached summary at row rebuilt from it.
    if (position != 0 && !(picker.brother() == record) && doc.writeBrother(position, picker.brother()))
        doc.brothers[row] = BrotherSummary::fromRecord(picker.brother(), static_cast<std::uint16_t>(position));
    const int chosen = picker.chosenTalkRow();
    // A chosen row outside the talks table counts as no choice.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= doc.talks.size()) return 0;
    return doc.talks[static_cast<std::size_t>(chosen)].talkNumber;
}

} // namespace orvek
