/*
 * Runs the speaker history dialog as a chain of lists. The circuit box narrows the congregation
 * box, and both narrow the brothers list. The chosen brother fills the talk list, whose selection
 * fills the two detail texts. Each list's item data carries what the next step needs. Brother rows
 * carry a brothers-table row. Talk rows carry a week index, with the outgoing slot packed above it
 * by outgoingItem. A change in a box refills every list below it, in that order.
 */
#include "schedule/SpeakerHistory.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/BrotherFilters.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kCongregations = 1037, kCircuits = 1038, kBrothers = 1104, kTalks = 1103, kDetails = 244,
              kVisited = 1044;
} // namespace

CSpeakerHistory::CSpeakerHistory(COvDoc& doc, int brotherRow) : Dialog(170), doc_(doc), input_(brotherRow) {}

void CSpeakerHistory::onInit() {
    circuitChoice_ = 0;
    congregationChoice_ = 0;
    fillCircuitBox(doc_, control(kCircuits));
    fillCongregationBox(doc_, control(kCongregations), 0);
    fillBrothers();
    Control& brothers = control(kBrothers);
    // The row whose item data equals input_ is selected; when none matches, the first row is.
    int at = 0;
    for (int i = 0; i < brothers.count(); ++i)
        if (brothers.itemData(i) == input_) at = i;
    if (brothers.count() > 0) brothers.setSelectedRow(at);
    // With an empty list, chosen_ becomes -1 and fillTalks clears the caption and details.
    chosen_ = brothers.count() > 0 ? static_cast<int>(brothers.itemData(at)) : -1;
    fillTalks();
    setFocus(kBrothers);
}

// The brothers of the chosen circuit and congregation; brothers of the own
// congregation who give no talk only when another congregation is chosen.
void CSpeakerHistory::fillBrothers() {
    const Control& circuits = control(kCircuits);
    // Row 0 of the circuit box applies no circuit filter; other rows carry the circuit number as
    // item data.
    const int circuit = circuitChoice_ > 0 ? static_cast<int>(circuits.itemData(circuitChoice_)) : 0;
    const int own = doc_.settings.ownCongregationNumber;
    Control& list = control(kBrothers);
    list.clear();
    for (std::size_t row = 0; row < doc_.brothers.size(); ++row) {
        const BrotherSummary& b = doc_.brothers[row];
        if (circuit != 0) {
            const std::size_t c = doc_.findCongregation(b.congregationNumber);
            // findCongregation gives a one-based position, with 0 for not found. With a circuit
            // chosen, a brother whose congregation is unknown is dropped.
            if (c == 0 || doc_.congregations[c - 1].circuitNumber != circuit) continue;
        }
        if (congregationChoice_ != 0 && b.congregationNumber != congregationChoice_) continue;
        // When an own congregation is set, its brothers with no talk are skipped whenever no
        // congregation or the own one is chosen.
        if ((congregationChoice_ == 0 || congregationChoice_ == own) && own != 0 && b.congregationNumber == own &&
            !b.talks.any())
            continue;
        list.addItem(speakerName(doc_, row, true), static_cast<std::intptr_t>(row));
    }
}

void CSpeakerHistory::takeFirstBrother() {
    Control& list = control(kBrothers);
    if (list.count() > 0) list.setSelectedRow(0);
    chosen_ = list.count() > 0 ? static_cast<int>(list.itemData(0)) : -1;
}

// Every week up to 52 weeks after firstShownWeek in which the chosen brother
// gave the incoming talk, and for a local brother his outgoing talks, newest
// first.
void CSpeakerHistory::fillTalks() {
    Control& list = control(kTalks);
    list.clear();
    // A row outside the brothers table clears the caption and shows empty details.
    if (chosen_ < 0 || static_cast<std::size_t>(chosen_) >= doc_.brothers.size()) {
        setCaption({});
        showDetails();
        return;
    }
    const BrotherSummary& b = doc_.brothers[static_cast<std::size_t>(chosen_)];
    std::string caption = std::string(stringText(sid::previousWord)) + " - " +
                          doc_.brotherName(static_cast<std::size_t>(chosen_), false);
    const std::string cong = doc_.congregationNameByNumber(b.congregationNumber, false);
    if (!cong.empty()) caption += " - " + cong;
    setCaption(caption);
    const bool local = b.congregationNumber != 0 && b.congregationNumber == doc_.settings.ownCongregationNumber;
    // The range is capped at the last week of the document's window, and the lower end never goes
    // below index 1. The loop runs downward, so the newest weeks are listed first.
    const int high = std::min(doc_.firstShownWeek + 52, doc_.baseWeek + COvDoc::kWindowWeeks - 1);
    const int low = std::max(1, doc_.baseWeek);
    const std::string visiting(stringText(sid::visitingMark));
    for (int n = high; n >= low; --n) {
        const WeekRecord w = doc_.weekRecord(n);
        if (w.inSpeaker == b.brotherNumber)
            list.addItem(doc_.weekDateText(n + 1, 26) + "\t" + doc_.talkNumberText(w.inTalk), n);
        if (!local) continue;
        // A brother in several slots of the same week gets one row per slot.
        for (int k = 0; k < WeekRecord::kOutSlots; ++k)
            if (w.outSpeaker[static_cast<std::size_t>(k)] == b.brotherNumber)
                list.addItem(doc_.weekDateText(n + 1, 26) + visiting + "\t" +
                                 doc_.talkNumberText(w.outTalk[static_cast<std::size_t>(k)]),
                             outgoingItem(k, n));
    }
    if (list.count() > 0) list.setSelectedRow(0);
    showDetails();
}

// The date and title of the selected row's talk, and where an outgoing talk was given.
void CSpeakerHistory::showDetails() {
    const Control& list = control(kTalks);
    std::string details, visited;
    if (list.selectedRow() >= 0) {
        const auto data = list.itemData(list.selectedRow());
        // Decoding reverses outgoingItem. For slot 2 of week 40 the data is (3 << 16) | 40, which
        // decodes to n 40 and slot 2. An incoming row decodes to slot -1.
        const int n = static_cast<int>(data & 0xFFFF);
        const int slot = static_cast<int>(data >> 16) - 1;
        const WeekRecord w = doc_.weekRecord(n);
        // Week index 0 shows no details.
        if (n != 0) {
            const int talk = slot >= 0 ? w.outTalk[static_cast<std::size_t>(slot)] : w.inTalk;
            const std::string title = doc_.talkText(talk, true, false);
            // The details line appears only when the talk has a title.
            if (!title.empty()) details = doc_.weekDateText(n + 1, 2) + " - " + title;
            if (slot >= 0)
                visited = std::string(stringText(sid::atWord)) + " " +
                          doc_.congregationNameByNumber(w.outCongregation[static_cast<std::size_t>(slot)], false);
        }
    }
    setText(kDetails, details);
    setText(kVisited, visited);
}

void CSpeakerHistory::onSelectionChange(int id) {
    switch (id) {
    case kCircuits:
        // No selection (-1) counts as row 0, meaning all circuits. The congregation box is then
        // refilled for the chosen circuit.
        circuitChoice_ = std::max(control(kCircuits).selectedRow(), 0);
        fillCongregationBox(doc_, control(kCongregations),
                            circuitChoice_ > 0 ? static_cast<int>(control(kCircuits).itemData(circuitChoice_)) : 0);
        // The refilled congregation box starts with no filter.
        congregationChoice_ = 0;
        fillBrothers();
        takeFirstBrother();
        fillTalks();
        break;
    case kCongregations:
        // The selected entry is turned into a congregation number.
        congregationChoice_ = congregationOfEntry(doc_, control(kCongregations), control(kCongregations).selectedRow());
        fillBrothers();
        takeFirstBrother();
        fillTalks();
        break;
    case kBrothers: {
        const Control& list = control(kBrothers);
        // Without a selection, the previously chosen brother and his talks stay shown.
        if (list.selectedRow() < 0) return;
        chosen_ = static_cast<int>(list.itemData(list.selectedRow()));
        fillTalks();
        break;
    }
    case kTalks: showDetails(); break;
    default: break;
    }
}

} // namespace orvek
