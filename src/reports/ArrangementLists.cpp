/*
 * Draws four paged list reports of the coming arrangements through ListFlow, taking week records,
 * names and meeting times from COvDoc. Week indices here are zero-based. The first is
 * doc.currentWeek - 1, and dateOf adds one back when it asks the document for a date. The helpers
 * turn a week and a congregation into a date moved to that congregation's meeting weekday, and
 * into its meeting time. Each draw function returns f.finish(), and the two ask functions run a
 * choice dialog that fills ReportParams before drawing.
 */
#include "reports/ArrangementLists.h"

#include <algorithm>

#include "exchange/CongChoiceDlg.h"
#include "refdata/LocalRoles.h"
#include "reports/ReportKinds.h"
#include "resources/StringTable.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kArrangements = 1001;  // "Sopimukset"
constexpr int kOutgoingTitle = 1031; // "Vierailevat puhujat"
constexpr int kChairman = 1038;      // "Puheenjohtaja"
constexpr int kReader = 1039;        // "Lukija"
constexpr int kTalkWord = 1044;      // "Esitelmä"
constexpr int kIncomingTitle = 1045; // "Saapuvat puhujat"
constexpr int kAt = 1160;            // "at"
constexpr int kFirstWeekday = 1252;  // "Maanantai" .. "Sunnuntai"
// Weeks scanned for one congregation's exchange: 156 weeks, three years of 52.
constexpr int kExchangeWeeks = 156;
constexpr int kComingWeeks = 55;
// The brother list stops after 22 listed weeks, even inside the 55 scanned.
constexpr int kMostBrotherWeeks = 22;
constexpr int kMostPhoneRows = 18;
constexpr int kOutgoingPerPage = 18;
// Every data row of these lists uses this font role.
constexpr FontRole kRow = FontRole::Speaker;

std::string str(int id) { return std::string(stringText(id)); }

// Talk 0 gives the word alone, without a number.
std::string talkLabel(const COvDoc& doc, int talk) {
    std::string s = str(kTalkWord);
    if (talk) s += " " + doc.talkNumberText(talk);
    return s;
}

// weekDateText counts weeks from one, so the zero-based index gets one added. `code` is passed on
// as the weekday to move the date to.
std::string dateOf(const COvDoc& doc, int weekIndex, int code = 0) {
    return doc.weekDateText(weekIndex + 1, datestyle::withYear | datestyle::numericMonth, code);
}

// A congregation's meeting weekday in a week (1..7, 0 when not set).
int meetingDay(const COvDoc& doc, int congregation, int weekIndex) {
    // findCongregation returns a one-based row and 0 when not found, hence the check and the r -
    // 1.
    const std::size_t r = doc.findCongregation(congregation);
    if (!r) return 0;
    const CongregationSummary& c = doc.congregations[r - 1];
    // Congregations may meet on different weekdays in odd and even years, and yearParity chooses
    // which of the two is used.
    return doc.yearParity(weekIndex) ? c.meetingDayOdd : c.meetingDayEven;
}

// The date of a week moved to a congregation's meeting weekday.
std::string movedDate(const COvDoc& doc, int congregation, int weekIndex) {
    const int day = meetingDay(doc, congregation, weekIndex);
    // A congregation without a set meeting day is treated as day 7.
    return dateOf(doc, weekIndex, day == 0 ? 7 : day);
}

// A destination's meeting time in a week, with the full weekday name when
// it meets on another day than the own congregation.
std::string whenAt(const COvDoc& doc, int congregation, int weekIndex) {
    std::string when = trimText(doc.meetingTimeForWeek(congregation, weekIndex));
    int day = 0;
    // meetingDayDiffers fills `day`. A value outside 1..7 still prints the seventh weekday name,
    // kFirstWeekday + 6.
    if (doc.meetingDayDiffers(congregation, weekIndex, day)) {
        if (!when.empty()) when += " - ";
        when += str(day >= 1 && day <= 7 ? kFirstWeekday + day - 1 : kFirstWeekday + 6);
    }
    return when;
}

// True when any of the week's outgoing slots names the congregation.
bool goesTo(const WeekRecord& w, int congregation) {
    return std::find(w.outCongregation.begin(), w.outCongregation.end(), congregation) != w.outCongregation.end();
}

} // namespace

// With a first-year time of 10:00 and a later time of 13:00 in year Y, the result is "Name - 10:00
// (13:00 Y)". Equal times or laterYear 0 give just "Name - 10:00".
std::string meetingHead(const COvDoc& doc, int congregation, int firstYear, int laterYear) {
    const std::string name = doc.congregationNameByNumber(congregation, false);
    const std::string first = doc.meetingTimeForYear(congregation, firstYear);
    if (laterYear) {
        const std::string later = doc.meetingTimeForYear(congregation, laterYear);
        if (later != first) return name + " - " + first + " (" + later + " " + std::to_string(laterYear) + ")";
    }
    return name + " - " + first;
}

int drawExchangeList(PageCanvas& canvas, const ReportContext& ctx, int c) {
    const COvDoc& doc = ctx.doc;
    const int own = doc.settings.ownCongregationNumber;
    // Without an own congregation, or when c is not found, the title stays empty and the report
    // ends without any page.
    const bool drawn = own && doc.findCongregation(c);
    const std::string title = drawn ? doc.congregationNameByNumber(c, false) + " - " +
                                          doc.congregationNameByNumber(own, false) + " " + str(kArrangements)
                                    : std::string();
    ListFlow f(canvas, ctx, title, canvas.dpiY() / 4);
    if (!drawn) return f.finish();
    PageLayout& l = f.layout();
    const int lm = l.leftMarginDev, L = l.lineHeight, dpiX = l.dpiX;
    const int first = doc.currentWeek - 1;
    const DateContext dc = doc.dateContext();

    // The first and a later year of the visits each way.
    int in1 = 0, in2 = 0, out1 = 0, out2 = 0;
    // Weeks go forward, so years never fall. in1 keeps the first year of a visit, and in2 ends as
    // the latest year after it. Visits in years A, A, B give in1 = A and in2 = B. The same holds
    // for out1 and out2.
    for (int j = 0; j < kExchangeWeeks; ++j) {
        const WeekRecord w = doc.weekRecord(first + j);
        const int year = meetingYearOfWeek(dc, first + j);
        if (w.inSpeakerCongregation == c) {
            if (!in1)
                in1 = year;
            else if (year > in1)
                in2 = year;
        }
        if (goesTo(w, c)) {
            if (!out1)
                out1 = year;
            else if (year > out1)
                out2 = year;
        }
    }
    // Every page repeats both meeting headings: the own congregation's, with the incoming years,
    // at the right, and c's, with the outgoing years, at the left. It draws a rule when barMode is
    // set, then starts the body two lines down.
    auto page = [&] {
        f.newPage();
        const int y = l.topMarginDev + l.pageOriginY + l.dpiY / 9;
        f.textTop(FontRole::Small, lm + dpiX * 4 - dpiX / 6, y, meetingHead(doc, own, in1, in2));
        f.textTop(FontRole::Small, lm + dpiX / 10, y, meetingHead(doc, c, out1, out2));
        if (doc.settings.barMode != 0) {
            const int ry = l.topMarginDev + l.pageOriginY + l.dpiY / 3;
            canvas.drawLine({lm, ry}, {lm + 8 * dpiX - dpiX / 3, ry}, Pen{1, 0, PenStyle::Solid});
        }
        l.cursorY = 2 * L;
    };
    page();
    const std::string atOwn = str(kAt) + " " + doc.congregationNameByNumber(own, false);
    const std::string atC = str(kAt) + " " + doc.congregationNameByNumber(c, false);
    for (int j = 0; j < kExchangeWeeks; ++j) {
        const int x = first + j;
        const WeekRecord w = doc.weekRecord(x);
        const bool incoming = w.inSpeakerCongregation == c;
        // One line for an incoming visit plus one for each outgoing slot naming c. A week with
        // none of these is skipped.
        const int rows =
            (incoming ? 1 : 0) + static_cast<int>(std::count(w.outCongregation.begin(), w.outCongregation.end(), c));
        if (!rows) continue;
        // Every visit has its own line; a week that does not fit starts a page.
        if (l.cursorY + rows * L > f.bodyEnd()) page();
        int y = l.topMarginDev + l.pageOriginY + l.cursorY;
        if (incoming) {
            f.textTop(kRow, lm + dpiX / 10, y, dateOf(doc, x));
            f.textTop(kRow, lm + dpiX + dpiX / 3, y, doc.brotherNameByNumber(w.inSpeaker, false));
            f.textTop(kRow, lm + 4 * dpiX - dpiX / 3, y, talkLabel(doc, w.inTalk));
            f.textTop(kRow, lm + 8 * dpiX - dpiX / 3, y, atOwn, true);
            y += L;
        }
        for (std::size_t k = 0; k < WeekRecord::kOutSlots; ++k) {
            if (w.outCongregation[k] != c) continue;
            // On an outgoing line the date is printed only when there is no incoming line, or when
            // c has a meeting day set. A week with both directions and no set day therefore shows
            // its date once.
            if (!incoming || meetingDay(doc, c, x)) f.textTop(kRow, lm + dpiX / 10, y, movedDate(doc, c, x));
            f.textTop(kRow, lm + dpiX + dpiX / 3, y, doc.brotherNameByNumber(w.outSpeaker[k], false));
            f.textTop(kRow, lm + 4 * dpiX - dpiX / 3, y, talkLabel(doc, w.outTalk[k]));
            f.textTop(kRow, lm + 8 * dpiX - dpiX / 3, y, atC, true);
            y += L;
        }
        // One blank line follows each week.
        l.cursorY += (rows + 1) * L;
    }
    return f.finish();
}

int drawLocalArrangements(PageCanvas& canvas, const ReportContext& ctx, int b) {
    const COvDoc& doc = ctx.doc;
    const int own = doc.settings.ownCongregationNumber;
    const std::string title = own ? doc.brotherNameByNumber(b, false) + " -  " + str(kArrangements) : std::string();
    ListFlow f(canvas, ctx, title, canvas.dpiY() / 5);
    // Without an own congregation or a brother the report stays empty.
    if (!own || !b) return f.finish();
    PageLayout& l = f.layout();
    const int lm = l.leftMarginDev, L = l.lineHeight, dpiX = l.dpiX;
    auto page = [&] {
        f.newPage();
        l.cursorY = L;
    };
    page();
    const std::string atOwn = str(kAt) + " " + doc.congregationNameByNumber(own, false);
    int listed = 0;
    for (int j = 0; j < kComingWeeks && listed < kMostBrotherWeeks; ++j) {
        const int x = doc.currentWeek - 1 + j;
        const WeekRecord w = doc.weekRecord(x);
        // `here` covers the local roles: chairman, reader, or incoming speaker at the own hall.
        const bool here = w.chairman == b || w.reader == b || w.inSpeaker == b;
        const int away = static_cast<int>(std::count(w.outSpeaker.begin(), w.outSpeaker.end(), b));
        if (!here && !away) continue;
        ++listed;
        // One line for the local roles, when there are any, plus one for each outgoing slot of the
        // brother.
        const int height = (here ? L : 0) + away * L;
        if (l.cursorY + height > f.bodyEnd()) page();
        const int y0 = l.topMarginDev + l.pageOriginY + l.cursorY;
        int o = 0;
        if (here) {
            f.textTop(kRow, lm + dpiX / 10, y0, dateOf(doc, x));
            if (w.chairman == b) f.textTop(kRow, lm + dpiX * 5 / 4, y0, str(kChairman));
            if (w.reader == b) f.textTop(kRow, lm + dpiX * 5 / 2, y0, str(kReader));
            if (w.inSpeaker == b) {
                f.textTop(kRow, lm + 4 * dpiX, y0, talkLabel(doc, w.inTalk));
                f.textTop(kRow, lm + dpiX * 15 / 2, y0, atOwn, true);
            }
            o = L;
        }
        for (std::size_t k = 0; k < WeekRecord::kOutSlots; ++k) {
            if (w.outSpeaker[k] != b) continue;
            const int to = w.outCongregation[k];
            f.textTop(kRow, lm + dpiX / 10, y0 + o, movedDate(doc, to, x));
            const std::string when = trimText(doc.meetingTimeForWeek(to, x));
            // The time is printed only when the destination has one for that week. whenAt may add
            // the weekday name.
            if (!when.empty()) f.textTop(kRow, lm + dpiX * 5 / 4, y0 + o, "( " + whenAt(doc, to, x) + " )");
            f.textTop(kRow, lm + 4 * dpiX, y0 + o, talkLabel(doc, w.outTalk[k]));
            f.textTop(kRow, lm + dpiX * 15 / 2, y0 + o, str(kAt) + " " + doc.congregationNameByNumber(to, false), true);
            o += L;
        }
        // Half a line of space follows each listed week.
        l.cursorY += (o ? o : L) + L / 2;
    }
    return f.finish();
}

int drawIncomingPhoneList(PageCanvas& canvas, const ReportContext& ctx, int firstWeek, int weekCount) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kIncomingTitle), canvas.dpiY() / 4);
    PageLayout& l = f.layout();
    const int lm = l.leftMarginDev, L = l.lineHeight, dpiX = l.dpiX;
    f.newPage();
    l.cursorY = L;
    int listed = 0;
    // Lists at most 18 weeks with an incoming speaker, from the zero-based range firstWeek to
    // firstWeek + weekCount - 1. Each takes two lines, and only one page is started.
    for (int x = firstWeek; x < firstWeek + weekCount && listed < kMostPhoneRows; ++x) {
        const WeekRecord w = doc.weekRecord(x);
        if (!w.inSpeaker) continue;
        ++listed;
        const int y1 = l.topMarginDev + l.pageOriginY + l.cursorY;
        const int y2 = y1 + L - L / 6;
        f.textTop(kRow, lm + dpiX / 10, y1, dateOf(doc, x));
        f.textTop(kRow, lm + dpiX + dpiX / 3, y1, doc.brotherNameByNumber(w.inSpeaker, false));
        f.textTop(kRow, lm + dpiX / 3, y2, talkLabel(doc, w.inTalk));
        if (doc.findBrother(w.inSpeaker) != kNotFound) {
            // The contact card is read only while drawing. Otherwise an empty card leaves the
            // layout unchanged and draws nothing.
            const ContactCard c = canvas.drawing() ? doc.contactCard(w.inSpeaker) : ContactCard{};
            for (int k = 0; k < c.phones; ++k)
                f.textTop(kRow, lm + dpiX * 15 / 2 - (c.phones - 1 - k) * dpiX * 6 / 5, y1, c.contacts[k], true);
            f.textTop(kRow, lm + dpiX * 3 / 2, y2, doc.congregationNameByNumber(w.inSpeakerCongregation, false));
            f.textTop(kRow, lm + dpiX * 15 / 2, y2, c.contacts[3], true);
        }
        l.cursorY += 2 * L;
    }
    return f.finish();
}

int drawOutgoingList(PageCanvas& canvas, const ReportContext& ctx) {
    const COvDoc& doc = ctx.doc;
    ListFlow f(canvas, ctx, str(kOutgoingTitle), canvas.dpiY() / 4);
    PageLayout& l = f.layout();
    const int lm = l.leftMarginDev, L = l.lineHeight, dpiX = l.dpiX;
    const bool french = doc.languageTag == "french";
    // Starting the count at the page limit makes the first printed visit open a page. With no
    // visits, no page is started.
    int onPage = kOutgoingPerPage;
    for (int j = 0; j < kComingWeeks; ++j) {
        const int x = doc.currentWeek - 1 + j;
        const WeekRecord w = doc.weekRecord(x);
        for (std::size_t k = 0; k < WeekRecord::kOutSlots; ++k) {
            // Slots missing a talk, a speaker or a congregation are not listed.
            if (!w.outTalk[k] || !w.outSpeaker[k] || !w.outCongregation[k]) continue;
            if (onPage == kOutgoingPerPage) {
                f.newPage();
                l.cursorY = L;
                onPage = 0;
            }
            ++onPage;
            const int to = w.outCongregation[k];
            const int y1 = l.topMarginDev + l.pageOriginY + l.cursorY;
            f.textTop(kRow, lm + dpiX / 10, y1, movedDate(doc, to, x));
            f.textTop(kRow, lm + dpiX + dpiX / 3, y1, doc.brotherNameByNumber(w.outSpeaker[k], false));
            f.textTop(kRow, lm + 4 * dpiX - dpiX / 3, y1, talkLabel(doc, w.outTalk[k]));
            f.textTop(kRow, lm + 5 * dpiX, y1, doc.congregationNameByNumber(to, false));
            std::string when = whenAt(doc, to, x);
            if (french && !when.empty()) when = "(" + when + ")";
            // The meeting time sits on a second line, raised by an eighth of a line.
            f.textTop(kRow, lm + dpiX / 2, y1 + L - L / 8, when);
            l.cursorY += 2 * L;
        }
    }
    return f.finish();
}

bool askExchangeCongregation(COvDoc& doc, Host& host, ReportParams& params) {
    CCongChoice choice(doc, CCongChoice::kArranged);
    // Choosing no congregation counts as cancelling.
    if (host.runDialog(choice) != IDOK || !choice.chosenCongregation()) return false;
    params.congregation = choice.chosenCongregation();
    return true;
}

bool askLocalBrother(COvDoc& doc, Host& host, ReportParams& params) {
    CLocalRoles choice(doc, 1, 0, 0, true);
    if (host.runDialog(choice) != IDOK || !choice.chosenBrother()) return false;
    params.brother = choice.chosenBrother();
    return true;
}

} // namespace orvek
