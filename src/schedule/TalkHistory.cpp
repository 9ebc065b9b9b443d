/*
 * Fills and runs the talk history dialog: a list of weeks, each with its date, speaker, talk
 * number and congregation. Outside pick mode the list runs newest first; in pick mode it holds the
 * 21 weeks around the first shown week. onInit sets the caption and the brother and talk filter
 * boxes from options_, then fillWeeks builds the list and selects its first row. rowSelected turns
 * that row into the talk title and the previous-talks button. Changing a filter writes it into
 * options_ and refills the list. Each row's item data is the week index, with the outgoing slot in
 * the bits from 16 up, and pick mode returns it through picked_ on OK.
 */
#include "schedule/TalkHistory.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/SpeakerHistory.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
// Control ids of the brother filter, the week list, the talk filter and its label, the title and
// the previous-talks button.
constexpr int kBrotherFilter = 1037, kWeeks = 1103, kTalkFilter = 1102, kTalkLabel = 1147, kTitle = 244,
              kPrevious = 3;
// Talks above this number are not offered as a filter.
constexpr int kHighestFilterTalk = 200;
// The talk filter offers talks whose title is longer than this.
constexpr std::size_t kShortestFilterTitle = 9;
} // namespace

CTalkHistory::CTalkHistory(COvDoc& doc, TalkHistoryOptions options) : Dialog(169), doc_(doc), options_(options) {}

void CTalkHistory::onInit() {
    if (options_.outgoing) {
        setCaption(std::string(stringText(options_.pick ? sid::chooseSpeaker : sid::visitingHistoryCaption)));
        Control& box = control(kBrotherFilter);
        box.clear();
        box.addItem(std::string(stringText(sid::allSpeakers)), 0);
        int entry = 0;
        for (const LocalBrotherEntry& e : doc_.localBrothers) {
            // Only brothers with the outgoing speaker role are offered; the entry matching
            // brotherFilter is remembered by the position it is about to take.
            if (!(e.roles & role::outgoingSpeaker)) continue;
            if (e.brotherNumber == options_.brotherFilter) entry = box.count();
            box.addItem(doc_.brotherNameByNumber(e.brotherNumber, false), e.brotherNumber);
        }
        box.setSelectedRow(entry);
        // A brother filter not found in the box is dropped, so the list matches what the box
        // shows.
        if (entry == 0) options_.brotherFilter = 0;
        show(kBrotherFilter);
    } else if (options_.letter) {
        setCaption(std::string(stringText(options_.pick ? sid::chooseSpeaker : sid::previousTalksCaption)));
    }
    if (options_.pick) {
        // Pick mode hides the filter boxes, so the filters cannot change while a week is being
        // picked, and shows OK.
        for (int id : {kBrotherFilter, kTalkFilter, kTalkLabel}) show(id, false);
        show(IDOK);
    }
    Control& talks = control(kTalkFilter);
    talks.clear();
    talks.addItem(std::string(stringText(sid::allWord)), 0);
    int at = 0;
    for (int t = 1; t <= kHighestFilterTalk; ++t) {
        const std::size_t row = doc_.findTalk(t);
        // A talk is offered only when the talks table holds it and its title has more than
        // kShortestFilterTitle characters.
        if (row == kNotFound || charCount(doc_.talks[row].title) <= kShortestFilterTitle) continue;
        if (t == options_.talkFilter) at = talks.count();
        talks.addItem(doc_.talks[row].numberText, t);
    }
    talks.setSelectedRow(at);
    fillWeeks();
    setFocus(options_.pick ? kWeeks : kTalkFilter);
}

// The weeks of the mode's range whose talk matches the filter.
void CTalkHistory::fillWeeks() {
    const int filter = options_.talkFilter;
    setText(kTitle, filter != 0 ? doc_.talkText(filter, true, false) : std::string());
    Control& list = control(kWeeks);
    list.clear();
    // " ( number )" of a talk in a row without a talk filter; nothing for a
    // talk the talks table does not hold.
    auto number = [&](int talk) {
        // With a talk filter the number is left out, because the title control already names that
        // talk.
        const std::string n = filter == 0 ? doc_.talkNumberText(talk) : std::string();
        return n.empty() ? n : " ( " + n + " )";
    };
    auto addWeek = [&](int n) {
        const WeekRecord w = doc_.weekRecord(n);
        // The date uses n + 1 while the record uses index n.
        const std::string date = doc_.weekDateText(n + 1, 26);
        if (!options_.outgoing) {
            // With a filter only the weeks of that talk are listed; without one, every week that
            // has any incoming talk.
            if (filter != 0 ? w.inTalk != filter : w.inTalk == 0) return;
            list.addItem(date + "\t" + doc_.brotherNameByNumber(w.inSpeaker, false) + number(w.inTalk) + "\t" +
                             doc_.congregationNameByNumber(w.inSpeakerCongregation, false),
                         n);
            return;
        }
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            // Each filled outgoing slot becomes its own row, filtered by brother and talk; its
            // item data carries the slot so that the right talk can be found later.
            if (options_.brotherFilter != 0 && w.outSpeaker[slot] != options_.brotherFilter) continue;
            if (filter != 0 ? w.outTalk[slot] != filter : w.outTalk[slot] == 0) continue;
            list.addItem(date + "\t" + doc_.brotherNameByNumber(w.outSpeaker[slot], false) + number(w.outTalk[slot]) +
                             "\t" + doc_.congregationNameByNumber(w.outCongregation[slot], false),
                         outgoingItem(k, n));
        }
    };
    const int first = doc_.baseWeek;
    const int last = doc_.baseWeek + COvDoc::kWindowWeeks - 1;
    // Pick mode lists ascending from the week before firstShownWeek through firstShownWeek + 19,
    // clamped to the document's window. Otherwise the list runs from firstShownWeek + 20 down to
    // the window start, never below index 1. Example: baseWeek 0 and firstShownWeek 10 give 9..29
    // when picking and 30 down to 1 otherwise.
    if (options_.pick) {
        for (int n = std::max(doc_.firstShownWeek - 1, first); n <= std::min(doc_.firstShownWeek + 19, last); ++n)
            addWeek(n);
    } else {
        for (int n = std::min(doc_.firstShownWeek + 20, last); n >= std::max(first, 1); --n) addWeek(n);
    }
    // rowSelected is called directly so that the title and button follow the first row.
    if (list.count() > 0) {
        list.setSelectedRow(0);
        rowSelected();
    }
}

void CTalkHistory::rowSelected() {
    const Control& list = control(kWeeks);
    if (list.selectedRow() < 0) return;
    const auto data = list.itemData(list.selectedRow());
    // The low 16 bits hold the week index. For outgoing rows the bits above hold the slot, taken
    // modulo kOutSlots before indexing.
    const WeekRecord w = doc_.weekRecord(static_cast<int>(data & 0xFFFF));
    if (options_.talkFilter == 0) {
        const int talk = options_.outgoing ? w.outTalk[static_cast<std::size_t>(data >> 16) % WeekRecord::kOutSlots]
                                           : w.inTalk;
        setText(kTitle, doc_.talkText(talk, true, false));
    }
    if (options_.outgoing) {
        show(kPrevious, false);
        return;
    }
    speaker_ = w.inSpeaker;
    setText(kPrevious, substitute(stringText(sid::showPreviousOf), doc_.brotherNameByNumber(speaker_, false)));
    // The button appears only outside letter mode and only when countTalksHere gives the speaker
    // at least two talks.
    show(kPrevious, !options_.letter && doc_.countTalksHere(speaker_, 0) >= 2);
}

void CTalkHistory::openSpeakerHistory() {
    const std::size_t row = doc_.findBrother(speaker_);
    // A speaker not in the brothers table opens nothing.
    if (row == kNotFound) return;
    CSpeakerHistory history(doc_, static_cast<int>(row));
    runChild(history);
}

void CTalkHistory::onSelectionChange(int id) {
    if (id == kWeeks) {
        rowSelected();
    } else if (id == kTalkFilter) {
        // The button is hidden before the refill; rowSelected may show it again for the new first
        // row.
        show(kPrevious, false);
        const Control& talks = control(kTalkFilter);
        options_.talkFilter = talks.selectedRow() > 0 ? static_cast<int>(talks.itemData(talks.selectedRow())) : 0;
        fillWeeks();
        setFocus(kTalkFilter);
    } else if (id == kBrotherFilter) {
        const Control& box = control(kBrotherFilter);
        options_.brotherFilter = box.selectedRow() > 0 ? static_cast<int>(box.itemData(box.selectedRow())) : 0;
        fillWeeks();
    }
}

void CTalkHistory::onDoubleClick(int id) {
    if (id != kWeeks) return;
    // Opens the speaker history under the same condition that shows the button. In pick mode it
    // then confirms the row, once that child has closed.
    if (!options_.outgoing && !options_.letter && doc_.countTalksHere(speaker_, 0) >= 2) openSpeakerHistory();
    if (options_.pick) onOK();
}

void CTalkHistory::onCommand(int id) {
    if (id == kPrevious)
        openSpeakerHistory();
    else
        Dialog::onCommand(id);
}

void CTalkHistory::onOK() {
    const Control& list = control(kWeeks);
    // Outside pick mode, or with no row selected, OK closes as a cancel and picked_ keeps -1.
    if (!options_.pick || list.selectedRow() < 0) {
        endDialog(IDCANCEL);
        return;
    }
    picked_ = list.itemData(list.selectedRow());
    endDialog(IDOK);
}

} // namespace orvek
