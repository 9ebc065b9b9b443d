/*
 * Draws three working lists: the two-column reader schedule, the local talks workbook and the
 * talks-by-year checklist. Each goes through a ListFlow, which opens the pages and returns the
 * page count from finish. The workbook and the checklist put up to 36 rows per page on a ruled
 * grid. When the canvas is only measuring, the rows draw nothing but still advance the row cursor
 * and the count, so the page count matches that of a drawing pass. talksByYear first gathers, for
 * each talk and meeting year, the latest week the talk was given and whether it was given again
 * that year; drawTalksByYear then reads that table.
 */
#include "reports/WorkingLists.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "schedule/Duties.h"
#include "schedule/WeekRows.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kReadersTitle = 1050;     // "Vartiotornin lukijat"
constexpr int kWorkbookTitle = 1288;    // "Paikalliset esitelmät"
constexpr int kChecklistTitle = 1152;   // "Esitelmien aiheet"
constexpr int kWeekHead = 1289;         // "Viikko"
constexpr int kTalkHead = 1044;         // "Esitelmä"
constexpr int kSpeakerHead = 1036;      // "Puhuja"
constexpr int kCongregationHead = 1057; // "Seurakunta"
constexpr int kPhoneHead = 1168;        // "Puhelin"
constexpr int kNotesHead = 1290;        // "Merkintöjä"
constexpr int kAsked = 1291;            // "Kysytty"
constexpr int kConfirmed = 1292;        // "Vahvistettu"
constexpr int kMostReaderWeeks = 36;
constexpr int kRowsPerPage = 36;
// The checklist's year columns: the year of its last planned week and the five years before it.
constexpr int kYears = 6;
constexpr int kMostTalks = 200;
// Titles longer than this many characters are split over two half-lines.
constexpr std::size_t kTitleSplit = 55;
constexpr Colour kPlanned = 255; // red
// A checklist entry keeps the week index plus one in these bits, so zero means no week.
constexpr unsigned kWeekBits = 0xFFFF;

std::string str(int id) { return std::string(stringText(id)); }

// Takes a week index; weekDateText counts weeks from 1.
std::string dateOf(const COvDoc& doc, int weekIndex, int flags = datestyle::withYear | datestyle::numericMonth) {
    return doc.weekDateText(weekIndex + 1, flags, 0);
}

// The ruled grid of the workbook and the checklist: the outer box, a line
// between rows and one at each column boundary, 2 units wide.
void drawGrid(Canvas& c, int top, int left, int rowHeight, int rows, const std::vector<int>& bounds) {
    const Pen pen{2, 0, PenStyle::Solid};
    // The last boundary is the right edge, so bounds must not be empty; rows + 1 horizontal lines
    // are drawn.
    const int right = bounds.back(), bottom = top + rows * rowHeight;
    for (int r = 0; r <= rows; ++r) c.drawLine({left, top + r * rowHeight}, {right, top + r * rowHeight}, pen);
    c.drawLine({left, top}, {left, bottom}, pen);
    for (int x : bounds) c.drawLine({x, top}, {x, bottom}, pen);
}

// The baseline of a grid row's texts: a little above the row's bottom line.
int rowBaseline(const PageLayout& l) { return l.bodyTop + l.pageOriginY + l.cursorY - (l.dpiY / 3 - l.dpiY / 20); }

// A text of a grid row in the fixed list font, bottom-aligned: in the text
// colour, or red and italic for a planned week of the checklist.
void listText(PageCanvas& c, const ReportContext& ctx, int x, int y, std::string_view s, bool planned = false) {
    // Nothing is drawn for empty text or during a measuring pass.
    if (s.empty() || !c.drawing()) return;
    FontSpec font = listFont();
    font.italic = planned;
    ctx.selectFixedFont(c, font, "ListFont");
    c.setTextColour(planned ? kPlanned : ctx.fonts[FontRole::Text].colour);
    c.setTextAlign(textalign::bottom | textalign::left);
    c.drawText(x, y, s);
}

} // namespace

int readerWeekCount(const COvDoc& doc) {
    // currentWeek is one-based; w0 is its index.
    const int w0 = doc.currentWeek - 1;
    int r = 1;
    if (!doc.weekRecord(w0).reader) r = 0;
    // Counts the weeks with a reader from the current week through 51 more, 52 weeks in all; 40
    // such weeks, for example, are capped at 36.
    for (int i = 1; i <= 51; ++i)
        if (doc.weekRecord(w0 + i).reader) ++r;
    return std::min(r, kMostReaderWeeks);
}

int drawReaderSchedule(PageCanvas& canvas, const ReportContext& ctx, int readerWeeks) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kReadersTitle), canvas.dpiY() / 4);
    PageLayout& l = f.layout();
    const int lm = l.leftMarginDev, L = l.lineHeight, dpiX = l.dpiX;
    f.newPage();
    l.cursorY = L;
    const int w0 = doc.currentWeek - 1;
    // The left column holds weeks w0..w0+half and the right column the weeks after them. With 7
    // reader weeks, half is 3: the left rows show w0..w0+3 and the right rows w0+4..w0+7, and the
    // last right cell appears only if it has reader text.
    const int half = readerWeeks / 2;
    for (int i = 0; i <= half; ++i) {
        const int y = l.topMarginDev + l.pageOriginY + l.cursorY;
        f.textTop(FontRole::Speaker, lm + dpiX / 10, y, dateOf(doc, w0 + i));
        f.textTop(FontRole::Speaker, lm + dpiX * 4 / 3, y, readerText(doc, w0 + i));
        const int right = w0 + half + i + 1;
        const std::string text = readerText(doc, right);
        if (i < half || !text.empty()) {
            f.textTop(FontRole::Speaker, lm + 4 * dpiX, y, dateOf(doc, right));
            f.textTop(FontRole::Speaker, lm + dpiX * 21 / 4, y, text);
        }
        // Each row takes two lines.
        l.cursorY += 2 * L;
    }
    return f.finish();
}

int drawLocalTalksWorkbook(PageCanvas& canvas, const ReportContext& ctx, int firstWeek, int weekCount) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kWorkbookTitle), canvas.dpiY() / 4);
    PageLayout& l = f.layout();
    const int lm = l.leftMarginDev, L = l.lineHeight, dpiX = l.dpiX, dpiY = l.dpiY;
    // Column edges at 96 dpi, counted from lm: 80, 128, 320, 512 and 608, with the right edge at
    // 736. They bound the week, talk, speaker, congregation, phone and notes columns.
    const int b1 = lm + dpiX - dpiX / 6, b2 = b1 + dpiX / 2, b3 = b2 + 2 * dpiX, b4 = b3 + 2 * dpiX, b5 = b3 + 3 * dpiX,
              right = b3 + 4 * dpiX + dpiX / 3;
    const std::vector<int> bounds{b1, b2, b3, b4, b5, right};
    const int lefts[] = {lm, b1, b2, b3, b4, b5};
    for (int done = 0; done < std::max(weekCount, 1);) {
        // Up to 36 rows a page: 80 weeks give pages of 36, 36 and 8 rows.
        const int rows = std::clamp(weekCount - done, 0, kRowsPerPage);
        f.newPage();
        // The grid starts half an inch below the body top, and the headings sit on its top line.
        const int top = l.bodyTop + l.pageOriginY + dpiY / 2;
        f.text(FontRole::Legend, lm + dpiX / 10, top, str(kWeekHead));
        // "Esitelmä" is wider than its half-inch column: it ends at the column's
        // right boundary instead of running into "Puhuja".
        f.text(FontRole::Legend, b2 - dpiX / 20, top, str(kTalkHead), true);
        f.text(FontRole::Legend, b2 + dpiX / 10, top, str(kSpeakerHead));
        f.text(FontRole::Legend, b3 + dpiX / 10, top, str(kCongregationHead));
        f.text(FontRole::Legend, b4 + dpiX / 10, top, str(kPhoneHead));
        f.text(FontRole::Legend, b5 + dpiX / 10, top, str(kNotesHead));
        drawGrid(canvas, top, lm, L, rows, bounds);
        for (int r = 0; r < rows; ++r, ++done, l.cursorY += L) {
            // A measuring pass skips the texts but still counts the row and moves the cursor.
            if (!canvas.drawing()) continue;
            const int x = firstWeek + done;
            const WeekRecord w = doc.weekRecord(x);
            const int y = rowBaseline(l);
            auto cell = [&](int column, const std::string& s) { listText(canvas, ctx, lefts[column] + l.leftX, y, s); };
            listText(canvas, ctx, l.leftX + dpiX / 20, y, dateOf(doc, x));
            if (w.inTalk) cell(1, doc.talkNumberText(w.inTalk));
            if (w.inSpeaker) {
                cell(2, doc.brotherNameByNumber(w.inSpeaker, false));
            } else if (hasWeekEvent(w)) {
                // A week with no speaker but with an event shows the event label, indented, in the
                // speaker column.
                cell(2, "    " + weekEventLabel(w.flags));
            }
            if (w.inSpeakerCongregation) cell(3, doc.congregationNameByNumber(w.inSpeakerCongregation, false));
            // The phone is the first contact, shown only for a speaker found among the brothers
            // whose card has a phone.
            const std::size_t row = w.inSpeaker ? doc.findBrother(w.inSpeaker) : kNotFound;
            if (row != kNotFound) {
                const ContactCard c = doc.contactCard(w.inSpeaker);
                if (c.phones > 0) cell(4, c.contacts[0]);
            }
            // Weeks before the current one show up to 20 characters of the speaker's notes, unless
            // the notes start with "!". The current and later weeks show the confirmed text, or
            // else the asked text, from the week's marks.
            if (x + 1 < doc.currentWeek) {
                if (row != kNotFound) {
                    const std::string notes = doc.brotherNotes(row);
                    if (!notes.starts_with("!")) cell(5, leftChars(notes, 20));
                }
            } else if (w.confirmedMark) {
                cell(5, str(kConfirmed));
            } else if (w.askedMark) {
                cell(5, str(kAsked));
            }
        }
    }
    return f.finish();
}

TalkYears talksByYear(const COvDoc& doc) {
    TalkYears t;
    const DateContext dc = doc.dateContext();
    const int w0 = doc.currentWeek - 1;
    // The last week is the furthest of the next 70 that has both a talk and a speaker, or w0 + 1
    // when none does.
    int last = w0 + 1;
    for (int i = 70; i >= 1; --i) {
        const WeekRecord w = doc.weekRecord(w0 + i);
        if (w.inTalk && w.inSpeaker) {
            last = std::max(last, w0 + i);
            break;
        }
    }
    t.lastYear = meetingYearOfWeek(dc, last);
    // At most 200 talks. From index 150 on, the first talk with a blank title ends the list: with
    // 180 talks and a blank title at index 160, there are 160 rows.
    const int rows = std::min(kMostTalks, static_cast<int>(doc.talks.size()));
    t.talkCount = rows;
    for (int i = 150; i < rows; ++i) {
        if (trimText(doc.talks[static_cast<std::size_t>(i)].title).empty()) {
            t.talkCount = i;
            break;
        }
    }
    t.entries.assign(static_cast<std::size_t>(t.talkCount), {});
    // Newest first, so the first week met in a year is its latest.
    for (int j = last; j >= 1 && j > doc.baseWeek; --j) {
        // Column for week j's year: lastYear falls in column 5 and lastYear - 5 in column 0. An
        // older year ends the scan; a later year is skipped.
        const int k = meetingYearOfWeek(dc, j) - t.lastYear + kYears - 1;
        if (k < 0) break;
        if (k >= kYears) continue;
        const int talk = doc.weekRecord(j).inTalk;
        if (talk < 1 || talk > t.talkCount) continue;
        unsigned& e = t.entries[static_cast<std::size_t>(talk - 1)][static_cast<std::size_t>(k)];
        // The first week met, which is the latest, stores j + 1; any further week in that year
        // only sets the repeated bit.
        e = e ? e | TalkYears::kRepeated : static_cast<unsigned>(j + 1);
    }
    return t;
}

std::pair<std::string, std::string> splitTalkTitle(const std::string& title) {
    // Titles of up to 55 characters stay on one line. Longer titles are cut at the last space
    // within the first 55 characters, and that space starts the rest. With no space, or one only
    // at the start, the cut comes after 55 characters. A 70-character ASCII title whose last such
    // space is at position 50 splits into 50 and 20 characters.
    if (charCount(title) < kTitleSplit + 1) return {title, {}};
    const std::string head = leftChars(title, kTitleSplit);
    const std::size_t blank = head.rfind(' ');
    const std::size_t at = blank == std::string::npos || blank == 0 ? head.size() : blank;
    return {title.substr(0, at), title.substr(at)};
}

int drawTalksByYear(PageCanvas& canvas, const ReportContext& ctx, const TalkYears& years) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kChecklistTitle), canvas.dpiY() / 4);
    PageLayout& l = f.layout();
    const int L = l.lineHeight, dpiX = l.dpiX, dpiY = l.dpiY;
    // The year grid's left edge is 4.1 inches plus a hundredth of the left margin, and each year
    // column is 0.6 inch wide; at 96 dpi, g is 393 + lm / 100 and step is 57.
    const int g = dpiX / 10 + 4 * dpiX + l.leftMarginDev / 100;
    const int step = dpiX / 2 + dpiX / 10;
    std::vector<int> bounds;
    for (int c = 1; c <= kYears; ++c) bounds.push_back(g + c * step);
    const int w0 = doc.currentWeek - 1;
    for (int done = 0; done < std::max(years.talkCount, 1);) {
        const int rows = std::clamp(years.talkCount - done, 0, kRowsPerPage);
        f.newPage();
        const int top = l.topY + l.pageOriginY + dpiY / 2;
        for (int c = 0; c < kYears; ++c)
            f.text(FontRole::Speaker, g + c * step + dpiX / 10, top, decimal(years.lastYear - kYears + 1 + c));
        drawGrid(canvas, top, g, L, rows, bounds);
        for (int r = 0; r < rows; ++r, ++done, l.cursorY += L) {
            if (!canvas.drawing()) continue;
            // Rows follow talk order, so done indexes both talks and entries.
            const TalkRecord& talk = doc.talks[static_cast<std::size_t>(done)];
            const int y = rowBaseline(l);
            f.text(FontRole::Text, l.leftX, y, talk.numberText);
            const auto [first, rest] = splitTalkTitle(talk.title);
            if (rest.empty()) {
                listText(canvas, ctx, l.leftX + dpiX / 3, y, first);
            } else {
                // A split title takes two half-lines, with the second part indented a little.
                listText(canvas, ctx, l.leftX + dpiX / 3, y - L / 4, first);
                listText(canvas, ctx, l.leftX + dpiX / 3 + dpiX / 18, y + L / 4, rest);
            }
            for (int c = 0; c < kYears; ++c) {
                const unsigned e = years.entries[static_cast<std::size_t>(done)][static_cast<std::size_t>(c)];
                if (!e) continue;
                const int week = static_cast<int>(e & kWeekBits) - 1;
                const bool repeated = e & TalkYears::kRepeated;
                std::string date = dateOf(doc, week, datestyle::numericMonth);
                if (repeated) date += "+";
                // Repeated dates get a trailing + and start nearer the column's left edge to make
                // room for it.
                const int x = g + c * step + (repeated ? dpiX / 20 : dpiX / 12);
                // Weeks from the current week on are drawn red and italic, as planned.
                listText(canvas, ctx, x, y, date, week >= w0);
            }
        }
    }
    return f.finish();
}

} // namespace orvek
