/*
 * Edits the weeks table one week at a time in a modal dialog. Entry i of the week combo stands for
 * week baseWeek + i. copy_ is the shown week's working copy, which every picker edits and from
 * which refreshAll redraws the texts, the outgoing slots and the slot buttons. Leaving a week
 * writes copy_ back when changed_ is set and loads the next week, and OK writes the shown week;
 * only clearWeek writes at once. slot_ is the selected outgoing slot, which refreshSlots keeps
 * within the packed slots.
 */
#include "schedule/HistoryEdit.h"

#include <algorithm>

#include "refdata/BrotherList.h"
#include "refdata/CircuitList.h"
#include "refdata/CongList.h"
#include "refdata/TalkList.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/OutgoingChoices.h"
#include "schedule/OutgoingSlots.h"
#include "store/Document.h"

namespace orvek {

namespace {

constexpr int kWeeks = 1037, kPrevious = 1026, kNext = 1025, kSpeaker = 1042, kTalk = 1040, kChairman = 1039,
              kReader = 1041, kHost = 1038, kSlots = 1028, kSpin = 1052, kAdd = 1045, kReplace = 1046, kDelete = 1047,
              kSlotTalk = 1043, kSlotCongregation = 1044, kClear = 1092;
constexpr int kSpeakerRole = 4, kVisitingSpeakerRole = 5, kChairmanRole = 6, kReaderRole = 7;
// The combo lists the weeks up to this many after the current one, at most kMaxEntries.
constexpr int kWeeksAhead = 30, kMaxEntries = 590;

std::string word(int id) { return std::string(stringText(id)); }
std::size_t at(int slot) { return static_cast<std::size_t>(slot); }
bool validSlot(int slot) { return slot >= 0 && slot < WeekRecord::kOutSlots; }
// An empty name leaves the bare word, with no dash.
std::string withName(int id, const std::string& name) { return name.empty() ? word(id) : word(id) + " - " + name; }

} // namespace

CHistoryEdit::CHistoryEdit(COvDoc& doc) : Dialog(148), doc_(doc) {}

// Entry 0 is baseWeek, the first week of the table.
int CHistoryEdit::weekOfEntry(int entry) const { return doc_.baseWeek + entry; }

// From the first week of the weeks table to the current week + 30, within
// the stored window.
int CHistoryEdit::entryCount() const {
    // With baseWeek 400 and currentWeek 520, upTo is 150, so the combo gets 150 entries if the
    // window holds that many. A currentWeek more than 30 weeks before baseWeek gives 0 entries.
    const int upTo = doc_.currentWeek + kWeeksAhead - doc_.baseWeek;
    return std::clamp(std::min(upTo, COvDoc::kWindowWeeks), 0, kMaxEntries);
}

void CHistoryEdit::onInit() {
    Control& weeks = control(kWeeks);
    for (int i = 0; i < entryCount(); ++i) weeks.addItem(doc_.weekDateText(weekOfEntry(i) + 1, 26), i);
    // Last week: week index currentWeek - 2.
    entry_ = std::clamp(doc_.currentWeek - 2 - doc_.baseWeek, 0, std::max(entryCount() - 1, 0));
    weeks.setSelectedRow(entry_);
    copy_ = doc_.weekRecord(shownWeek());
    // The reader and host buttons are hidden when the matching setting is 0.
    show(kReader, doc_.settings.scheduleReaders != 0);
    show(kHost, doc_.settings.scheduleHospitality != 0);
    refreshAll();
}

void CHistoryEdit::refreshAll() {
    refreshTexts();
    // refreshSlots packs copy_ and clamps slot_, so it must run before refreshSlotButtons, which
    // reads slot_.
    refreshSlots();
    refreshSlotButtons();
    setFocus(kWeeks);
}

// ---- the weeks ----

void CHistoryEdit::onSelectionChange(int id) {
    if (id == kWeeks) {
        weekChanged();
    } else if (id == kSlots) {
        const int row = control(kSlots).selectedRow();
        // A row of -1 leaves slot_ as it was.
        if (row >= 0) slot_ = row;
        refreshSlotButtons();
    }
}

// The week left keeps its edits in the weeks table; the new week's record
// becomes the working copy.
void CHistoryEdit::weekChanged() {
    const int entry = control(kWeeks).selectedRow();
    // Reselecting the shown entry, or losing the selection, keeps copy_ and its edits.
    if (entry < 0 || entry == entry_) return;
    // changed_ is not reset here, so once it is set, every week left afterwards is written back as
    // well.
    if (changed_) doc_.putWeek(copy_, shownWeek());
    entry_ = entry;
    copy_ = doc_.weekRecord(shownWeek());
    // The new week starts on its first outgoing slot.
    slot_ = 0;
    refreshAll();
}

void CHistoryEdit::step(int delta) {
    const int entry = entry_ + delta;
    // The bounds come from the combo's rows: Previous on entry 0 or Next on the last entry does
    // nothing.
    if (entry < 0 || entry >= control(kWeeks).count()) return;
    control(kWeeks).setSelectedRow(entry);
    // weekChanged is called directly. If a selection notice also arrives, its entry_ check makes
    // that second call do nothing.
    weekChanged();
}

void CHistoryEdit::onSpin(int id, int delta) {
    if (id != kSpin) return;
    const int rows = control(kSlots).count();
    // With no rows, clamping to rows - 1 would give an upper bound below 0.
    if (rows == 0) return;
    // With 3 rows, slot 2 and delta +1 stays at 2.
    slot_ = std::clamp(slot_ + delta, 0, rows - 1);
    control(kSlots).setSelectedRow(slot_);
    refreshSlotButtons();
}

// ---- the texts ----

void CHistoryEdit::refreshTexts() {
    const int week = shownWeek();
    setCaption(doc_.congregationNameByNumber(doc_.settings.ownCongregationNumber, false) + " - " +
               doc_.weekDateText(week + 1, 26));
    setText(kSpeaker, withName(sid::speakerWord, doc_.brotherNameByNumber(copy_.inSpeaker, false)));
    setText(kChairman, withName(sid::chairmanWord, doc_.brotherNameByNumber(copy_.chairman, false)));
    setText(kReader, withName(sid::readerWord, doc_.brotherNameByNumber(copy_.reader, false)));
    // findHost gives 0 for an unknown number, and then only the word is shown.
    setText(kHost, withName(sid::hospitalityWord,
                            doc_.findHost(copy_.hospitality) != 0 ? doc_.hostNameByNumber(copy_.hospitality) : ""));
    // A talk number missing from the talks table shows the bare word, just like no talk.
    setText(kTalk, copy_.inTalk != 0 && doc_.findTalk(copy_.inTalk) != kNotFound
                       ? doc_.talkText(copy_.inTalk, true, false)
                       : word(sid::talkWord));
    // Clear appears only when the week holds something to clear; of the outgoing speakers, only
    // the first slot is checked.
    show(kClear, copy_.inSpeaker != 0 || copy_.outSpeaker[0] != 0 || copy_.chairman != 0 || copy_.reader != 0 ||
                     copy_.hospitality != 0 || copy_.inTalk != 0);
}

// The outgoing speakers of the working copy, packed.
void CHistoryEdit::refreshSlots() {
    // Packing rewrites copy_ itself, so merely showing a week can change its working copy.
    packOutgoing(copy_);
    Control& slots = control(kSlots);
    slots.clear();
    for (int k = 0; k < outgoingCount(copy_); ++k)
        slots.addItem(doc_.brotherNameByNumber(copy_.outSpeaker[at(k)], false), k);
    slot_ = clampOutgoingSlot(copy_, slot_);
    // No row is selected when the week has no outgoing speakers.
    slots.setSelectedRow(slots.count() > 0 ? slot_ : -1);
}

void CHistoryEdit::refreshSlotButtons() {
    const int rows = control(kSlots).count();
    for (int id : {kReplace, kDelete, kSlotTalk, kSlotCongregation}) show(id, rows > 0);
    // The spin control appears only with at least two speakers.
    show(kSpin, rows >= 2);
    // This keeps the array index non-negative. With no rows, the slot texts are built from value
    // 0.
    const int s = std::max(slot_, 0);
    setText(kSlotTalk, slotTalkText(doc_, rows > 0 ? copy_.outTalk[at(s)] : 0));
    setText(kSlotCongregation, slotCongregationText(doc_, rows > 0 ? copy_.outCongregation[at(s)] : 0));
    setFocus(kWeeks);
}

// ---- the buttons ----

void CHistoryEdit::onCommand(int id) {
    switch (id) {
    // Navigation and Clear return before the change mark: step goes through weekChanged, and
    // clearWeek marks and redraws by itself.
    case kPrevious:
        step(-1);
        return;
    case kNext:
        step(+1);
        return;
    case kClear:
        clearWeek();
        return;
    case kSpeaker:
        chooseSpeaker();
        break;
    case kTalk:
        chooseTalk();
        break;
    case kChairman:
        chooseLocal(kChairmanRole, &WeekRecord::chairman);
        break;
    case kReader:
        chooseLocal(kReaderRole, &WeekRecord::reader);
        break;
    case kHost:
        chooseHost();
        break;
    case kAdd:
        addOutgoing();
        break;
    case kReplace:
        replaceOutgoing();
        break;
    case kDelete:
        deleteOutgoing();
        break;
    case kSlotTalk:
        chooseSlotTalk();
        break;
    case kSlotCongregation:
        chooseSlotCongregation();
        break;
    default:
        // Other commands go to the base dialog and mark nothing.
        Dialog::onCommand(id);
        return;
    }
    // Every edit counts as a change, also one whose picker was cancelled.
    changed_ = true;
    refreshAll();
}

void CHistoryEdit::onOK() {
    // Weeks left earlier were already written by weekChanged, and a cleared week by clearWeek;
    // only the shown week is written here.
    if (changed_) doc_.putWeek(copy_, shownWeek());
    changed_ = false;
    endDialog(IDOK);
}

int CHistoryEdit::chooseBrother(int role, int congregationFilter, int current) {
    BrotherListOptions options;
    options.role = role;
    // chooseSpeaker passes 0 here, while the local duties and the outgoing slots pass the own
    // congregation number.
    options.congregationFilter = congregationFilter;
    options.preselectedBrother = current;
    CBrotherList picker(doc_, options);
    // A cancelled picker, or a row outside doc_.brothers, gives -1, so callers may index brothers
    // once the result is >= 0.
    if (runChild(picker) != IDOK) return -1;
    const int row = picker.chosenRow();
    return row >= 0 && static_cast<std::size_t>(row) < doc_.brothers.size() ? row : -1;
}

void CHistoryEdit::chooseSpeaker() {
    const int row = chooseBrother(kSpeakerRole, 0, copy_.inSpeaker);
    if (row < 0) return;
    const BrotherSummary& b = doc_.brothers[static_cast<std::size_t>(row)];
    // The speaker and his congregation are taken together from his record.
    copy_.inSpeaker = b.brotherNumber;
    copy_.inSpeakerCongregation = b.congregationNumber;
}

// Every talk with a title, opened on the week's talk (talk 1 without one).
void CHistoryEdit::chooseTalk() {
    TalkListOptions options;
    options.mode = TalkListMode::picker;
    // findTalk gives a 0-based row or kNotFound. The picker expects row + 1, with 0 for none, so a
    // talk at row 4 preselects 5.
    const std::size_t row = doc_.findTalk(copy_.inTalk != 0 ? copy_.inTalk : 1);
    options.preselectedTalkRow = row != kNotFound ? static_cast<int>(row) + 1 : 0;
    CTalkList picker(doc_, options);
    if (runChild(picker) != IDOK) return;
    const int chosen = picker.chosenTalkRow();
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < doc_.talks.size())
        copy_.inTalk = doc_.talks[static_cast<std::size_t>(chosen)].talkNumber;
}

// The pointer to member lets the chairman and the reader share one picker. The current holder is
// preselected, and the own congregation number is passed as the filter.
void CHistoryEdit::chooseLocal(int role, std::uint16_t WeekRecord::*field) {
    const int row = chooseBrother(role, doc_.settings.ownCongregationNumber, copy_.*field);
    if (row >= 0) copy_.*field = doc_.brothers[static_cast<std::size_t>(row)].brotherNumber;
}

void CHistoryEdit::chooseHost() {
    const std::size_t current = doc_.findHost(copy_.hospitality);
    // findHost's result goes to the picker as it is, or -1 when it is 0. A chosen key of 0 counts
    // as no choice.
    CCircuitList picker(doc_, true, current != 0 ? static_cast<int>(current) : -1);
    if (runChild(picker) == IDOK && picker.chosenKey() != 0)
        copy_.hospitality = static_cast<std::uint16_t>(picker.chosenKey());
}

// A brother goes once into a week; a seventh is refused.
void CHistoryEdit::addOutgoing() {
    // Nobody is preselected for a new slot.
    const int row = chooseBrother(kVisitingSpeakerRole, doc_.settings.ownCongregationNumber, 0);
    if (row < 0) return;
    const std::uint16_t brother = doc_.brothers[static_cast<std::size_t>(row)].brotherNumber;
    // A brother already in any slot is ignored without a message.
    if (std::find(copy_.outSpeaker.begin(), copy_.outSpeaker.end(), brother) != copy_.outSpeaker.end()) return;
    const int slot = addOutgoingSpeaker(copy_, brother);
    // addOutgoingSpeaker gives -1 when it refuses; otherwise the new slot becomes the selected
    // one.
    if (slot >= 0) slot_ = slot;
}

void CHistoryEdit::replaceOutgoing() {
    if (!validSlot(slot_) || copy_.outSpeaker[at(slot_)] == 0) return;
    const int row =
        chooseBrother(kVisitingSpeakerRole, doc_.settings.ownCongregationNumber, copy_.outSpeaker[at(slot_)]);
    if (row < 0) return;
    const std::uint16_t brother = doc_.brothers[static_cast<std::size_t>(row)].brotherNumber;
    // Choosing the same brother again keeps his talk and congregation.
    if (brother == copy_.outSpeaker[at(slot_)]) return;
    copy_.outSpeaker[at(slot_)] = brother;
    // The talk and congregation belonged to the previous speaker, so both are reset to 0.
    copy_.outCongregation[at(slot_)] = copy_.outTalk[at(slot_)] = 0;
}

void CHistoryEdit::deleteOutgoing() {
    // Out-of-range or empty slots are ignored.
    if (validSlot(slot_) && copy_.outSpeaker[at(slot_)] != 0) deleteOutgoingSlot(copy_, slot_);
}

void CHistoryEdit::chooseSlotTalk() {
    if (!validSlot(slot_) || copy_.outSpeaker[at(slot_)] == 0) return;
    // The lambda runs the talk picker as a child of this dialog; a result of 0 leaves the slot's
    // talk unchanged.
    const int talk = pickSpeakerTalk(doc_, copy_.outSpeaker[at(slot_)], copy_.outTalk[at(slot_)],
                                     [this](Dialog& d) { return runChild(d); });
    if (talk != 0) copy_.outTalk[at(slot_)] = static_cast<std::uint16_t>(talk);
}

void CHistoryEdit::chooseSlotCongregation() {
    if (!validSlot(slot_) || copy_.outSpeaker[at(slot_)] == 0) return;
    const std::size_t current = doc_.findCongregation(copy_.outCongregation[at(slot_)]);
    // findCongregation gives a 1-based row, or 0 when not found, while the picker takes a 0-based
    // row. A congregation at row 3 preselects 2, and none preselects 0.
    CCongList picker(doc_, true, current != 0 ? static_cast<int>(current) - 1 : 0);
    if (runChild(picker) == IDOK && picker.chosenNumber() != 0)
        copy_.outCongregation[at(slot_)] = static_cast<std::uint16_t>(picker.chosenNumber());
}

// Everything of the week but its number (the event flags too), stored at once.
void CHistoryEdit::clearWeek() {
    // Only the week number survives, so the cleared record still names its week.
    const std::uint16_t week = copy_.week;
    copy_ = WeekRecord{};
    copy_.week = week;
    // The cleared copy is written at once rather than waiting for OK or a week change.
    doc_.putWeek(copy_, shownWeek());
    // Setting changed_ makes OK, or leaving the week, write the cleared copy again.
    changed_ = true;
    slot_ = 0;
    refreshAll();
}

} // namespace orvek
