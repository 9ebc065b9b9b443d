/*
 * Runs the speaker picker for options_.weekIndex. It lists the brothers who can give a talk,
 * narrowed by the circuit and congregation boxes (or by a fixed congregation, which hides both
 * boxes) and by an optional talk filter. Selecting a row sets chosen_ to a brothers-table row and
 * updates the per-brother buttons and note. Those buttons open the history, unavailable-weeks and
 * contacts dialogs or the talk picker. OK accepts only a brother who is available that week.
 * pickTalk writes the chosen talk into the week and then goes through the same OK path.
 */
#include "schedule/SpeakerPicker.h"

#include "refdata/Contacts.h"
#include "refdata/UnavailableWeeks.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/TalkPicker.h"
#include "schedule/BrotherFilters.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kCongregations = 1037, kCircuits = 1038, kList = 1096, kNotes = 1171, kPickTalk = 1166,
              kPrevious = 3, kAvailability = 4, kContacts = 1109;
} // namespace

CSpeakerPicker::CSpeakerPicker(COvDoc& doc, SpeakerPickerOptions options)
    : Dialog(162), doc_(doc), options_(std::move(options)) {}

// No chosen brother gives 0.
int CSpeakerPicker::chosenBrother() const { return chosen_ >= 0 ? doc_.brotherNumberAt(static_cast<std::size_t>(chosen_)) : 0; }

void CSpeakerPicker::onInit() {
    circuitChoice_ = 0;
    congregationChoice_ = 0;
    setCaption(options_.caption);
    if (options_.fixedCongregation != 0) {
        // With a fixed congregation the boxes are hidden and never filled; circuitChoice_ stays 0,
        // so no circuit filter applies.
        show(kCircuits, false);
        show(kCongregations, false);
    } else {
        fillCircuitBox(doc_, control(kCircuits));
        fillCongregationBox(doc_, control(kCongregations), 0);
    }
    fillList();
    setFocus(kList);
}

int CSpeakerPicker::chosenCircuit() const {
    const Control& box = control(kCircuits);
    // A choice of 0, a negative one or one past the box's rows means no circuit filter.
    return circuitChoice_ > 0 && circuitChoice_ < box.count() ? static_cast<int>(box.itemData(circuitChoice_)) : 0;
}

int CSpeakerPicker::chosenCongregation() const {
    if (options_.fixedCongregation != 0) return options_.fixedCongregation;
    // With a fixed congregation the box choice is ignored.
    return congregationOfEntry(doc_, control(kCongregations), congregationChoice_);
}

// The brothers who could speak, in table order, each with his last talk here.
void CSpeakerPicker::fillList() {
    const int circuit = chosenCircuit();
    const int congregation = chosenCongregation();
    Control& list = control(kList);
    list.clear();
    chosen_ = -1; // a brother is chosen again by selecting a row of the new list
    int remembered = -1;
    for (std::size_t row = 0; row < doc_.brothers.size(); ++row) {
        const BrotherSummary& b = doc_.brothers[row];
        // Skipped are brothers marked until further notice, brothers without a congregation, and
        // brothers without the filtered talk, or without any talk when there is no filter.
        if (b.untilFurtherNotice() || b.congregationNumber == 0) continue;
        if (congregation != 0 && b.congregationNumber != congregation) continue;
        if (options_.talkFilter != 0 ? !b.talks.has(options_.talkFilter) : !b.talks.any()) continue;
        const std::size_t c = doc_.findCongregation(b.congregationNumber);
        // With a circuit chosen, a brother whose congregation is not found in the table is
        // skipped.
        if (circuit != 0 && (c == 0 || doc_.congregations[c - 1].circuitNumber != circuit)) continue;
        std::string text;
        // "* " marks a brother who is not available in the picked week; isAvailable takes the
        // one-based week number.
        if (!doc_.isAvailable(b.brotherNumber, options_.weekIndex + 1)) text = "* ";
        text += speakerName(doc_, row, false) + "\t" + (c ? doc_.congregations[c - 1].name : std::string()) + "\t";
        // lastTalkHere returns a one-based week number, or 0 when there is none, so that week's
        // talk is read from record w - 1.
        if (int w = doc_.lastTalkHere(b.brotherNumber, 0)) {
            text += doc_.weekDateText(w, 10);
            const std::string number = doc_.talkNumberText(doc_.weekRecord(w - 1).inTalk);
            if (!number.empty()) text += " ( " + number + " ) ";
        }
        // The first row of the current speaker is remembered so that it can be reselected.
        if (remembered < 0 && options_.currentSpeaker != 0 && b.brotherNumber == options_.currentSpeaker)
            remembered = list.count();
        list.addItem(std::move(text), static_cast<std::intptr_t>(row));
    }
    show(kContacts, false);
    // A row is preselected only when a current speaker is given; if he is not listed, the first
    // row is taken. Otherwise no brother is chosen and the contacts button stays hidden.
    if (options_.currentSpeaker != 0 && list.count() > 0) {
        list.setSelectedRow(remembered < 0 ? 0 : remembered);
        selectionChanged();
    }
}

void CSpeakerPicker::hideBrotherButtons() {
    for (int id : {kPrevious, kAvailability, kContacts, kPickTalk}) show(id, false);
    setText(kNotes, {});
}

void CSpeakerPicker::onSelectionChange(int id) {
    if (id == kCircuits) {
        // selectedRow may be -1 here; chosenCircuit treats that as no circuit filter.
        circuitChoice_ = control(kCircuits).selectedRow();
        fillCongregationBox(doc_, control(kCongregations), chosenCircuit());
        congregationChoice_ = 0;
        // fillList resets chosen_, so the per-brother buttons and the note are cleared first.
        hideBrotherButtons();
        fillList();
    } else if (id == kCongregations) {
        congregationChoice_ = control(kCongregations).selectedRow();
        hideBrotherButtons();
        fillList();
    } else if (id == kList) {
        selectionChanged();
    }
}

// The buttons and the note of the selected brother.
void CSpeakerPicker::selectionChanged() {
    const Control& list = control(kList);
    // Without a selection, the buttons and the note keep their last state.
    if (list.selectedRow() < 0) return;
    chosen_ = static_cast<int>(list.itemData(list.selectedRow()));
    const std::size_t row = static_cast<std::size_t>(chosen_);
    const BrotherSummary& b = doc_.brothers[row];
    const std::string name = doc_.brotherName(row, false);
    // The talk button appears only when no talk filter applies, and shows how many talks the
    // brother has.
    if (options_.talkFilter == 0) {
        setText(kPickTalk, std::string(stringText(sid::pickTalkOf)) + " - " + name + " ( " +
                               decimal(b.talks.count()) + " )");
        show(kPickTalk);
    } else {
        show(kPickTalk, false);
    }
    setText(kPrevious, substitute(stringText(sid::showPreviousOf), name));
    // Previous is shown only when he has given a talk here; Availability only when he is
    // unavailable in this week.
    show(kPrevious, doc_.lastTalkHere(b.brotherNumber, 0) != 0);
    setText(kAvailability, substitute(stringText(sid::showAvailabilityOf), name));
    show(kAvailability, !doc_.isAvailable(b.brotherNumber, options_.weekIndex + 1));
    show(kContacts);
    std::string notes = doc_.brotherNotes(row);
    // Leading '!' and space characters are stripped from the note; a note made only of those shows
    // nothing.
    std::size_t start = notes.find_first_not_of("! ");
    notes = start == std::string::npos ? std::string() : trimText(notes.substr(start));
    setText(kNotes, notes.empty() ? std::string() : " - " + notes + " -");
}

void CSpeakerPicker::onDoubleClick(int id) {
    if (id == kList) onOK();
}

void CSpeakerPicker::onCommand(int id) {
    // The per-brother buttons do nothing while no brother is chosen.
    if (chosen_ < 0 && (id == kPickTalk || id == kPrevious || id == kAvailability || id == kContacts)) return;
    const int brother = chosenBrother();
    switch (id) {
    case kPickTalk: pickTalk(); break;
    case kPrevious: {
        CSpeakerHistory history(doc_, chosen_);
        runChild(history);
        break;
    }
    case kAvailability: {
        CUnavailableWeeks weeks(doc_, brother, false, true);
        runChild(weeks);
        break;
    }
    case kContacts: {
        CContacts contacts(doc_, brother, doc_.brothers[static_cast<std::size_t>(chosen_)].congregationNumber);
        runChild(contacts);
        break;
    }
    // Every other command, OK included, goes to the base dialog.
    default: Dialog::onCommand(id);
    }
}

// OK with a brother who is not available in the week tells so and stays open.
void CSpeakerPicker::onOK() {
    // Without a selection the picker ends with IDCANCEL and chosenBrother returns 0.
    if (control(kList).selectedRow() < 0 || chosen_ < 0) {
        chosen_ = -1;
        endDialog(IDCANCEL);
        return;
    }
    const int brother = chosenBrother();
    if (doc_.isAvailable(brother, options_.weekIndex + 1)) {
        endDialog(IDOK);
        return;
    }
    // The dialog stays open, so another brother can be chosen.
    showMessage(substitute(stringText(sid::notAvailable), doc_.brotherName(static_cast<std::size_t>(chosen_), false)) +
                " - " + doc_.weekDateText(options_.weekIndex + 1, 2));
}

// The talk picked for the selected brother is written into the week at once;
// then the brother is taken as OK takes him.
void CSpeakerPicker::pickTalk() {
    const std::size_t row = static_cast<std::size_t>(chosen_);
    TalkPickerOptions o;
    o.caption = doc_.weekDateText(options_.weekIndex + 1, 2) + " - " + doc_.brotherName(row, false);
    o.speakerFilter = doc_.brothers[row].brotherNumber;
    o.weekIndex = options_.weekIndex;
    o.set = doc_.wishList.wanted;
    o.onlyLocalNeeds = false;
    // The week's current talk is preselected in the talk picker.
    o.talk = doc_.weekRecord(options_.weekIndex).inTalk;
    CTalkPicker picker(doc_, o);
    if (runChild(picker) != IDOK) return;
    WeekRecord w = doc_.weekRecord(options_.weekIndex);
    w.inTalk = static_cast<std::uint16_t>(picker.chosenTalk());
    // The week is written before onOK runs. The talk therefore stays in the week even when onOK
    // refuses an unavailable brother and the picker stays open.
    doc_.putWeek(w, options_.weekIndex);
    pickedTalk_ = picker.chosenTalk();
    onOK();
}

} // namespace orvek
