/*
 * Draws the schedule sheet's summary page: a grid of 20 weeks starting at w0_, in a local view or
 * a duty view, plus the colour keys. A left click on the grid jumps to the sheet page and week
 * under it. refreshGrid shows the keys of the states present, updates the start label and
 * invalidates the grid; the grid's onPaint then calls drawGrid, which draws each row through
 * drawLocalRow or drawDutyRow. Row r draws its date from week w0_ + r and reads its week record
 * and status at index w0_ + r - 1. Grid derives every position from the painted rectangle, and
 * gridArea_ keeps that rectangle so onMouse maps clicks the same way. Spinning moves w0_ and
 * writes it to the document's firstShownWeek, which onMouse requires to match.
 */
#include "schedule/SummaryPage.h"

#include "platform/Canvas.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "schedule/WeekRows.h"
#include "schedule/WeekStatus.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

// Control ids of the grid, the spin, the view toggle button and the label of the first week.
constexpr int kGrid = 1055, kSpin = 1056, kViewButton = 1058, kFromLabel = 1173;
// Control ids of the four colour keys; onPaint maps each one back to the week state it explains.
constexpr int kReadyKey = 1134, kUnconfirmedKey = 1135, kMissingKey = 1136, kUnavailableKey = 1137;
constexpr Colour kWindowText = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kLightGrey = rgb(192, 192, 192);
constexpr int kBorder = 2; // the text's distance from a line above it

// Copies a string-table entry into a std::string so it can be concatenated or passed on.
std::string word(int id) { return std::string(stringText(id)); }

// The font of the grid and the keys: the system's proportional font.
FontSpec gridFont() {
    FontSpec f;
    f.height = -12;
    return f;
}

// The colour key control that explains a status; 0 for none.
int keyOf(int status) {
    // informationMissing and outgoingIncomplete share the missing-information key; any other
    // state, such as nothingPlanned, has no key, so refreshGrid shows nothing for it.
    switch (status) {
    case weekstatus::ready:
        return kReadyKey;
    case weekstatus::notConfirmed:
        return kUnconfirmedKey;
    case weekstatus::informationMissing:
    case weekstatus::outgoingIncomplete:
        return kMissingKey;
    case weekstatus::speakerUnavailable:
        return kUnavailableKey;
    default:
        return 0;
    }
}

// The geometry of the grid in a client rectangle: one header row and 20 week
// rows, a date column, and the columns of the two views.
struct Grid {
    // The rows share what the header margin leaves, so that the 20th row
    // ends inside the area.
    explicit Grid(const Rect& a)
        : L(a.left), T(a.top), W(a.width()), H(a.height()), rowH((a.height() - a.height() / 28) / 21),
          M(a.top + a.height() / 28) {}
    // L, T, W and H are the area's left, top, width and height. M is the y where the header row
    // starts, H/28 below the top, and rowH is the height of the header and of each week row.
    // Example: H = 588 gives M = top + 21 and rowH = (588 - 21) / 21 = 27, so rowTop(19) + rowH =
    // top + 21 + 21 * 27 = top + 588, the area's bottom.
    int L, T, W, H, rowH, M;
    int dateRight() const { return L + W / 10; }
    int dutySplit() const { return L + 4 * (W / 9); }
    // Vertical lines sit at multiples of W/22, rounded down by integer division.
    int line(int i) const { return L + i * (W / 22); }
    int markX(int j) const { return L + W / 2 + W / 20 + j * (W / 22); }
    // Row 0's top is one rowH below M, which leaves the header row between M and rowTop(0); rows r
    // and r + 1 share a border line.
    int rowTop(int r) const { return M + (r + 1) * rowH; }
    int textY(int r) const { return rowTop(r) + kBorder; }
};

} // namespace

// Fills the whole key area, then draws the caption centred horizontally and a tenth of the height
// down, with a transparent background so the fill shows through.
void CColorKey::paint(Canvas& canvas, const Rect& area, Colour colour, std::string_view caption) {
    canvas.fillRect(area, Brush{colour});
    canvas.setFont(gridFont());
    canvas.setTextColour(kWindowText);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextAlign(textalign::center | textalign::top);
    canvas.drawText(area.left + area.width() / 2, area.top + area.height() / 10, caption);
}

CTDlg::CTDlg(CTabSchedule& sheet) : SchedulePage(149, sheet) {}

void CTDlg::onInit() {
    // The grid starts at the document's current week; onMouse ignores clicks until this matches
    // firstShownWeek, which onSpin sets.
    w0_ = doc_.currentWeek;
    refreshGrid();
    setFocus(kViewButton);
}

void CTDlg::onSetActive() { refreshGrid(); }
void CTDlg::refreshFromSheet() { refreshGrid(); }

// The keys of the states among the 20 weeks, the label of the first week,
// and a repaint of the grid.
void CTDlg::refreshGrid() {
    // Every key is hidden first so that a state that has left the 20 weeks also loses its key;
    // each row's status is read at index w0_ + r - 1, as in drawGrid.
    for (int key : {kReadyKey, kUnconfirmedKey, kMissingKey, kUnavailableKey}) show(key, false);
    for (int r = 0; r < kGridRows; ++r)
        if (int key = keyOf(weekStatus(doc_, w0_ + r - 1))) show(key, true);
    setText(kFromLabel, substitute(word(sid::startingFrom), doc_.weekDateText(w0_, 24)));
    // Only invalidates: the drawing itself happens in onPaint, which also records the area used
    // for click mapping.
    control(kGrid).invalidate();
}

void CTDlg::onCommand(int id) {
    // Any other command goes to the base page.
    if (id != kViewButton) return SchedulePage::onCommand(id);
    dutyView_ = !dutyView_;
    // The button names the view it switches to next, so it shows the back word while the duty view
    // is on.
    setText(kViewButton, word(dutyView_ ? sid::backWord : sid::dutyViewButton));
    refreshGrid();
}

void CTDlg::onSpin(int id, int delta) {
    if (id != kSpin || delta == 0) return;
    // summaryStep decides the new first week from the delta. Storing it in firstShownWeek makes
    // the other pages list the same weeks and keeps onMouse's match check true.
    w0_ = summaryStep(doc_, w0_, delta);
    doc_.firstShownWeek = w0_;
    sheet_.refreshPages(this);
    refreshGrid();
}

// ---- drawing ----

void CTDlg::onPaint(int id, Canvas& canvas, const Rect& area) {
    if (id == kGrid) {
        // The window may be resized: clicks map by the grid as last painted.
        gridArea_ = area;
        drawGrid(canvas, area);
        return;
    }
    // Each key control is painted in the colour of the state it explains, and the missing key
    // takes informationMissing's colour. An id that is none of the keys maps to nothingPlanned and
    // paints only if statusColour returns a colour for it.
    const int status = id == kReadyKey         ? weekstatus::ready
                       : id == kUnconfirmedKey ? weekstatus::notConfirmed
                       : id == kMissingKey     ? weekstatus::informationMissing
                       : id == kUnavailableKey ? weekstatus::speakerUnavailable
                                               : weekstatus::nothingPlanned;
    if (auto colour = statusColour(status)) CColorKey::paint(canvas, area, *colour, text(id));
}

void CTDlg::drawGrid(Canvas& canvas, const Rect& area) {
    const Grid g(area);
    const Pen black{1, kWindowText};
    // Order matters: white background and frame first, then the grey date column and header band,
    // then the lines over them, and the text last.
    canvas.fillRect(area, Brush{kWhite});
    canvas.frameRect(area, black);
    canvas.fillRect({g.L, g.T, g.dateRight() + 1, g.T + g.H}, Brush{kLightGrey});
    canvas.fillRect({g.L, g.T, g.L + g.W, g.T + g.rowH + g.M / 11 + g.M}, Brush{kLightGrey});
    auto vertical = [&](int x) { canvas.drawLine({x, g.T}, {x, g.T + g.H}, black); };
    vertical(g.dateRight());
    vertical(g.dutySplit());
    if (dutyView_)
        vertical(g.line(15));
    else
        for (int i = 12; i <= 15; ++i) vertical(g.line(i));
    // Horizontal line i lies at rowTop(i - 1), the top of week row i - 1; i = 1 closes the header.
    for (int i = 1; i <= kGridRows; ++i) canvas.drawLine({g.L, g.M + i * g.rowH}, {g.L + g.W, g.M + i * g.rowH}, black);

    canvas.setFont(gridFont());
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextAlign(textalign::left | textalign::top);
    canvas.setTextColour(kWindowText);
    // The meeting years of the first and the last week shown.
    const DateContext dc = doc_.dateContext();
    const int firstYear = meetingYearOfWeek(dc, w0_);
    // The second year is drawn one margin lower, and only when the weeks shown cross into another
    // meeting year.
    const int lastYear = meetingYearOfWeek(dc, w0_ + kGridRows);
    canvas.drawText(g.L + kBorder, g.T + kBorder, decimal(firstYear));
    if (lastYear != firstYear) canvas.drawText(g.L + kBorder, g.T + kBorder + g.M, decimal(lastYear));
    const int captionY = kBorder + g.M / 2;
    if (dutyView_) {
        // Over the columns of the names (the mark positions of the local
        // view are too narrow for these words).
        canvas.drawText(g.L + g.W / 9, captionY, word(sid::chairmanWord));
        canvas.drawText(g.L + g.W / 3 + g.W / 8, captionY, word(sid::hospitalityWord));
        canvas.drawText(g.markX(3), captionY, word(sid::readersCaption));
    } else {
        canvas.drawText(g.L + g.W / 8, captionY, word(sid::localSpeakerCaption));
        canvas.drawText(g.L + g.W / 2 - g.W / 24, captionY, word(sid::talkCaption));
        // The three mark captions come from consecutive string ids starting at firstDutyMark.
        for (int j = 0; j < 3; ++j) canvas.drawText(g.markX(j), captionY, word(sid::firstDutyMark + j));
        canvas.drawText(g.markX(3), captionY, word(sid::visitingSpeakerWord));
    }

    for (int r = 0; r < kGridRows; ++r) {
        const int w = w0_ + r;
        const int top = g.rowTop(r);
        // The bottom is clamped to the area so that a rounding surplus cannot be filled past the
        // frame.
        const int bottom = std::min(g.rowTop(r + 1), g.T + g.H);
        if (auto colour = statusColour(weekStatus(doc_, w - 1))) {
            canvas.fillRect({g.L + 1, top + 1, g.dateRight(), bottom}, Brush{*colour});
            if (!dutyView_ && weekStatus(doc_, w - 1) == weekstatus::outgoingIncomplete)
                canvas.fillRect({g.line(15) + 1, top + 1, g.L + g.W - 1, bottom}, Brush{*colour});
        }
        canvas.setTextColour(kWindowText);
        canvas.drawText(g.L + kBorder, g.textY(r), doc_.weekDateText(w, 24));
        if (dutyView_)
            drawDutyRow(canvas, area, r, w - 1);
        else
            drawLocalRow(canvas, area, r, w - 1);
    }
}

namespace {

// Red for a brother not available in the week, violet for one with another
// assignment in it, else `otherwise`.
Colour brotherColour(const COvDoc& doc, int brother, int x, int ownType, Colour otherwise) {
    // Availability is asked for week x + 1 while the assignment check uses index x, matching the
    // row's date and record. Unavailability is checked first, so red wins over violet.
    if (!doc.isAvailable(brother, x + 1)) return kUnavailableText;
    if (doc.assignmentInWeek(brother, x, ownType) != kNoAssignment) return kConflictText;
    return otherwise;
}

void drawIn(Canvas& canvas, int x, int y, const std::string& text, Colour colour) {
    // Empty text draws nothing. After drawing, the colour goes back to window text, so callers
    // need not reset it.
    if (text.empty()) return;
    canvas.setTextColour(colour);
    canvas.drawText(x, y, text);
    canvas.setTextColour(kWindowText);
}

} // namespace

void CTDlg::drawLocalRow(Canvas& canvas, const Rect& area, int row, int x) {
    const Grid g(area);
    const int y = g.textY(row);
    const WeekRecord w = doc_.weekRecord(x);

    std::string speaker;
    Colour speakerColour = kWindowText;
    // Without event bits the incoming speaker is shown, coloured as unconfirmed while
    // confirmedMark is 0, unless brotherColour picks red or violet.
    if (!(w.flags & weekflag::eventBits)) {
        speaker = doc_.brotherNameByNumber(w.inSpeaker, false);
        if (w.inSpeaker)
            speakerColour = brotherColour(doc_, w.inSpeaker, x, kIncomingSpeaker,
                                          w.confirmedMark == 0 ? kUnconfirmedText : kWindowText);
    } else {
        speaker = weekEventLabel(w.flags);
        if (w.flags & weekflag::otherEvent)
            if (std::size_t e = doc_.specialEventRow(x); e && charCount(doc_.specialEvents[e - 1].title) > 5)
                speaker = doc_.specialEvents[e - 1].title;
    }
    // A week with a congregation but no speaker name shows a question mark, as the talk does
    // below.
    if (speaker.empty() && w.inSpeakerCongregation) speaker = "  ?";
    drawIn(canvas, g.L + g.W / 8, y, speaker, speakerColour);

    std::string talk = doc_.talkNumberText(w.inTalk);
    if (talk.empty() && w.inSpeakerCongregation) talk = " ?";
    // Talk numbers are right-aligned so they end at the grid's middle; alignment goes back to left
    // before the marks are drawn.
    canvas.setTextAlign(textalign::right | textalign::top);
    drawIn(canvas, g.L + g.W / 2, y, talk, kWindowText);
    canvas.setTextAlign(textalign::left | textalign::top);

    if (w.chairman)
        drawIn(canvas, g.markX(0), y, "X", brotherColour(doc_, w.chairman, x, kChairmanAssignment, kWindowText));
    // The hospitality and reader marks appear only when the settings schedule them; the
    // hospitality mark gets no availability colouring.
    if (doc_.settings.scheduleHospitality && w.hospitality) drawIn(canvas, g.markX(1), y, "X", kWindowText);
    if (doc_.settings.scheduleReaders && w.reader)
        drawIn(canvas, g.markX(2), y, "X", brotherColour(doc_, w.reader, x, kReaderAssignment, kWindowText));

    if (w.outSpeaker[0]) {
        std::string talkText = doc_.talkNumberText(w.outTalk[0]);
        std::string text = doc_.brotherNameByNumber(w.outSpeaker[0], false) + " ( " +
                           (talkText.empty() ? std::string("???") : talkText) + " ) " +
                           (w.outSpeaker[1] ? "  + ..." : "");
        Colour c = kWindowText;
        // Violet marks another assignment, or a convention or other event in the week; the
        // unavailability check comes after it and overrides it with red.
        if (doc_.assignmentInWeek(w.outSpeaker[0], x, kOutgoingSpeaker) != kNoAssignment ||
            (w.flags & (weekflag::convention | weekflag::otherEvent)))
            c = kConflictText;
        if (!doc_.isAvailable(w.outSpeaker[0], x + 1)) c = kUnavailableText;
        drawIn(canvas, g.markX(3), y, text, c);
    }
}

void CTDlg::drawDutyRow(Canvas& canvas, const Rect& area, int row, int x) {
    const Grid g(area);
    const int y = g.textY(row);
    const WeekRecord w = doc_.weekRecord(x);
    // Names are drawn at the same x as the duty-view captions; a zero chairman or reader draws
    // nothing.
    if (w.chairman)
        drawIn(canvas, g.L + g.W / 9, y, doc_.brotherNameByNumber(w.chairman, false),
               brotherColour(doc_, w.chairman, x, kChairmanAssignment, kWindowText));
    if (doc_.settings.scheduleHospitality)
        drawIn(canvas, g.L + g.W / 3 + g.W / 8, y, doc_.hostNameByNumber(w.hospitality), kWindowText);
    if (doc_.settings.scheduleReaders && w.reader)
        drawIn(canvas, g.markX(3), y, doc_.brotherNameByNumber(w.reader, false),
               brotherColour(doc_, w.reader, x, kReaderAssignment, kWindowText));
}

// ---- the click on a cell ----

std::optional<SheetPage> CTDlg::pageAt(const Rect& area, Point p) const {
    const Grid g(area);
    if (dutyView_) {
        if (p.x < g.dateRight()) return std::nullopt;
        if (p.x < g.dutySplit()) return SheetPage::chairmen;
        if (p.x < g.line(15)) return SheetPage::hospitality;
        return SheetPage::readers;
    }
    if (p.x < g.line(12)) return SheetPage::localTalks;
    if (p.x < g.line(13)) return SheetPage::chairmen;
    if (p.x < g.line(14)) return SheetPage::hospitality;
    if (p.x < g.line(15)) return SheetPage::readers;
    return SheetPage::outgoing;
}

// Only while the grid shows the weeks the pages list; a press outside the
// grid's 20 rows, or on the column of a page the sheet does not hold, does
// nothing. A press on the header opens the page without choosing a week.
void CTDlg::onMouse(int id, const MouseEvent& e) {
    // Only a left press on the grid counts, and only after the grid has been painted once, since
    // gridArea_ is empty before that.
    if (id != kGrid || e.action != MouseAction::Press || e.right || !gridArea_) return;
    if (w0_ != doc_.firstShownWeek || !gridArea_->contains(e.position)) return;
    const Grid g(*gridArea_);
    std::optional<SheetPage> page = pageAt(*gridArea_, e.position);
    // positionOf below 0 means the sheet does not hold that page.
    if (!page || sheet_.positionOf(*page) < 0) return;
    if (e.position.y < g.rowTop(0)) {
        sheet_.setActivePage(sheet_.positionOf(*page));
        return;
    }
    // Example: with rowH = 27, a press 60 pixels below rowTop(0) gives row 2, the third week
    // shown.
    const int row = (e.position.y - g.rowTop(0)) / g.rowH;
    // A press in the leftover pixels below the 20th row yields row 20 and is ignored.
    if (row >= kGridRows) return;
    sheet_.showWeekRow(*page, row);
}

} // namespace orvek
