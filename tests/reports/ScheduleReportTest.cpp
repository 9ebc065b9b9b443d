// The schedule report on a recording canvas at 96 dpi: the title, the week
// block with its labels and values, special weeks, the settings that hide
// or show columns, and the page plan on the screen and in print.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"
#include "reports/ScheduleReport.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;

struct Schedule : ::testing::Test {
    RecordingCanvas draw(int first, int count, ReportDevice device = ReportDevice::Screen) {
        RecordingCanvas c(96, 96);
        pages = drawScheduleReport(c, r.context(device), {r.week(first), count});
        return c;
    }
    // The one text call with this text.
    Call one(const RecordingCanvas& c, const std::string& text) {
        auto calls = textsNamed(c, text);
        EXPECT_EQ(calls.size(), 1u) << text;
        return calls.empty() ? Call{} : calls.front();
    }
    std::string dateOf(int offset) { return r.doc().weekDateText(r.week(offset) + 1, 10); }
    WeekRecord planned() {
        WeekRecord w;
        w.inSpeaker = static_cast<std::uint16_t>(r.speaker);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(r.halikko);
        w.inTalk = 12;
        w.chairman = static_cast<std::uint16_t>(r.chairman);
        w.reader = static_cast<std::uint16_t>(r.reader);
        w.hospitality = static_cast<std::uint16_t>(r.host);
        return w;
    }
    ReportFixture r;
    int pages = 0;
};

// Title at 48 + 32 pixels, the first week 4 lines below it, its heading a
// quarter inch above the week's first line; columns from the left margin.
TEST_F(Schedule, titleAndWeekBlockSitWhereTheGeometrySays) {
    r.put(0, planned());
    r.put(1, planned());
    RecordingCanvas c = draw(0, 2);
    const Call title = one(c, "Yleisökokousten aikataulu ");
    EXPECT_EQ(title.rect.left, 384);
    EXPECT_EQ(title.rect.top, 80);
    EXPECT_EQ(title.align, textalign::bottom | textalign::center);
    EXPECT_EQ(title.font.height, -27);

    // leftX = 19, line height 16, first week Y0 = 80 + 64 = 144.
    auto dates = textsNamed(c, dateOf(0));
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0].rect.left, 19);
    EXPECT_EQ(dates[0].rect.top, 120);
    const Call talk = textsNamed(c, "Jumala on rakkaus").front();
    EXPECT_EQ(talk.rect.left, 19 + 144);
    EXPECT_EQ(talk.rect.top, 120);
    EXPECT_TRUE(talk.font.italic);
    const Call speaker = textsNamed(c, "Pekka Virtanen").front();
    EXPECT_EQ(speaker.rect.left, 19 + 96);
    EXPECT_EQ(speaker.rect.top, 144);
    EXPECT_EQ(speaker.font.weight, 700);
    const Call number = textsNamed(c, "Esitelmä 12").front();
    EXPECT_EQ(number.rect.left, 19 + 720);
    EXPECT_EQ(number.align, textalign::bottom | textalign::right);
    const Call chair = textsNamed(c, "Matti Aho").front();
    EXPECT_EQ(chair.rect.top, 160);
    const Call label = textsNamed(c, "Seurakunta").front();
    EXPECT_EQ(label.rect.left, 19 + 384 - 19);
    EXPECT_EQ(label.align, textalign::bottom | textalign::right);
    // A normal week takes 4 lines and half a line: the second week is 72 pixels lower.
    EXPECT_EQ(textsNamed(c, dateOf(1)).front().rect.top, 120 + 72);
    EXPECT_EQ(pages, 1);
}

TEST_F(Schedule, dutyColumnsMoveWithTheReaderAndHospitalitySettings) {
    r.put(0, planned());
    Settings& s = r.doc().settings;
    s.scheduleHospitality = s.scheduleReaders = s.printReaders = 1;
    RecordingCanvas all = draw(0, 1);
    // "Lukija" ends 3.3 inches and "Vieraanvaraisuus" 5.8 inches right of the margin.
    EXPECT_EQ(one(all, "Lukija").rect.left - 19, 317);
    EXPECT_EQ(one(all, "Vieraanvaraisuus").rect.left - 19, 557);
    EXPECT_EQ(one(all, "Jussi Lahti").rect.left, 19 + 336);
    EXPECT_EQ(one(all, "Niemi").rect.left, 19 + 576);

    // Readers scheduled but not printed: no reader and no "Lukija" over the
    // hospitality label, which ends at 4.3 inches.
    s.printReaders = 0;
    RecordingCanvas noReaders = draw(0, 1);
    EXPECT_TRUE(textsNamed(noReaders, "Lukija").empty());
    EXPECT_TRUE(textsNamed(noReaders, "Jussi Lahti").empty());
    EXPECT_EQ(one(noReaders, "Vieraanvaraisuus").rect.left - 19, 413);
}

TEST_F(Schedule, outgoingLinesFollowTheWeekAndGrowIt) {
    WeekRecord w = planned();
    for (std::size_t k = 0; k < 3; ++k) {
        w.outSpeaker[k] = static_cast<std::uint16_t>(r.outgoing);
        w.outCongregation[k] = static_cast<std::uint16_t>(r.halikko);
        w.outTalk[k] = 34;
    }
    r.put(0, w);
    r.put(1, planned());
    RecordingCanvas c = draw(0, 2);
    auto lines = textsNamed(c, "Vieraileva puhuja");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rect.top, 144 + 32); // L(2)
    EXPECT_EQ(lines[2].rect.top, 144 + 64);
    EXPECT_EQ(textsNamed(c, "to").size(), 3u);
    EXPECT_EQ(textsNamed(c, "Halikko ( 10:00 )").size(), 3u);
    EXPECT_EQ(textsNamed(c, "Esitelmä 34").front().rect.left, 19 + 672);
    // Seven lines and a half: the next week's heading is 120 pixels lower.
    EXPECT_EQ(textsNamed(c, dateOf(1)).front().rect.top, 120 + 120);

    // Hidden talk numbers: no "Esitelmä" texts; a destination meeting on
    // another weekday names the day.
    r.doc().settings.hideTalkNumbers = 1;
    RecordingCanvas hidden = draw(0, 1);
    for (const Call& call : hidden.textCalls()) EXPECT_EQ(call.text.find("Esitelmä"), std::string::npos) << call.text;
    EXPECT_EQ(textsNamed(hidden, "Halikko ( 10:00 - Lau )").size(), 3u);

    r.doc().settings.hideOutgoingSpeakers = 1;
    EXPECT_TRUE(textsNamed(draw(0, 1), "Vieraileva puhuja").empty());
}

TEST_F(Schedule, specialWeeksShowTheirEvent) {
    // Convention: the title even with a theme, no speaker labels, outgoing from the first line.
    r.putEvent(0, weekflag::convention, "Aluekonventti", "Teema");
    WeekRecord conv = r.doc().weekRecord(r.week(0));
    conv.outSpeaker[0] = static_cast<std::uint16_t>(r.outgoing);
    conv.outCongregation[0] = static_cast<std::uint16_t>(r.halikko);
    r.put(0, conv);
    // Overseer visit without a name or theme.
    r.putEvent(1, weekflag::overseerVisit, "", "");
    // Another event with a theme only.
    r.putEvent(2, weekflag::otherEvent, "", "Muistojuhla");
    RecordingCanvas c = draw(0, 3);
    EXPECT_EQ(one(c, "Aluekonventti").rect.top, 120);
    EXPECT_TRUE(textsNamed(c, "Teema").empty());
    const int y1 = 144 + 3 * 16 + 8; // the convention week: one outgoing line, no duty lines
    EXPECT_EQ(one(c, "Vieraileva puhuja").rect.top, 144);
    auto kv = textsNamed(c, "KV Vierailu");
    ASSERT_EQ(kv.size(), 2u); // the heading and the speaker column
    EXPECT_EQ(kv[0].rect.top, y1 - 24);
    EXPECT_EQ(kv[1].rect.top, y1);
    EXPECT_EQ(kv[1].rect.left, 19 + 96);
    EXPECT_EQ(one(c, "Muistojuhla").rect.left, 19 + 144);
    // "Puhuja" only for the overseer week (not the convention, not the untitled event).
    EXPECT_EQ(textsNamed(c, "Puhuja").size(), 1u);
    EXPECT_TRUE(textsNamed(c, "Seurakunta").empty());
}

TEST_F(Schedule, barStylesColourTheHeadings) {
    r.put(0, planned());
    Settings& s = r.doc().settings;
    s.barMode = 2;
    RecordingCanvas black = draw(0, 1);
    EXPECT_EQ(one(black, "Jumala on rakkaus").colour, 0xFFFFFFu);
    EXPECT_EQ(one(black, dateOf(0)).colour, 0xFFFFFFu);
    std::vector<Call> fills;
    for (const Call& call : black.calls())
        if (call.op == RecordingCanvas::Op::Fill) fills.push_back(call);
    ASSERT_EQ(fills.size(), 2u); // the title's bar and the week's
    // The week bar: from the left margin, 7.7 inches wide, around the heading.
    EXPECT_EQ(fills[1].rect.left, 384 - 1 - 384 + 19 - 6); // a sixteenth inch left of the margin
    EXPECT_EQ(fills[1].rect.right, 384 - 28 + 384 + 19);
    EXPECT_EQ(fills[1].rect.bottom, 120 + 1);
    EXPECT_EQ(fills[1].rect.top, 120 - 1 - 19);
}

// 96 dpi, line height 16, top margin 80: the usable height is 936 on the
// screen and 912 in print; 13 plain weeks fill a screen page exactly.
TEST_F(Schedule, pagesBreakByTheUsableHeightOfTheDevice) {
    for (int i = 0; i < 14; ++i) r.put(i, planned());
    EXPECT_EQ(planSchedulePages(r.doc(), {r.week(0), 14}, 16, 80, 96, false), (std::vector<int>{13, 1}));
    RecordingCanvas c = draw(0, 14);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(one(c, dateOf(13)).rect.top, 11 * 96 + 120);
    EXPECT_EQ(textsNamed(c, "Yleisökokousten aikataulu ")[1].rect.top, 11 * 96 + 80);

    // One outgoing line in the thirteenth week still fits the screen but
    // not the printed page: the print has a page more and loses no week.
    WeekRecord w = planned();
    w.outSpeaker[0] = static_cast<std::uint16_t>(r.outgoing);
    r.put(12, w);
    EXPECT_EQ(planSchedulePages(r.doc(), {r.week(0), 13}, 16, 80, 96, false), (std::vector<int>{13}));
    EXPECT_EQ(planSchedulePages(r.doc(), {r.week(0), 13}, 16, 80, 96, true), (std::vector<int>{12, 1}));
    RecordingCanvas pdf = draw(0, 13, ReportDevice::Pdf);
    EXPECT_EQ(pages, 2);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(textsNamed(pdf, dateOf(i)).size(), 1u) << i;
}

TEST_F(Schedule, aYearWithSixOutgoingSpeakersAWeekNeedsMorePagesThanTen) {
    WeekRecord w = planned();
    for (std::size_t k = 0; k < 6; ++k) {
        w.outSpeaker[k] = static_cast<std::uint16_t>(r.outgoing);
        w.outCongregation[k] = static_cast<std::uint16_t>(r.halikko);
    }
    for (int i = 0; i < 52; ++i) r.put(i, w);
    auto plan = planSchedulePages(r.doc(), {r.week(0), 52}, 16, 80, 96, false);
    EXPECT_GT(plan.size(), 10u);
    int weeks = 0;
    for (int n : plan) weeks += n;
    EXPECT_EQ(weeks, 52);
    RecordingCanvas c = draw(0, 52);
    EXPECT_EQ(pages, static_cast<int>(plan.size()));
    for (int i = 0; i < 52; ++i) EXPECT_EQ(textsNamed(c, dateOf(i)).size(), 1u) << i;
    // Page by page: drawing one page alone draws only its weeks.
    RecordingCanvas second(96, 96);
    drawScheduleReport(second, r.context(), {r.week(0), 52}, 1);
    EXPECT_TRUE(textsNamed(second, dateOf(0)).empty());
    EXPECT_EQ(textsNamed(second, dateOf(plan[0])).size(), 1u);
}

TEST_F(Schedule, printingScalesTheFontsAndStampsTheDate) {
    r.put(0, planned());
    r.doc().settings.printDates = 1;
    RecordingCanvas screen = draw(0, 1);
    for (const Call& call : screen.textCalls()) EXPECT_EQ(call.text.find("Tulostettu"), std::string::npos);
    RecordingCanvas printer(600, 600);
    drawScheduleReport(printer, r.context(ReportDevice::Printer), {r.week(0), 1});
    const Call stamp = one(printer, "Tulostettu 11 Dec 2026");
    EXPECT_EQ(stamp.rect.left, 8 * 600 - 150);
    EXPECT_EQ(stamp.rect.top, 0);
    EXPECT_EQ(stamp.align, textalign::right | textalign::top);
    EXPECT_EQ(one(printer, "Pekka Virtanen").font.height, -100);
    r.doc().settings.printDates = 0;
    RecordingCanvas plain(600, 600);
    drawScheduleReport(plain, r.context(ReportDevice::Pdf), {r.week(0), 1});
    EXPECT_TRUE(textsNamed(plain, "Tulostettu 11 Dec 2026").empty());
}

} // namespace
} // namespace orvek
