/*
 * Edits one special event in a modal dialog. onInit fills the week combo with a prompt row
 * followed by the offered weeks, then sets the type radios, the title, the theme and the keep
 * boxes from the record. A type radio rewrites event_ through chooseEventType. onOK checks the
 * week, the type and the texts, then builds the record and asks about the assignments it would
 * cancel. Once the user accepts, it clears those assignments in the document and leaves event_ and
 * cancelled_ for the caller to store.
 */
#include "schedule/EventDlg.h"

#include "refdata/StorableText.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"

namespace orvek {

namespace {
constexpr int kWeeks = 1037;
constexpr int kKeepGroup = 1004;
constexpr int kTitle = 244;
constexpr int kTheme = 1121;
constexpr int kWeekStyle = 10;
constexpr EventType kTypes[] = {EventType::convention, EventType::overseerVisit, EventType::other};
// All keep bits the dialog can show; which ones are visible depends on offeredKeepBits of the
// chosen type.
constexpr std::uint16_t kKeepBits[] = {weekflag::keepChairman, weekflag::keepHospitality, weekflag::keepReader};
} // namespace

CEventDlg::CEventDlg(COvDoc& doc, const SpecialEventRecord& event, bool isNew)
    : Dialog(174), doc_(doc), event_(isNew ? SpecialEventRecord{} : event), isNew_(isNew) {}

int CEventDlg::radioOf(EventType t) {
    switch (t) {
    case EventType::convention:
        return 1114;
    case EventType::overseerVisit:
        return 1113;
    case EventType::other:
        return 1115;
    case EventType::none:
        break;
    }
    return 0;
}

int CEventDlg::checkBoxOf(std::uint16_t keepBit) {
    switch (keepBit) {
    case weekflag::keepChairman:
        return 1122;
    case weekflag::keepHospitality:
        return 1123;
    case weekflag::keepReader:
        return 1124;
    default:
        return 0;
    }
}

// Row 0 of the combo is the prompt, so firstEventWeek maps to entry 1: with currentWeek 500, week
// 502 gives entry 3 and week 620 gives 0.
int CEventDlg::entryOfWeek(int weekIndex) const {
    return eventWeekOffered(doc_, weekIndex) ? weekIndex - firstEventWeek(doc_) + 1 : 0;
}

void CEventDlg::onInit() {
    Control& weeks = control(kWeeks);
    weeks.clear();
    weeks.addItem(std::string(stringText(sid::chooseWeekEntry)));
    for (int x = firstEventWeek(doc_); x <= lastEventWeek(doc_); ++x)
        weeks.addItem(doc_.weekDateText(x + 1, kWeekStyle), x);
    // An event whose week the dialog no longer offers shows no week, and OK
    // asks for one.
    int entry = isNew_ ? 0 : entryOfWeek(event_.weekIndex);
    weeks.setSelectedRow(isNew_ || entry > 0 ? entry : -1);

    const EventType type = eventTypeOf(event_.flags);
    for (EventType t : kTypes) setChecked(radioOf(t), t == type);
    setText(kTitle, event_.title);
    setText(kTheme, event_.theme);
    if (type == EventType::none) {
        // A new event: every box visible and unticked until a type is chosen.
        show(kKeepGroup);
        for (std::uint16_t bit : kKeepBits) {
            show(checkBoxOf(bit));
            setChecked(checkBoxOf(bit), false);
        }
    } else {
        showKeepBoxes();
    }
    setFocus(kWeeks);
}

// The boxes of the keep bits the type offers, ticked as the record's bits.
void CEventDlg::showKeepBoxes() {
    const std::uint16_t offered = offeredKeepBits(eventTypeOf(event_.flags));
    show(kKeepGroup, offered != 0);
    for (std::uint16_t bit : kKeepBits) {
        show(checkBoxOf(bit), (offered & bit) != 0);
        // Ticks follow event_.flags even on hidden boxes; onOK counts only the ticks of boxes the
        // type offers.
        setChecked(checkBoxOf(bit), (event_.flags & bit) != 0);
    }
}

void CEventDlg::onCommand(int id) {
    for (EventType t : kTypes) {
        if (id != radioOf(t)) continue;
        // The type bit changes and the keep bits reset to the new type's defaults, so ticks made
        // under the previous type are lost. The typed title is then overwritten with the type's
        // label, while the theme stays.
        chooseEventType(event_, t);
        showKeepBoxes();
        setText(kTitle, event_.title);
        return;
    }
    Dialog::onCommand(id);
}

void CEventDlg::onEditChange(int id) {
    if (id == kTitle || id == kTheme) acceptTypedText(control(id), host());
}

void CEventDlg::onOK() {
    const int entry = control(kWeeks).selectedRow();
    // Both the prompt row 0 and no selection (-1) stop here, and the dialog stays open.
    if (entry <= 0) {
        showMessage(std::string(stringText(sid::chooseWeekPlease)));
        return;
    }
    EventType type = EventType::none;
    for (EventType t : kTypes)
        if (checked(radioOf(t))) type = t;
    if (type == EventType::none) {
        showMessage(std::string(stringText(sid::chooseEventPlease)));
        return;
    }
    if (!acceptStorableText(host(), text(kTitle)) || !acceptStorableText(host(), text(kTheme))) return;

    SpecialEventRecord e = event_;
    // This is the inverse of entryOfWeek: entry 3 with currentWeek 500 gives week index 502.
    e.weekIndex = static_cast<std::uint16_t>(firstEventWeek(doc_) + entry - 1);
    e.title = text(kTitle);
    e.theme = text(kTheme);
    std::uint16_t keep = 0;
    // Only ticked boxes that the type offers count, so a convention always gets keep 0. The old
    // event and keep bits are cleared, and the record's other flag bits stay.
    for (std::uint16_t bit : kKeepBits)
        if ((offeredKeepBits(type) & bit) && checked(checkBoxOf(bit))) keep |= bit;
    e.flags = static_cast<std::uint16_t>((e.flags & ~weekflag::eventBits) | eventBit(type) | keep);

    const WeekRecord week = doc_.weekRecord(e.weekIndex);
    // Marks come from the week as the document holds it now, checked against the new flags. Under
    // an overseer visit with both boxes ticked, a week with only a chairman and a reader marks
    // just the reader.
    const unsigned marks = eventCancellationMarks(week, e.flags);
    std::vector<std::string> lines = cancellationLines(doc_, week, marks);
    // Declining the question returns to the dialog with nothing changed.
    if (marks != 0 &&
        showMessage(cancellationQuestion(doc_, e, lines), Buttons::OkCancel, IDOK, Icon::Question) != IDOK)
        return;
    // The week's assignments are cleared in the document here, before the caller stores the event.
    if (marks != 0) applyCancellations(doc_, e.weekIndex, marks);
    event_ = e;
    cancelled_ = std::move(lines);
    endDialog(IDOK);
}

} // namespace orvek
