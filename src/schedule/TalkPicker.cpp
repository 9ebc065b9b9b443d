/*
 * Runs the talk picker: a list of talks 1 to 200 that pass the filters in options_, either as one
 * choice held in talk_ or as a set held in options_.set. onInit fills the topic and time boxes and
 * sets the local-needs check, then fillList builds the list. talkChanged then shows the chosen
 * talk's title, last occasion and priority. Each filter change first saves the set-mode selection
 * with keepSetSelection and then refills, so selections survive filtering. Hovering a row shows
 * that talk's information for as long as the mouse stays on it, and the previous button opens
 * CTalkHistory filtered to talk_. List item data is the talk number minus one.
 */
#include "schedule/TalkPicker.h"

#include <algorithm>
#include <array>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/TalkHistory.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
// Control ids of the two lists, the talk information fields, the local-needs check, the topic and
// time boxes and the previous-talks button.
constexpr int kSetList = 1019, kSingleList = 1020, kTitle = 244, kLastGiven = 1071, kGivenBy = 1072,
              kPriority = 1164, kLocalNeeds = 1094, kTopics = 1170, kTimes = 1171, kPrevious = 3;
// Talks above this number are never listed.
constexpr int kHighestListedTalk = 200;
// Weeks handed to talkHeldWithin for each time-filter entry, in the order of timeFilterText's
// texts; -1 in entry 0 means no time filter. Example: entry 3 gives 52, so listed drops any talk
// that talkHeldWithin reports for 52 weeks.
constexpr std::array<int, kTimeFilterEntries> kLookBack = {-1, 0, 26, 52, 78, 104, 156, 208};

std::string timeFilterText(int entry) {
    // Entries from 2 on take consecutive string ids starting at firstLookBackFilter.
    if (entry == 0) return std::string(stringText(sid::allTalks));
    if (entry == 1) return std::string(stringText(sid::firstTimeFilter));
    return std::string(stringText(sid::firstLookBackFilter + entry - 2));
}
} // namespace

int timeFilterWeeks(int entry) {
    // An entry out of range also yields -1, so it filters nothing.
    return entry >= 0 && entry < kTimeFilterEntries ? kLookBack[static_cast<std::size_t>(entry)] : -1;
}

CTalkPicker::CTalkPicker(COvDoc& doc, TalkPickerOptions options)
    : Dialog(157), doc_(doc), options_(std::move(options)), talk_(options_.talk) {}

int CTalkPicker::listId() const { return options_.singleChoice ? kSingleList : kSetList; }

std::vector<int> CTalkPicker::listedTalks() const {
    std::vector<int> out;
    // Item data is stored as t - 1, so adding 1 recovers the talk number.
    for (const Control::Item& i : control(listId()).items()) out.push_back(static_cast<int>(i.data) + 1);
    return out;
}

void CTalkPicker::onInit() {
    setCaption(options_.caption);
    show(kSingleList, options_.singleChoice);
    show(kSetList, !options_.singleChoice);
    if (options_.hideLocalNeedsBox) {
        show(kLocalNeeds, false);
    } else {
        // With no wanted talk that may be listed, the box starts off.
        if (options_.onlyLocalNeeds) {
            bool any = false;
            // A talk counts as wanted when it is in the set and not recently held, the same test
            // listed applies.
            for (int t = 1; t <= kHighestListedTalk && !any; ++t)
                any = options_.set.has(t) && !doc_.talkRecentlyHeld(t);
            options_.onlyLocalNeeds = any;
        }
        setChecked(kLocalNeeds, options_.onlyLocalNeeds);
    }
    Control& topics = control(kTopics);
    topics.clear();
    topics.addItem(std::string(stringText(sid::allTopicKinds)), 0);
    int topicEntry = 0;
    for (const TopicRecord& t : doc_.topics) {
        if (options_.topicNumber != 0 && t.topicNumber == options_.topicNumber) topicEntry = topics.count();
        topics.addItem(t.name, t.topicNumber);
    }
    topics.setSelectedRow(topicEntry);
    // With no topic matching topicNumber the box stays on the all entry and the filter is reset to
    // 0.
    if (topicEntry == 0) options_.topicNumber = 0;
    Control& times = control(kTimes);
    times.clear();
    for (int k = 0; k < kTimeFilterEntries; ++k) times.addItem(timeFilterText(k), k);
    // An out-of-range time filter falls back to entry 0, all talks.
    if (options_.timeFilter < 0 || options_.timeFilter >= kTimeFilterEntries) options_.timeFilter = 0;
    times.setSelectedRow(options_.timeFilter);
    // fillList must run before talkChanged, which reads the single list's selection.
    fillList();
    talkChanged();
    setFocus(listId());
}

// Whether talk t passes every filter in force.
bool CTalkPicker::listed(int t) const {
    // Filters in order: the local-needs set, a non-blank title in the talks table, the chosen
    // topic, then the time filter.
    if (options_.onlyLocalNeeds && (!options_.set.has(t) || doc_.talkRecentlyHeld(t))) return false;
    const std::size_t row = doc_.findTalk(t);
    if (row == kNotFound || trimRight(doc_.talks[row].title).empty()) return false;
    if (options_.topicNumber != 0) {
        const auto& topics = doc_.talks[row].topics;
        if (std::find(topics.begin(), topics.end(), options_.topicNumber) == topics.end()) return false;
    }
    const int weeks = timeFilterWeeks(options_.timeFilter);
    return weeks < 0 || !doc_.talkHeldWithin(t, weeks);
}

void CTalkPicker::fillList() {
    Control& list = control(listId());
    // The talks the speaker gives and those some brother of the congregation
    // gives; a congregation that is no longer in the table filters nothing.
    TalkSet bySpeaker, byCongregation;
    const bool speakerFilter = options_.speakerFilter != 0;
    if (speakerFilter) {
        const std::size_t row = doc_.findBrother(options_.speakerFilter);
        if (row != kNotFound) bySpeaker = doc_.brothers[row].talks;
    }
    // findCongregation returning 0 means the congregation is missing, which switches this filter
    // off.
    const bool congregationFilter =
        options_.congregationFilter != 0 && doc_.findCongregation(options_.congregationFilter) != 0;
    // The congregation's set is the union of the talk bits of all its brothers.
    if (congregationFilter)
        for (const BrotherSummary& b : doc_.brothers)
            if (b.congregationNumber == options_.congregationFilter)
                for (std::size_t i = 0; i < byCongregation.bits.size(); ++i) byCongregation.bits[i] |= b.talks.bits[i];
    list.clear();
    for (int t = 1; t <= kHighestListedTalk; ++t) {
        // When those filters are on, a talk must be in the speaker's set and in the congregation's
        // set before the other filters are asked.
        if ((speakerFilter && !bySpeaker.has(t)) || (congregationFilter && !byCongregation.has(t))) continue;
        if (!listed(t)) continue;
        const int item = list.addItem("  " + doc_.talkNumberText(t), t - 1);
        // Selection is restored from talk_ in single mode and from options_.set in set mode.
        if (options_.singleChoice ? t == talk_ : options_.set.has(t)) list.setSelected(item, true);
    }
    list.setTopRow(0);
    // With nothing selected, the chosen talk is dropped and the previous button and information
    // fields are cleared.
    if (list.selectedCount() == 0) {
        talk_ = 0;
        show(kPrevious, false);
        showTalkInfo(0);
    }
}

// The title, the last occasion, its speaker and the priority of talk t
// (0 clears them).
void CTalkPicker::showTalkInfo(int t) {
    if (t == 0) {
        for (int id : {kTitle, kLastGiven, kGivenBy, kPriority}) setText(id, {});
        return;
    }
    const std::size_t row = doc_.findTalk(t);
    setText(kTitle, row == kNotFound ? std::string() : doc_.talks[row].title + " ( " + doc_.talks[row].numberText + " ) ");
    // lastWeekOfTalk gives a week number, 0 for never; its record is read at index w - 1.
    const int w = doc_.lastWeekOfTalk(t, 0);
    setText(kLastGiven, w != 0 ? std::string(stringText(sid::talkLastGiven)) + doc_.weekDateText(w, 26) : std::string());
    std::string by;
    if (w != 0) {
        const std::size_t b = doc_.findBrother(doc_.weekRecord(w - 1).inSpeaker);
        if (b != kNotFound) {
            by = doc_.brotherName(b, false);
            const std::string cong = doc_.congregationNameByNumber(doc_.brothers[b].congregationNumber, false);
            if (!cong.empty()) by += " - " + cong;
        }
    }
    setText(kGivenBy, by);
    std::string priority;
    if (options_.onlyLocalNeeds) {
        const int p = doc_.wishList.priority(t);
        // The priority text is shown only while the local-needs filter is on: wish-list priority 1
        // is high, 3 is low and anything else is medium.
        priority = stringText(p == 1 ? sid::priorityHigh : p == 3 ? sid::priorityLow : sid::priorityMedium);
    }
    setText(kPriority, priority);
}

// Single choice: the selected talk becomes the chosen one.
void CTalkPicker::talkChanged() {
    if (!options_.singleChoice) return;
    const Control& list = control(kSingleList);
    if (list.selectedRow() < 0) return;
    talk_ = static_cast<int>(list.itemData(list.selectedRow())) + 1;
    setText(kPrevious, substitute(stringText(sid::showPreviousTalk), doc_.talkNumberText(talk_)));
    // The previous button is shown only for a talk that has been given.
    show(kPrevious, doc_.lastWeekOfTalk(talk_, 0) != 0);
    showTalkInfo(talk_);
}

void CTalkPicker::onSelectionChange(int id) {
    if (id == kSingleList) {
        talkChanged();
    } else if (id == kTopics || id == kTimes) {
        const Control& box = control(id);
        // No selection counts as the first entry. The set selection is saved before the refill so
        // that it is not lost.
        const int entry = std::max(box.selectedRow(), 0);
        if (id == kTopics)
            options_.topicNumber = static_cast<int>(box.itemData(entry));
        else
            options_.timeFilter = entry;
        keepSetSelection();
        fillList();
    }
}

void CTalkPicker::onDoubleClick(int id) {
    if (id == kSingleList) onOK();
}

// The list reports the row under the mouse, and a leave without one.
void CTalkPicker::onMouse(int id, const MouseEvent& e) {
    if (id != kSingleList && id != kSetList) return;
    const Control& list = control(id);
    // A move over a row shows that row's talk; a move off the rows, or a leave, goes back to
    // talk_, and talk_ = 0 clears the fields.
    if (e.action == MouseAction::Move && e.row >= 0 && e.row < list.count())
        showTalkInfo(static_cast<int>(list.itemData(e.row)) + 1);
    else if (e.action == MouseAction::Move || e.action == MouseAction::Leave)
        showTalkInfo(talk_);
}

void CTalkPicker::onCommand(int id) {
    if (id == kLocalNeeds) {
        // The checkbox state becomes the filter; the set selection is saved before the list is
        // refilled.
        options_.onlyLocalNeeds = checked(kLocalNeeds);
        keepSetSelection();
        fillList();
    } else if (id == kPrevious) {
        // With no chosen talk the button does nothing.
        if (talk_ == 0) return;
        TalkHistoryOptions o;
        o.talkFilter = talk_;
        CTalkHistory history(doc_, o);
        runChild(history);
    } else {
        Dialog::onCommand(id);
    }
}

// Set mode: the listed talks take their bits from the list's selection;
// talks not listed keep theirs.
void CTalkPicker::keepSetSelection() {
    if (options_.singleChoice) return;
    const Control& list = control(kSetList);
    // Example: with talks 5 and 7 listed and only 7 selected, bit 5 is cleared and bit 7 is set,
    // while talk 9, filtered out, keeps its bit.
    for (int i = 0; i < list.count(); ++i)
        options_.set.set(static_cast<int>(list.itemData(i)) + 1, list.isSelected(i));
}

void CTalkPicker::onOK() {
    if (options_.singleChoice) {
        const Control& list = control(kSingleList);
        // Single mode takes the current selection, 0 when there is none; the dialog ends with IDOK
        // in both modes.
        talk_ = list.selectedRow() >= 0 ? static_cast<int>(list.itemData(list.selectedRow())) + 1 : 0;
    } else {
        keepSetSelection();
    }
    endDialog(IDOK);
}

} // namespace orvek
