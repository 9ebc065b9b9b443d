/*
 * Runs the outgoing speakers page. Each week holds speaker, talk and congregation in parallel slot
 * arrays of its WeekRecord. A list row shows one slot: the selected slot for the selected week and
 * slot 0 for the others. The slot list shows the selected week's filled slots. rebuild is the
 * single refresh path, and it runs fillSlots, then the rows, then updateControls. Every edit
 * stores a changed copy with putWeek and then rebuilds. An exchange is armed with swapWeek_ and
 * swapSlot_, and a separate button performs it on a slot of another week.
 */
#include "schedule/OutgoingPage.h"

#include <algorithm>

#include "refdata/BrotherList.h"
#include "refdata/CongList.h"
#include "refdata/Contacts.h"
#include "refdata/UnavailableWeeks.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/OutgoingChoices.h"
#include "schedule/OutgoingSlots.h"
#include "schedule/SpeakerHistory.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kList = 1075, kSlots = 1028, kAdd = 1045, kReplace = 1046, kDelete = 1047, kTalk = 1043,
              kCongregation = 1044, kDateLabel = 1091, kLegend = 1127, kConflict = 1148, kAvailability = 4,
              kSpeakerHistory = 3, kContacts = 1109, kExchange = 1110, kDoExchange = 1111, kPrompt = 1165;
// The role under which chooseSpeaker opens the brothers list.
constexpr int kVisitingSpeakerRole = 5;
// The row of the slot list after the filled slots, offered during an exchange.
constexpr const char* kEmptySlotRow = " +...";

std::string word(int id) { return std::string(stringText(id)); }
// Turns a slot index into an array subscript without checking it; validSlot is the check.
std::size_t at(int slot) { return static_cast<std::size_t>(slot); }
// A slot index is valid from 0 to WeekRecord::kOutSlots - 1.
bool validSlot(int slot) { return slot >= 0 && slot < WeekRecord::kOutSlots; }

} // namespace

CSched::CSched(CTabSchedule& sheet) : WeekListPage(161, sheet, kList) {}

bool CSched::editable(int weekIndex) const { return doc_.inWindow(weekIndex); }

// Returns 0 for an invalid or empty slot. The slot buttons use this as their guard.
int CSched::slotSpeaker() const {
    if (!validSlot(selectedSlot_)) return 0;
    return doc_.weekRecord(selectedWeek()).outSpeaker[at(selectedSlot_)];
}

// Gives the speaker's name and the week's date. It is used for the exchange prompt and the label
// of the exchange button. An invalid slot gives an empty name.
std::string CSched::slotLabel(int weekIndex, int slot) const {
    const int speaker = validSlot(slot) ? doc_.weekRecord(weekIndex).outSpeaker[at(slot)] : 0;
    return doc_.brotherNameByNumber(speaker, false) + " (" + doc_.weekDateText(weekIndex + 1, 9) + ")";
}

// ---- the week list ----

std::string CSched::rowText(int x) {
    const WeekRecord w = doc_.weekRecord(x);
    std::string t = doc_.weekDateText(x + 1, 26) + "\t";
    if (!editable(x)) return t + "\t" + outsideWindowNote();
    // busyWeek marks a convention or other event of the congregation's own. An overseer visit
    // always shows its label. A busy week shows its label only while slot 0 has no speaker.
    // Otherwise the speaker's row is shown and flagged as a conflict.
    const bool busyWeek = (w.flags & (weekflag::convention | weekflag::otherEvent)) != 0;
    if (w.flags & weekflag::overseerVisit) return t + "\t" + weekEventLabel(weekflag::overseerVisit);
    if (busyWeek && w.outSpeaker[0] == 0) return t + "\t" + weekEventLabel(w.flags);
    // The selected week's row follows the selected slot, and every other row shows slot 0. For
    // example, with selectedSlot_ 2 the selected row shows slot 2's talk, speaker and
    // congregation.
    const int k = x == selectedWeek() && validSlot(selectedSlot_) ? selectedSlot_ : 0;
    const int speaker = w.outSpeaker[at(k)];
    t += w.outTalk[at(k)] != 0 ? doc_.talkNumberText(w.outTalk[at(k)]) : "   ";
    t += "\t";
    std::string marker = weekMarker(doc_, speaker, x, kOutgoingSpeaker, markers_);
    // A speaker who goes away during the congregation's own convention or event.
    if (speaker != 0 && busyWeek) {
        markers_.anyConflict = true;
        if (marker.empty()) marker = "# ";
    }
    t += marker + doc_.brotherNameByNumber(speaker, false);
    // The suffix tells that a second slot is filled, so the row shows only one of several
    // speakers.
    if (w.outSpeaker[1] != 0) t += " (+...)";
    return t + "\t" + doc_.congregationNameByNumber(w.outCongregation[at(k)], false);
}

// The first week whose first slot still lacks its talk or speaker.
int CSched::initialRow() const {
    // Only slot 0 is checked, and weeks outside the window or with events are not skipped.
    for (int r = 0; r < kWeekRows; ++r) {
        const WeekRecord w = doc_.weekRecord(firstListed_ + r);
        if (w.outTalk[0] == 0 || w.outSpeaker[0] == 0) return r;
    }
    return 0;
}

void CSched::rebuild(bool notify) {
    markers_ = {};
    // The slots first: they pack the selected week and settle the slot its row shows.
    fillSlots();
    fillWeekList(kList, firstListed_, selectedRow_, [this](int x) { return rowText(x); });
    updateControls();
    noteConflictState(markers_.anyConflict, lastConflict_, notify);
}

void CSched::onInit() { startList(); }

void CSched::onSelectionChange(int id) {
    if (id == kList) {
        weekSelected();
    } else if (id == kSlots) {
        // A new slot changes what the selected week's row shows, so the whole page is rebuilt.
        const int row = control(kSlots).selectedRow();
        if (row < 0) return;
        selectedSlot_ = row;
        rebuild(true);
    }
}

// A week chosen in the list: its slots, packed unless an exchange is under
// way, and the controls; the rows show the new week's selected slot.
void CSched::weekSelected() {
    const int row = control(kList).selectedRow();
    if (row < 0) return;
    // selectedSlot_ is kept across weeks, and fillSlots clamps it to the new week's slot rows.
    selectedRow_ = row;
    rebuild(true);
    setFocus(kList);
}

// ---- the slots of the selected week ----

void CSched::fillSlots() {
    const int week = selectedWeek();
    WeekRecord w = doc_.weekRecord(week);
    const bool exchanging = swapWeek_ != kNoExchange;
    // Packing is stored only when packOutgoing reports a change. During an exchange nothing is
    // packed, so the slot indices held in swapSlot_ and the slot rows do not move.
    if (!exchanging && editable(week) && packOutgoing(w)) doc_.putWeek(w, week);
    Control& slots = control(kSlots);
    slots.clear();
    for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
        const int speaker = w.outSpeaker[at(k)];
        // Empty slots get no row. Each row carries its slot index k as item data.
        if (speaker == 0) continue;
        std::string t = doc_.brotherNameByNumber(speaker, false);
        int day = 0;
        // day stays 0 unless meetingDayDiffers fills it. Only values 1 to 7 add a weekday name,
        // taken from the string table at firstWeekdayName + day - 1.
        if (doc_.findCongregation(w.outCongregation[at(k)]) != 0) {
            doc_.meetingDayDiffers(w.outCongregation[at(k)], week, day);
            if (day >= 1 && day <= 7) t += " - " + word(sid::firstWeekdayName + day - 1);
        }
        slots.addItem(t, k);
    }
    // During an exchange a week with speakers offers its next empty slot;
    // a week with six has none, and a week without speakers offers nothing.
    const int filled = slots.count();
    if (exchanging && filled > 0 && filled < WeekRecord::kOutSlots) slots.addItem(kEmptySlotRow, filled);
    const int rows = slots.count();
    // Clamps the selection to the rows listed. For example, 3 rows and selectedSlot_ 5 give 2. No
    // rows gives slot 0 with no row selected.
    selectedSlot_ = rows == 0 ? 0 : std::clamp(selectedSlot_, 0, rows - 1);
    slots.setSelectedRow(rows == 0 ? -1 : selectedSlot_);
}

void CSched::updateControls() {
    const int week = selectedWeek();
    const WeekRecord w = doc_.weekRecord(week);
    const bool inWindow = editable(week);
    const bool exchanging = swapWeek_ != kNoExchange;
    const int rows = control(kSlots).count();
    const int s = selectedSlot_;
    const int speaker = slotSpeaker();
    const int congregation = validSlot(s) ? w.outCongregation[at(s)] : 0;
    const int talk = validSlot(s) ? w.outTalk[at(s)] : 0;
    const std::string name = doc_.brotherNameByNumber(speaker, false);

    // The slot's talk and congregation belong to a speaker; the empty slot
    // offered by an exchange has neither.
    const bool slotFilled = inWindow && rows > 0 && speaker != 0;
    for (int id : {kTalk, kCongregation}) show(id, slotFilled);
    setText(kTalk, slotTalkText(doc_, talk));
    setText(kCongregation, slotCongregationText(doc_, congregation));

    show(kPrompt, exchanging);
    setText(kDateLabel, doc_.weekDateText(week + 1, 24));

    show(kLegend, markers_.anyUnavailable);
    // When the slot's speaker is unavailable, his availability button takes the place of the
    // legend.
    const bool unavailable = speaker != 0 && !doc_.isAvailable(speaker, week + 1);
    if (unavailable) {
        setText(kAvailability, substitute(word(sid::showAvailabilityOf), name));
        show(kLegend, false);
    }
    show(kAvailability, unavailable);

    const bool spokeBefore =
        speaker != 0 && (doc_.lastTalkHere(speaker, week - 1) != 0 || doc_.lastTalkAway(speaker, week - 1) != 0);
    if (spokeBefore) setText(kSpeakerHistory, substitute(word(sid::showPreviousOf), name));
    show(kSpeakerHistory, spokeBefore);

    // During an exchange the add, replace and delete buttons are hidden, the exchange button
    // cancels, and the second button names both slots of the swap.
    if (exchanging) {
        for (int id : {kAdd, kReplace, kDelete}) show(id, false);
        setText(kExchange, word(sid::cancelExchange));
        show(kExchange, true);
        setText(kDoExchange,
                word(sid::exchangeWord) + " " + slotLabel(swapWeek_, swapSlot_) + " <-> " + slotLabel(week, s));
        // Only onto a slot the selected week offers, and never within the exchange week.
        show(kDoExchange, inWindow && rows > 0 && week != swapWeek_);
    } else {
        // No speaker can be added in a week with an overseer visit.
        show(kAdd, inWindow && !(w.flags & weekflag::overseerVisit));
        for (int id : {kReplace, kDelete}) show(id, inWindow && rows > 0);
        setText(kExchange, word(sid::exchangeWord));
        // An exchange can start only from a slot that holds something.
        show(kExchange, inWindow && rows > 0 && (talk != 0 || speaker != 0 || congregation != 0));
        show(kDoExchange, false);
    }

    show(kConflict, markers_.anyConflict);
    std::string conflict = word(sid::scheduleConflict);
    // When the speaker has no other assignment this week, a convention or other event is turned
    // into an offset from firstAssignmentName. The same lookup then names it. For a convention,
    // word(firstAssignmentName + other) is the conventionLabel string.
    int other = doc_.assignmentInWeek(speaker, week, kOutgoingSpeaker);
    if (speaker != 0 && other == kNoAssignment) {
        if (w.flags & weekflag::convention)
            other = sid::conventionLabel - sid::firstAssignmentName;
        else if (w.flags & weekflag::otherEvent)
            other = sid::otherEventLabel - sid::firstAssignmentName;
    }
    if (speaker != 0 && other != kNoAssignment)
        conflict += "  " + doc_.weekDateText(week + 1, 8) + "\n" + name + "\n" +
                    word(sid::firstAssignmentName + other) + " - " + word(sid::visitingSpeakerWord);
    // The conflict text is set for every slot, even while the label is hidden.
    setText(kConflict, conflict);

    // Contacts are offered only when the slot has a congregation.
    show(kContacts, inWindow && congregation != 0);
}

// ---- the buttons ----

void CSched::onCommand(int id) {
    switch (id) {
    case kAdd:
        add();
        break;
    case kReplace:
        replace();
        break;
    case kDelete:
        remove();
        break;
    case kTalk:
        pickTalk();
        break;
    case kCongregation:
        pickCongregation();
        break;
    case kExchange:
        startOrCancelExchange();
        break;
    case kDoExchange:
        exchange();
        break;
    case kContacts:
        showContacts();
        break;
    case kAvailability:
        showAvailability();
        break;
    case kSpeakerHistory:
        showHistory();
        break;
    default:
        break;
    }
}

// The brothers list as the visiting speakers of the own congregation; the
// chosen brotherNumber, 0 when none was chosen.
int CSched::chooseSpeaker() {
    BrotherListOptions options;
    // Limited to the own congregation, with the slot's current speaker preselected.
    options.congregationFilter = doc_.settings.ownCongregationNumber;
    options.role = kVisitingSpeakerRole;
    options.weekIndex = selectedWeek();
    options.preselectedBrother = slotSpeaker();
    CBrotherList picker(doc_, options);
    if (runChild(picker) != IDOK) return 0;
    return picker.chosenBrother();
}

void CSched::add() {
    const int week = selectedWeek();
    if (!editable(week)) return;
    const int brother = chooseSpeaker();
    if (brother != 0) {
        WeekRecord w = doc_.weekRecord(week);
        // addOutgoingSpeaker returns the slot the brother went into, or a negative value when the
        // week is full.
        const int slot = addOutgoingSpeaker(w, brother);
        // A seventh speaker is refused: the week keeps its six.
        selectedSlot_ = slot < 0 ? 0 : slot;
        if (slot >= 0) doc_.putWeek(w, week);
    }
    // Rebuilt even when the choice was cancelled.
    rebuild(true);
    setFocus(kList);
}

void CSched::replace() {
    const int week = selectedWeek();
    const int slot = selectedSlot_;
    if (!editable(week) || !validSlot(slot) || slotSpeaker() == 0) return;
    const int brother = chooseSpeaker();
    // Choosing the same speaker again changes nothing. A new speaker clears the slot's
    // congregation and talk, which were arranged for the previous one.
    if (brother != 0 && brother != slotSpeaker()) {
        WeekRecord w = doc_.weekRecord(week);
        w.outSpeaker[at(slot)] = static_cast<std::uint16_t>(brother);
        w.outCongregation[at(slot)] = w.outTalk[at(slot)] = 0;
        doc_.putWeek(w, week);
    }
    rebuild(true);
    setFocus(kList);
}

void CSched::remove() {
    const int week = selectedWeek();
    if (!editable(week) || slotSpeaker() == 0) return;
    WeekRecord w = doc_.weekRecord(week);
    // After the slot is deleted, the rebuild clamps selectedSlot_ to the rows that remain.
    deleteOutgoingSlot(w, selectedSlot_);
    doc_.putWeek(w, week);
    rebuild(true);
    setFocus(kList);
}

void CSched::pickTalk() {
    const int week = selectedWeek();
    const int speaker = slotSpeaker();
    if (!editable(week) || speaker == 0) return;
    // The talk list opens on the slot's current talk. A result of 0 leaves the slot unchanged.
    const int talk = pickSpeakerTalk(doc_, speaker, doc_.weekRecord(week).outTalk[at(selectedSlot_)],
                                     [this](Dialog& d) { return runChild(d); });
    if (talk != 0) {
        WeekRecord w = doc_.weekRecord(week);
        w.outTalk[at(selectedSlot_)] = static_cast<std::uint16_t>(talk);
        doc_.putWeek(w, week);
    }
    rebuild(true);
    setFocus(kList);
}

void CSched::pickCongregation() {
    const int week = selectedWeek();
    if (!editable(week) || slotSpeaker() == 0) return;
    const std::size_t current = doc_.findCongregation(doc_.weekRecord(week).outCongregation[at(selectedSlot_)]);
    // findCongregation returns the table row plus one, or 0 when the number is unknown. So the
    // picker starts on that row, or on row 0.
    CCongList picker(doc_, true, current != 0 ? static_cast<int>(current) - 1 : 0);
    // A chosen number of 0 counts as no choice.
    if (runChild(picker) == IDOK && picker.chosenNumber() != 0) {
        WeekRecord w = doc_.weekRecord(week);
        w.outCongregation[at(selectedSlot_)] = static_cast<std::uint16_t>(picker.chosenNumber());
        doc_.putWeek(w, week);
    }
    rebuild(true);
    setFocus(kList);
}

// ---- the exchange ----

void CSched::startOrCancelExchange() {
    // A second press cancels. Arming needs an editable week with at least one listed slot, and the
    // prompt text is set only then.
    if (swapWeek_ != kNoExchange) {
        swapWeek_ = kNoExchange;
        swapSlot_ = 0;
        rebuild(true);
        return;
    }
    if (!editable(selectedWeek()) || control(kSlots).count() == 0) return;
    swapWeek_ = selectedWeek();
    swapSlot_ = selectedSlot_;
    setText(kPrompt, substitute(word(sid::exchangePrompt), slotLabel(swapWeek_, swapSlot_)));
    rebuild(true);
}

void CSched::exchange() {
    const int week = selectedWeek();
    // The exchange needs another editable week than swapWeek_ with at least one slot row. The
    // selected slot may be the extra empty row that fillSlots offers.
    if (swapWeek_ == kNoExchange || week == swapWeek_ || !editable(week) || !editable(swapWeek_) ||
        control(kSlots).count() == 0)
        return;
    WeekRecord a = doc_.weekRecord(swapWeek_);
    WeekRecord b = doc_.weekRecord(week);
    exchangeOutgoingSlots(a, swapSlot_, b, selectedSlot_);
    doc_.putWeek(a, swapWeek_);
    doc_.putWeek(b, week);
    // Ending the exchange before the rebuild lets fillSlots pack the selected week again.
    swapWeek_ = kNoExchange;
    swapSlot_ = 0;
    rebuild(false);
    setFocus(kList);
}

// ---- views of the slot's speaker and congregation ----

void CSched::showContacts() {
    const WeekRecord w = doc_.weekRecord(selectedWeek());
    // An invalid slot opens no contacts.
    if (!validSlot(selectedSlot_)) return;
    CContacts contacts(doc_, w.outSpeaker[at(selectedSlot_)], w.outCongregation[at(selectedSlot_)]);
    runChild(contacts);
    setFocus(kList);
}

void CSched::showAvailability() {
    CUnavailableWeeks weeks(doc_, slotSpeaker(), false, true);
    runChild(weeks);
    setFocus(kList);
}

void CSched::showHistory() {
    // CSpeakerHistory takes the brothers-table row of the slot's speaker, not his brotherNumber.
    CSpeakerHistory history(doc_, static_cast<int>(doc_.findBrother(slotSpeaker())));
    runChild(history);
    setFocus(kList);
}

} // namespace orvek
