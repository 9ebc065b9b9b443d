/*
 * Lays out and draws the weekly schedule report. prepare sets the line height and layout metrics,
 * then plans how many weeks each page holds. schedulePageCount and drawScheduleReport both go
 * through prepare, so counting and drawing split pages the same way on a given canvas. Drawing
 * walks the plan page by page and draws each page's header. It then hands every week to a
 * WeekDrawer, which writes the heading bar, labels, values and outgoing speakers and moves the
 * shared layout's cursorY down past the block.
 */
#include "reports/ScheduleReport.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Dates.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

// Texts of the schedule.
constexpr int kSpeakerLabel = 1036;      // "Puhuja"
constexpr int kVisitingLabel = 1037;     // "Vieraileva puhuja"
constexpr int kChairmanLabel = 1038;     // "Puheenjohtaja"
constexpr int kReaderLabel = 1039;       // "Lukija"
constexpr int kCongregationLabel = 1057; // "Seurakunta"
constexpr int kHospitalityLabel = 1192;  // "Vieraanvaraisuus"
constexpr int kToLabel = sid::toWord;    // "to"
constexpr int kConvention = 1117;        // "Konventti"
constexpr int kOverseerVisit = 1118;     // "KV Vierailu"
constexpr int kOtherEvent = 1014;        // "Erikoistapahtumat"
constexpr int kTalkNumber = 1134;        // "Esitelmä %1"
// Weekday names have consecutive ids, so day d (1..7) is at kFirstWeekday + d - 1.
constexpr int kFirstWeekday = 1252;      // "Maanantai" .. "Sunnuntai"

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;
constexpr unsigned kLeft = textalign::bottom | textalign::left;
constexpr unsigned kRight = textalign::bottom | textalign::right;

std::string str(int id) { return std::string(stringText(id)); }

// Each nonzero outgoing slot adds one line to a week block; with outgoing speakers hidden none is
// counted, which matches WeekDrawer::draw.
int shownSlots(const WeekRecord& w, const COvDoc& doc) {
    if (doc.settings.hideOutgoingSpeakers) return 0;
    int n = 0;
    for (int k = 0; k < WeekRecord::kOutSlots; ++k) n += w.outSpeaker[static_cast<std::size_t>(k)] != 0;
    return n;
}

bool isSpecial(const WeekRecord& w) {
    return w.flags & (weekflag::convention | weekflag::overseerVisit | weekflag::otherEvent);
}

// Draws the week blocks of one page.
class WeekDrawer {
public:
    // Keeps references only; draw moves the layout's cursorY, so the layout must outlive the
    // drawer and each later draw goes further down the page.
    WeekDrawer(Canvas& c, const ReportContext& ctx, PageLayout& l) : c_(c), ctx_(ctx), doc_(ctx.doc), l_(l) {}

    void draw(int weekIndex);

private:
    // A column offset in tenths of an inch from leftX: at 96 dpi, x(40) is leftX + 384.
    int x(int tenths) const { return l_.leftX + l_.dpiX * tenths / 10; }
    // Selects the font, colour and alignment on every call, so no text depends on what the
    // previous call left set.
    void text(FontRole role, Colour colour, int px, int py, unsigned align, const std::string& s) {
        ctx_.selectFont(c_, role);
        c_.setTextColour(colour);
        c_.setTextAlign(align);
        c_.drawText(px, py, s);
    }
    Colour colourOf(FontRole role) const { return ctx_.fonts[role].colour; }
    std::string outgoingWhen(int congregation, int weekIndex) const;

    Canvas& c_;
    const ReportContext& ctx_;
    const COvDoc& doc_;
    PageLayout& l_;
};

std::string WeekDrawer::outgoingWhen(int congregation, int weekIndex) const {
    std::string when = doc_.meetingTimeForWeek(congregation, weekIndex);
    int day = 0;
    // The first three characters of the day name are appended after " - " only when talk numbers
    // are hidden and the congregation's meeting day differs that week.
    if (doc_.settings.hideTalkNumbers && doc_.meetingDayDiffers(congregation, weekIndex, day)) {
        if (!when.empty()) when += " - ";
        // A day outside 1..7 falls back to the last weekday name.
        const int id = (day >= 1 && day <= 7) ? kFirstWeekday + day - 1 : kFirstWeekday + 6;
        when += leftChars(stringText(id), 3);
    }
    return when;
}

void WeekDrawer::draw(int weekIndex) {
    const WeekRecord w = doc_.weekRecord(weekIndex);
    const Settings& s = doc_.settings;
    const bool convention = w.flags & weekflag::convention;
    const bool overseer = w.flags & weekflag::overseerVisit;
    const bool other = w.flags & weekflag::otherEvent;
    const bool normal = !isSpecial(w);
    SpecialEventRecord event;
    // specialEventRow is one-based, with 0 for none; with no row the event keeps empty texts and
    // the fallbacks below apply.
    if (!normal)
        if (std::size_t row = doc_.specialEventRow(weekIndex)) event = doc_.specialEvents[row - 1];

    // Top of this block: the page body's top, plus the page's origin in the tall drawing, plus the
    // cursor left by earlier weeks.
    const int y0 = l_.bodyTop + l_.pageOriginY + l_.cursorY;
    auto line = [&](int k) { return y0 + k * l_.lineHeight; };
    const int r0 = convention ? 0 : 2;
    const int ry = l_.dpiY;

    // Heading: bar, date and the talk or the event.
    const BarStyle bar = barStyle(doc_);
    const int headingY = y0 - ry / 4;
    const int hDate = ctx_.selectFont(c_, FontRole::Date);
    const int hTalk = ctx_.selectFont(c_, FontRole::Talk);
    // The bar is as tall as the larger of the date and talk font heights, which selectFont
    // returns; it sits a quarter inch above the block.
    drawBar(c_, l_, doc_, bar, headingY, std::max(hDate, hTalk), ry / 80);
    // Transparent so the bar shows through the heading texts; opaque mode is restored right after
    // them.
    c_.setBackgroundMode(BackgroundMode::Transparent);
    // weekDateText counts weeks from 1, hence the + 1.
    const std::string date = doc_.weekDateText(weekIndex + 1, datestyle::withYear | datestyle::numericMonth, 0);
    text(FontRole::Date, bar.whiteText ? kWhite : colourOf(FontRole::Date), l_.leftX, headingY, kLeft, date);
    std::string heading;
    if (normal) {
        heading = doc_.talkText(w.inTalk, false, false);
    } else {
        heading = event.theme;
        // Convention weeks always prefer the title; other weeks take the theme when it is set.
        // With both empty, a generic label is chosen: convention first, then overseer visit, then
        // other event.
        if (heading.empty() || convention) heading = event.title;
        if (heading.empty()) heading = str(convention ? kConvention : overseer ? kOverseerVisit : kOtherEvent);
    }
    text(FontRole::Talk, bar.whiteText ? kWhite : colourOf(FontRole::Talk), x(15), headingY, kLeft, heading);
    c_.setBackgroundMode(BackgroundMode::Opaque);
    c_.setTextColour(kBlack);

    // Labels.
    const Colour legend = colourOf(FontRole::Legend);
    // The speaker label is left out on convention weeks and on other-event weeks, except for an
    // other-event week that has a title.
    if (!(convention || other) || (other && !event.title.empty()))
        text(FontRole::Legend, legend, x(1), line(0), kLeft, str(kSpeakerLabel));
    // Labels are right-aligned to end a fifth of an inch before the column where their value
    // starts.
    if (normal) text(FontRole::Legend, legend, x(40) - l_.dpiX / 5, line(0), kRight, str(kCongregationLabel));
    // On special weeks, the chairman, reader and hospitality labels appear only when the week's
    // keep flag for that duty is set.
    if (w.chairman && (normal || (w.flags & weekflag::keepChairman)))
        text(FontRole::Legend, legend, x(1), line(1), kLeft, str(kChairmanLabel));
    const bool readerShown = s.scheduleReaders && s.printReaders && !overseer;
    if (readerShown && (normal || (w.flags & weekflag::keepReader)))
        text(FontRole::Legend, legend, l_.leftX + l_.readerX - l_.dpiX / 5, line(1), kRight, str(kReaderLabel));
    if (s.scheduleHospitality && (normal || (w.flags & weekflag::keepHospitality)))
        text(FontRole::Legend, legend, l_.leftX + l_.hospitalityX - l_.dpiX / 5, line(1), kRight,
             str(kHospitalityLabel));

    // Values.
    std::string speaker;
    // Overseer and other-event weeks show the event title in the speaker's place; an overseer week
    // without a title shows the generic overseer label.
    if (!overseer && !other) {
        speaker = doc_.brotherNameByNumber(w.inSpeaker, false);
    } else {
        speaker = event.title;
        if (speaker.empty() && overseer) speaker = str(kOverseerVisit);
    }
    text(FontRole::Speaker, colourOf(FontRole::Speaker), x(10), line(0), kLeft, speaker);
    const Colour plain = colourOf(FontRole::Text);
    text(FontRole::Text, plain, x(40), line(0), kLeft, doc_.congregationNameByNumber(w.inSpeakerCongregation, false));
    // The talk number is right-aligned to end at 7.5 inches; it is left out when there is no talk
    // or when talk numbers are hidden.
    if (w.inTalk && !s.hideTalkNumbers)
        text(FontRole::Text, plain, x(75), line(0), kRight,
             substitute(stringText(kTalkNumber), doc_.talkNumberText(w.inTalk)));
    text(FontRole::Text, plain, x(10), line(1), kLeft, doc_.brotherNameByNumber(w.chairman, false));
    if (readerShown)
        text(FontRole::Text, plain, l_.leftX + l_.readerX, line(1), kLeft, doc_.brotherNameByNumber(w.reader, false));
    if (s.scheduleHospitality)
        text(FontRole::Text, plain, l_.leftX + l_.hospitalityX, line(1), kLeft, doc_.hostNameByNumber(w.hospitality));

    // The local brothers who speak elsewhere, one line each.
    int shown = 0;
    if (!s.hideOutgoingSpeakers) {
        // Each filled slot takes the next line from r0 on; empty slots leave no gap.
        for (std::size_t k = 0; k < WeekRecord::kOutSlots; ++k) {
            if (!w.outSpeaker[k]) continue;
            const int y = line(r0 + shown++);
            text(FontRole::Legend, legend, x(1), y, kLeft, str(kVisitingLabel));
            text(FontRole::Legend, legend, x(40) - l_.dpiX / 5, y, kRight, str(kToLabel));
            text(FontRole::Text, plain, x(15), y, kLeft, doc_.brotherNameByNumber(w.outSpeaker[k], false));
            std::string destination = doc_.congregationNameByNumber(w.outCongregation[k], false);
            const std::string when = outgoingWhen(w.outCongregation[k], weekIndex);
            // A known meeting time or day is added in parentheses after the destination.
            if (!when.empty()) destination += " ( " + when + " )";
            text(FontRole::Text, plain, x(40), y, kLeft, destination);
            if (w.outTalk[k] && !s.hideTalkNumbers)
                text(FontRole::Text, plain, x(70), y, kLeft,
                     substitute(stringText(kTalkNumber), doc_.talkNumberText(w.outTalk[k])));
        }
    }
    // Resets the colour and alignment so later drawing starts from black, bottom-left.
    c_.setTextColour(kBlack);
    c_.setTextAlign(kLeft);
    // The block is shown + r0 + 2 lines plus the week gap. A normal week with one outgoing speaker
    // takes 1 + 2 + 2 = 5 lines; a convention week with none takes 2.
    l_.cursorY += (shown + r0 + 2) * l_.lineHeight + l_.weekGap;
}

struct Prepared {
    PageLayout layout;
    std::vector<int> plan;
};

// The page plan needs the line height, top margin and DPI that scheduleLineHeight and
// computeLayoutMetrics set for this canvas, so it is built last.
Prepared prepare(const ReportContext& ctx, const Canvas& canvas, const ScheduleRange& range) {
    Prepared p;
    p.layout.lineHeight = scheduleLineHeight(ctx, canvas);
    computeLayoutMetrics(p.layout, canvas, ctx.doc);
    p.layout.firstWeek = range.firstWeek;
    p.layout.weekCount = range.weekCount;
    p.plan =
        planSchedulePages(ctx.doc, range, p.layout.lineHeight, p.layout.topMarginDev, p.layout.dpiY, ctx.printing());
    return p;
}

} // namespace

std::vector<int> planSchedulePages(const COvDoc& doc, const ScheduleRange& range, int lineHeight, int topMarginDev,
                                   int dpiY, bool printing) {
    // Usable height is ten inches less a quarter inch, and another quarter inch less when
    // printing: at 96 dpi, 936 pixels, or 912 when printing.
    const int usable = 10 * dpiY - dpiY / 4 - (printing ? dpiY / 4 : 0);
    std::vector<int> plan;
    int n = 1;
    int slots = 0;
    for (int i = 0; i < range.weekCount; ++i) {
        const int weekSlots = shownSlots(doc.weekRecord(range.firstWeek + i), doc);
        slots += weekSlots;
        // n counts the weeks on the page including this one, at four lines each, plus their
        // outgoing lines. At 96 dpi with lineHeight 16, topMarginDev 96 and no outgoing speakers,
        // 13 weeks need 928 pixels and fit in 936. The 14th week overflows, so the page closes
        // with 13 weeks and that week opens the next page. The n > 1 test keeps a lone oversized
        // week on its page.
        if ((slots + 4 * n) * lineHeight + topMarginDev > usable && n > 1) {
            plan.push_back(n - 1);
            n = 1;
            slots = weekSlots;
        }
        ++n;
    }
    // Closes the last page; an empty range gives an empty plan.
    if (n > 1) plan.push_back(n - 1);
    return plan;
}

int scheduleLineHeight(const ReportContext& ctx, const Canvas& canvas) {
    // Font heights are taken as absolute values because they can be negative; at 96 dpi the line
    // is at least 16 pixels.
    const int speaker = std::abs(ctx.font(FontRole::Speaker, canvas).height);
    const int text = std::abs(ctx.font(FontRole::Text, canvas).height);
    return std::max({canvas.dpiY() / 6, speaker, text});
}

int schedulePageCount(const ReportContext& ctx, const Canvas& canvas, const ScheduleRange& range) {
    // An empty plan still counts as one page.
    return std::max<int>(1, static_cast<int>(prepare(ctx, canvas, range).plan.size()));
}

int drawScheduleReport(Canvas& canvas, const ReportContext& ctx, const ScheduleRange& range, int onlyPage) {
    Prepared p = prepare(ctx, canvas, range);
    PageLayout& l = p.layout;
    initColumns(l, ctx.doc, true);
    canvas.setTextAlign(kLeft);
    const std::string& title = ctx.doc.settings.scheduleTitle;
    int week = range.firstWeek;
    for (std::size_t page = 0; page < p.plan.size(); ++page) {
        const int count = p.plan[page];
        // Skipped pages still advance the week by their count, so the chosen page starts at its
        // own first week.
        if (onlyPage >= 0 && static_cast<int>(page) != onlyPage) {
            week += count;
            continue;
        }
        // Each page is drawn at its own origin in the one tall drawing.
        l.pageOriginY = pageOrigin(l, static_cast<int>(page));
        drawPageHeader(canvas, ctx, l, title);
        // A new drawer for each page works on the same layout and moves its cursorY.
        WeekDrawer drawer(canvas, ctx, l);
        for (int i = 0; i < count; ++i) drawer.draw(week++);
    }
    // Only when the whole drawing, or page 0, is asked for.
    if (p.plan.empty() && (onlyPage <= 0)) {
        // An empty range still shows the page with its title.
        l.pageOriginY = 0;
        drawPageHeader(canvas, ctx, l, title);
    }
    return std::max<int>(1, static_cast<int>(p.plan.size()));
}

} // namespace orvek
