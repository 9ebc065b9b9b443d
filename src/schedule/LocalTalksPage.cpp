/*
 * Runs the local talks page. For each listed week it builds a tab-separated row with the incoming
 * talk, the speaker, his congregation and three bracketed progress marks, and it keeps the buttons
 * and labels under the list in step with the selected week. Every edit reads the week with
 * weekRecord, changes the copy and stores it at once with putWeek. Then changed() rebuilds the
 * rows, the markers and the conflict note, and puts focus back on the list. An exchange takes two
 * steps: the congregation button on a fully arranged week sets swapWeek_, and the next suitable
 * week chosen in the list receives the swap.
 */
#include "schedule/LocalTalksPage.h"

#include <utility>

#include "refdata/CongFinder.h"
#include "refdata/Contacts.h"
#include "refdata/UnavailableWeeks.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/SpeakerPicker.h"
#include "schedule/TalkHistory.h"
#include "schedule/TalkPicker.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

// Control ids of dialog 158. updateControls rewrites the labels of the availability and both
// history buttons for each selected week.
constexpr int kList = 1075, kDateLabel = 1091, kTalkLabel = 1090, kPickTalk = 1077, kPickSpeaker = 1078,
              kCongregation = 1079, kClear = 1092, kContacts = 1109, kAvailability = 4, kSpeakerHistory = 3,
              kTalkHistory = 5, kLegend = 1127, kConflict = 1148, kPrompt = 1165;

// Copies a string-table entry into a std::string so it can be concatenated and passed to
// substitute.
std::string word(int id) { return std::string(stringText(id)); }

// The tab columns of a row: date, talk, speaker, congregation, then an
// opening and a closing bracket for each mark.
constexpr int kFirstMarkColumn = 4;

// Columns 4 to 9 hold the marks' brackets in pairs, so half the offset gives the Mark in enum
// order. For example, column 6 or 7 gives (2 or 3) / 2 = 1, which is confirmed. Any other column
// returns false and leaves mark untouched.
bool markColumn(int column, CTabPage::Mark& mark) {
    if (column < kFirstMarkColumn || column > kFirstMarkColumn + 5) return false;
    mark = static_cast<CTabPage::Mark>((column - kFirstMarkColumn) / 2);
    return true;
}

} // namespace

// Page 158 of the schedule sheet, whose week list is control kList.
CTabPage::CTabPage(CTabSchedule& sheet) : WeekListPage(158, sheet, kList) {}

// Only weeks inside the document's window are shown with data and can be changed.
bool CTabPage::editable(int weekIndex) const { return doc_.inWindow(weekIndex); }

// ---- the week list ----

std::string CTabPage::rowText(int x) {
    // The date column always comes first. For a week outside the window or with an event, the
    // extra tab leaves the talk column empty and puts the note in the speaker column.
    std::string t = doc_.weekDateText(x + 1, 26) + "\t";
    if (!editable(x)) return t + "\t" + outsideWindowNote();
    const WeekRecord w = doc_.weekRecord(x);
    if (hasWeekEvent(w)) return t + "\t" + weekEventLabel(w.flags);
    t += w.inTalk != 0 ? doc_.talkNumberText(w.inTalk) : "  ";
    t += "\t";
    // markers_ is cleared by rebuild before the rows are built and read afterwards for the legend
    // and the conflict note, so weekMarker sees one pass at a time.
    t += weekMarker(doc_, w.inSpeaker, x, kIncomingSpeaker, markers_);
    t += doc_.brotherNameByNumber(w.inSpeaker, false) + "\t";
    t += doc_.congregationNameByNumber(w.inSpeakerCongregation, false) + "\t";
    // Each mark becomes "[ X\t]" when set and "[\t]" when not. These six bracket columns are the
    // ones markColumn maps clicks from. With only asked set, the tail is "[ X\t]\t[\t]\t[\t]".
    t += "[";
    t += w.askedMark != 0 ? " X\t]\t[" : "\t]\t[";
    t += w.confirmedMark != 0 ? " X\t]\t[" : "\t]\t[";
    t += w.reminderMark != 0 ? " X\t]" : "\t]";
    return t;
}

// The first week that still lacks its talk or speaker, past conventions and
// overseer visits (and weeks that cannot be stored).
int CTabPage::initialRow() const {
    // Scans the kWeekRows rows from firstListed_. When every row is complete, skipped or outside
    // the window, the first row is chosen.
    for (int r = 0; r < kWeekRows; ++r) {
        const int x = firstListed_ + r;
        if (!editable(x)) continue;
        const WeekRecord w = doc_.weekRecord(x);
        if (w.flags & (weekflag::convention | weekflag::overseerVisit)) continue;
        if (w.inTalk == 0 || w.inSpeaker == 0) return r;
    }
    return 0;
}

void CTabPage::rebuild(bool notify) {
    // Cleared first so that the unavailable and conflict flags cover only the rows built in this
    // pass.
    markers_ = {};
    fillWeekList(kList, firstListed_, selectedRow_, [this](int x) { return rowText(x); });
    updateControls();
    noteConflictState(markers_.anyConflict, lastConflict_, notify);
}

void CTabPage::onInit() { startList(); }

// The common end of every action that stored a week: the rows are rebuilt with notify set, and
// focus goes back to the list.
void CTabPage::changed() {
    rebuild(true);
    setFocus(kList);
}

// ---- selection and the exchange ----

void CTabPage::onSelectionChange(int id) {
    if (id == kList) weekSelected();
}

void CTabPage::weekSelected() {
    const int row = control(kList).selectedRow();
    // A negative row means nothing is selected, and the selection is left as it was.
    if (row < 0) return;
    selectedRow_ = row;
    const int week = selectedWeek();
    // The exchange is made with the next week chosen that can take it; the
    // exchange week itself, a special week or one that cannot be stored
    // leaves it pending.
    if (swapWeek_ != kNoExchange && week != swapWeek_ && editable(week) && !hasWeekEvent(doc_.weekRecord(week))) {
        // exchangeWith stores both weeks and clears swapWeek_, so the full rebuild in changed()
        // shows both rows swapped.
        exchangeWith(week);
        changed();
        return;
    }
    // Without an exchange only the controls depend on the selection, so the rows are not rebuilt.
    updateControls();
}

// Swaps only the talk, speaker and congregation of the two weeks. Their flags and outgoing slots
// stay in place. The marks of both weeks are cleared, so each moved arrangement starts again as
// not asked. Clearing swapWeek_ ends the exchange.
void CTabPage::exchangeWith(int week) {
    WeekRecord a = doc_.weekRecord(swapWeek_);
    WeekRecord b = doc_.weekRecord(week);
    std::swap(a.inTalk, b.inTalk);
    std::swap(a.inSpeaker, b.inSpeaker);
    std::swap(a.inSpeakerCongregation, b.inSpeakerCongregation);
    for (WeekRecord* w : {&a, &b}) w->askedMark = w->confirmedMark = w->reminderMark = 0;
    doc_.putWeek(a, swapWeek_);
    doc_.putWeek(b, week);
    swapWeek_ = kNoExchange;
}

void CTabPage::updateControls() {
    const int week = selectedWeek();
    const WeekRecord w = doc_.weekRecord(week);
    const bool inWindow = editable(week);
    // A week outside the window is handled like a special week, which hides the pick buttons and
    // the talk history.
    const bool event = hasWeekEvent(w) || !inWindow;
    const bool exchanging = swapWeek_ != kNoExchange;
    const std::string speaker = doc_.brotherNameByNumber(w.inSpeaker, false);

    show(kPrompt, exchanging);
    // While an exchange is pending the prompt is shown, but it carries text only on an ordinary
    // week. It names the speaker of the selected week.
    setText(kPrompt, exchanging && !event ? substitute(word(sid::exchangePrompt), speaker) : std::string());

    show(kLegend, markers_.anyUnavailable);
    // When the week's speaker is unavailable, his availability button takes the place of the
    // legend.
    const bool unavailable = !doc_.isAvailable(w.inSpeaker, week + 1);
    if (unavailable) {
        setText(kAvailability, substitute(word(sid::showAvailabilityOf), speaker));
        show(kLegend, false);
    }
    show(kAvailability, unavailable);

    const bool spokeBefore = w.inSpeaker != 0 && (doc_.lastTalkHere(w.inSpeaker, week - 1) != 0 ||
                                                  doc_.lastTalkAway(w.inSpeaker, week - 1) != 0);
    if (spokeBefore) setText(kSpeakerHistory, substitute(word(sid::showPreviousOf), speaker));
    show(kSpeakerHistory, spokeBefore);
    // The week itself is among the weeks looked at.
    const bool talkGiven = w.inTalk != 0 && !event && doc_.lastWeekOfTalk(w.inTalk, week - 21) != 0;
    if (talkGiven) setText(kTalkHistory, substitute(word(sid::showPreviousTalk), doc_.talkNumberText(w.inTalk)));
    show(kTalkHistory, talkGiven);

    // arranged uses the same three-field test as chooseCongregationOrExchange, so the congregation
    // button is labelled "exchange" exactly when a press would arm one.
    const bool arranged = w.inTalk != 0 && w.inSpeaker != 0 && w.inSpeakerCongregation != 0;
    const bool anything = w.inTalk != 0 || w.inSpeaker != 0 || w.inSpeakerCongregation != 0;
    // During an exchange the pick buttons are hidden, and the clear button becomes the way to
    // cancel it.
    if (exchanging) {
        for (int id : {kPickTalk, kPickSpeaker, kCongregation}) show(id, false);
        setText(kClear, word(sid::cancelExchange));
        show(kClear, true);
    } else {
        for (int id : {kPickTalk, kPickSpeaker, kCongregation}) show(id, !event);
        setText(kCongregation, word(arranged ? sid::exchangeWord : sid::chooseCongregation));
        setText(kClear, word(sid::clearChoices));
        show(kClear, inWindow && anything);
    }

    setText(kDateLabel, doc_.weekDateText(week + 1, 24));
    // A title is shown only for a talk number from 1 to 255 that the talks table holds. Any other
    // number leaves the label blank.
    if (!inWindow)
        setText(kTalkLabel, outsideWindowNote());
    else if (w.inTalk >= 1 && w.inTalk <= 255 && doc_.findTalk(w.inTalk) != kNotFound)
        setText(kTalkLabel, doc_.talkText(w.inTalk, true, false));
    else
        setText(kTalkLabel, {});

    show(kConflict, markers_.anyConflict);
    // The conflict text is set for every week, even when the label is hidden.
    setText(kConflict, conflictText(doc_, w.inSpeaker, week, kIncomingSpeaker));

    show(kContacts, inWindow && (w.inSpeaker != 0 || w.inSpeakerCongregation != 0));
}

// ---- the marks ----

void CTabPage::toggleMark(int row, Mark mark) {
    // Rows outside the list, weeks outside the window and special weeks are ignored.
    if (row < 0 || row >= kWeekRows) return;
    const int week = firstListed_ + row;
    if (!editable(week)) return;
    WeekRecord w = doc_.weekRecord(week);
    if (hasWeekEvent(w)) return;
    // Every mark set now carries the same stamp, taken from doc_.firstShownWeek.
    const auto stamp = static_cast<std::uint16_t>(doc_.firstShownWeek);
    switch (mark) {
    case Mark::asked:
        if (w.askedMark != 0)
            w.askedMark = w.confirmedMark = w.reminderMark = 0;
        else
            w.askedMark = stamp;
        break;
    case Mark::confirmed:
        if (w.confirmedMark != 0)
            w.confirmedMark = w.reminderMark = 0;
        else
            w.confirmedMark = stamp;
        break;
    case Mark::reminder:
        w.reminderMark = w.reminderMark != 0 ? 0 : stamp;
        break;
    }
    // Stored at once, so that its inUse bit follows (a mark on an otherwise empty week is kept).
    doc_.putWeek(w, week);
    changed();
}

void CTabPage::advanceMarks(int row) {
    if (row < 0 || row >= kWeekRows) return;
    const WeekRecord w = doc_.weekRecord(firstListed_ + row);
    // Sets the first unset mark in the order asked, confirmed, reminder. With all three set,
    // toggling asked clears all of them. For example, asked and confirmed set means reminder is
    // set next.
    if (w.askedMark == 0)
        toggleMark(row, Mark::asked);
    else if (w.confirmedMark == 0)
        toggleMark(row, Mark::confirmed);
    else if (w.reminderMark == 0)
        toggleMark(row, Mark::reminder);
    else
        toggleMark(row, Mark::asked);
}

void CTabPage::onMouse(int id, const MouseEvent& e) {
    Mark mark;
    // Only a left-button release on a mark column of the list toggles a mark. e.row is a list row,
    // and toggleMark turns it into a week.
    if (id != kList || e.action != MouseAction::Release || e.right || e.row < 0 || !markColumn(e.column, mark)) return;
    toggleMark(e.row, mark);
}

// Space steps through the marks of the selected week; K, V and M toggle
// "Kysytty", "Vahvistettu" and "Muistutus" as a click on their column does.
bool CTabPage::onKey(int id, const KeyEvent& e) {
    // Control combinations and non-character keys return false, so other handling of the key still
    // applies.
    if (id != kList || e.key != Key::Character || e.control) return false;
    const int row = control(kList).selectedRow();
    if (row < 0) return false;
    switch (e.character) {
    case U' ':
        advanceMarks(row);
        return true;
    case U'k':
    case U'K':
        toggleMark(row, Mark::asked);
        return true;
    case U'v':
    case U'V':
        toggleMark(row, Mark::confirmed);
        return true;
    case U'm':
    case U'M':
        toggleMark(row, Mark::reminder);
        return true;
    default:
        return false;
    }
}

// ---- the buttons ----

void CTabPage::onCommand(int id) {
    switch (id) {
    case kPickTalk:
        pickTalk();
        break;
    case kPickSpeaker:
        pickSpeaker();
        break;
    case kCongregation:
        chooseCongregationOrExchange();
        break;
    case kClear:
        clearOrCancelExchange();
        break;
    case kContacts:
        showContacts();
        break;
    case kAvailability:
        showAvailability();
        break;
    case kSpeakerHistory: {
        // CSpeakerHistory takes the brothers-table row of the week's speaker, not his
        // brotherNumber.
        CSpeakerHistory history(doc_, static_cast<int>(doc_.findBrother(doc_.weekRecord(selectedWeek()).inSpeaker)));
        runChild(history);
        setFocus(kList);
        break;
    }
    case kTalkHistory: {
        TalkHistoryOptions options;
        // Limits the talk history to this week's talk.
        options.talkFilter = doc_.weekRecord(selectedWeek()).inTalk;
        CTalkHistory history(doc_, options);
        runChild(history);
        setFocus(kList);
        break;
    }
    default:
        break;
    }
}

void CTabPage::pickTalk() {
    const int week = selectedWeek();
    WeekRecord w = doc_.weekRecord(week);
    TalkPickerOptions options;
    // The caption adds the speaker, or else his congregation. The picker is filtered by the
    // speaker, or by the congregation when there is no speaker. With neither set it offers only
    // the local needs.
    options.caption = doc_.weekDateText(week + 1, 2);
    if (w.inSpeaker != 0)
        options.caption += " - " + doc_.brotherNameByNumber(w.inSpeaker, false);
    else if (w.inSpeakerCongregation != 0)
        options.caption += " - " + doc_.congregationNameByNumber(w.inSpeakerCongregation, false);
    options.talk = w.inTalk;
    options.speakerFilter = w.inSpeaker;
    if (w.inSpeaker == 0) options.congregationFilter = w.inSpeakerCongregation;
    options.weekIndex = week;
    options.set = doc_.wishList.wanted;
    options.onlyLocalNeeds = w.inSpeaker == 0 && w.inSpeakerCongregation == 0;
    CTalkPicker picker(doc_, options);
    if (runChild(picker) == IDOK) {
        // The week is read again after the picker closes, so that anything stored into it
        // meanwhile is kept and only inTalk is replaced.
        w = doc_.weekRecord(week);
        w.inTalk = static_cast<std::uint16_t>(picker.chosenTalk());
        doc_.putWeek(w, week);
    }
    // The page is rebuilt after a cancel as well.
    changed();
}

void CTabPage::pickSpeaker() {
    const int week = selectedWeek();
    WeekRecord w = doc_.weekRecord(week);
    SpeakerPickerOptions options;
    options.caption = doc_.weekDateText(week + 1, 2);
    if (w.inTalk != 0) options.caption += " - " + word(sid::talkWord) + " " + doc_.talkNumberText(w.inTalk);
    options.talkFilter = w.inTalk;
    options.currentSpeaker = w.inSpeaker;
    options.weekIndex = week;
    // The picker is held to the week's congregation only when findCongregation knows that number,
    // that is, returns nonzero.
    if (doc_.findCongregation(w.inSpeakerCongregation) != 0) options.fixedCongregation = w.inSpeakerCongregation;
    CSpeakerPicker picker(doc_, options);
    if (runChild(picker) == IDOK && picker.chosenRow() >= 0) {
        // The picker may have stored a talk into the week already.
        w = doc_.weekRecord(week);
        // chosenRow indexes the brothers table. The speaker and his own congregation are both
        // taken from it, replacing any congregation chosen earlier.
        const BrotherSummary& b = doc_.brothers[static_cast<std::size_t>(picker.chosenRow())];
        w.inSpeaker = b.brotherNumber;
        w.inSpeakerCongregation = b.congregationNumber;
        doc_.putWeek(w, week);
    }
    changed();
}

void CTabPage::chooseCongregationOrExchange() {
    const int week = selectedWeek();
    WeekRecord w = doc_.weekRecord(week);
    // On a fully arranged week the button arms an exchange from this week, or ends one already
    // armed, instead of opening the finder.
    if (w.inTalk != 0 && w.inSpeaker != 0 && w.inSpeakerCongregation != 0) {
        swapWeek_ = swapWeek_ != kNoExchange ? kNoExchange : week;
        updateControls();
        return;
    }
    CCongFinder finder(doc_, week, w.inTalk);
    if (runChild(finder) == IDOK && finder.chosenRow() >= 0) {
        w = doc_.weekRecord(week); // the finder's speaker picker may have written the speaker
        // The finder's chosenRow indexes the congregations table, and its congregationNumber is
        // what the week stores.
        w.inSpeakerCongregation = static_cast<std::uint16_t>(
            doc_.congregations[static_cast<std::size_t>(finder.chosenRow())].congregationNumber);
        doc_.putWeek(w, week);
    }
    changed();
}

void CTabPage::clearOrCancelExchange() {
    if (swapWeek_ != kNoExchange) {
        swapWeek_ = kNoExchange;
        updateControls();
        return;
    }
    const int week = selectedWeek();
    WeekRecord w = doc_.weekRecord(week);
    // Clears the incoming arrangement and its marks, but keeps the week's flags and outgoing
    // slots.
    w.inTalk = w.inSpeaker = w.inSpeakerCongregation = 0;
    w.askedMark = w.confirmedMark = w.reminderMark = 0;
    doc_.putWeek(w, week);
    changed();
}

void CTabPage::showContacts() {
    const WeekRecord w = doc_.weekRecord(selectedWeek());
    // Opens the contacts of the selected week's speaker and congregation.
    CContacts contacts(doc_, w.inSpeaker, w.inSpeakerCongregation);
    runChild(contacts);
    setFocus(kList);
}

void CTabPage::showAvailability() {
    const WeekRecord w = doc_.weekRecord(selectedWeek());
    // Opens the unavailable weeks of the selected week's speaker.
    CUnavailableWeeks weeks(doc_, w.inSpeaker, false, true);
    runChild(weeks);
    setFocus(kList);
}

} // namespace orvek
