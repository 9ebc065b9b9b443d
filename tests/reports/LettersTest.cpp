// The reminder to a local brother and the letter to a visiting speaker on a
// recording canvas at 96 dpi: their texts and positions, the meeting-day
// rules, the map, a long letter body, and the visit choice of the commands.

#include <gtest/gtest.h>

#include "reports/Letters.h"
#include "reports/ReportFixture.h"
#include "reports/ReportKinds.h"
#include "reports/ReportView.h"
#include "schedule/TalkHistory.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;

constexpr int kWeeks = 1103; // the talk history's list

// Builds one visit scene shared by every test: two congregations with talk coordinators and halls,
// and a week that holds both an incoming and an outgoing talk.
struct Letters : ::testing::Test {
    // Week 2 gets r.speaker from Halikko giving talk 12 as the incoming visit, and r.outgoing to
    // Halikko giving talk 34 in outgoing slot 1; the letter reads the first and the reminder the
    // second.
    Letters() {
        // Talk coordinators of both congregations, with phones and addresses.
        BrotherRecord a = test::DocFixture::brotherRecord("Aarne", "Salo", r.own);
        a.phone = "02 111";
        a.address1 = "Kotikatu 1";
        a.address2 = "20100 Turku";
        ownCoordinator = r.f.addBrother(a);
        // The destination coordinator gets a phone but no address, so the reminder tests see only
        // his name and phone.
        BrotherRecord b = test::DocFixture::brotherRecord("Eero", "Mäki", r.halikko);
        b.phone = "02 222";
        destCoordinator = r.f.addBrother(b);
        // The record fields are 16-bit, so the numbers are narrowed here and captured by value
        // into the edit lambdas below.
        const auto own = static_cast<std::uint16_t>(ownCoordinator);
        const auto dest = static_cast<std::uint16_t>(destCoordinator);
        editCongregation(r.own, [own](CongregationRecord& c) {
            c.talkCoordinatorBrother = own;
            c.hallAddress1 = "Salikatu 3";
            c.hallAddress2 = "21380 Aura";
            c.phone1 = "02 486";
            // Both meeting-time fields are set, so the letter body reads 13:00 whichever of the
            // two the week picks.
            c.meetingTimeOdd = c.meetingTimeEven = "13:00";
        });
        editCongregation(r.halikko, [dest](CongregationRecord& c) {
            c.talkCoordinatorBrother = dest;
            c.hallAddress1 = "Halikontie 9";
            c.phone1 = "02 733";
        });
        WeekRecord w;
        w.inSpeaker = static_cast<std::uint16_t>(r.speaker);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(r.halikko);
        w.inTalk = 12;
        // Index 1 of the outgoing arrays is the slot that reminder() selects with p.slot = 1.
        w.outSpeaker[1] = static_cast<std::uint16_t>(r.outgoing);
        w.outCongregation[1] = static_cast<std::uint16_t>(r.halikko);
        w.outTalk[1] = 34;
        r.put(2, w);
    }
    // Read, edit, write back: the position passed to readCongregation and replaceCongregation is
    // one less than what findCongregation returns, and the whole record is replaced, so fields the
    // lambda leaves alone keep their values.
    template <class F> void editCongregation(int number, F edit) {
        COvDoc& d = r.doc();
        CongregationRecord rec;
        d.readCongregation(d.findCongregation(number) - 1, rec);
        edit(rec);
        d.replaceCongregation(d.findCongregation(number) - 1, rec);
    }
    // Writes the bytes into the fixture folder first, then stores only the bare file name in the
    // congregation's mapFile.
    void putMap(int congregation, const std::string& file, std::vector<std::uint8_t> bytes) {
        r.f.fs.writeFileAtomic(r.f.folder / file, bytes);
        editCongregation(congregation, [&](CongregationRecord& c) { c.mapFile = file; });
    }
    // Outgoing visit in week 2, slot 1: the reminder to the local brother going to Halikko.
    ReportParams reminder() {
        ReportParams p;
        p.firstWeek = r.week(2);
        p.slot = 1;
        return p;
    }
    // No slot, so the letter is about week 2's incoming speaker.
    ReportParams letter() {
        ReportParams p;
        p.firstWeek = r.week(2);
        return p;
    }
    // Draws every page (-1) and checks that the dry-run pageCount agrees with the pages actually
    // drawn.
    int draw(ReportType type, RecordingCanvas& c, const ReportParams& p) {
        const ReportKind* kind = reportKind(type);
        const int pages = kind->draw(c, r.context(), p, -1);
        EXPECT_EQ(kind->pageCount(r.context(), c, p), pages);
        return pages;
    }
    // Rebuilds the layout from the canvas and the document settings, so expected positions follow
    // the margins instead of fixed numbers.
    PageLayout layoutOf(const RecordingCanvas& c) {
        PageLayout l;
        computeLayoutMetrics(l, c, r.doc());
        initColumns(l, r.doc(), false);
        return l;
    }
    // Expects exactly one text call with this text and returns that call from calls(); when none
    // exists it returns a static empty Call, so the test records the failure and goes on.
    const Call& one(const RecordingCanvas& c, const std::string& text) {
        static const Call none{};
        const auto found = textsNamed(c, text);
        EXPECT_EQ(found.size(), 1u) << text;
        return found.empty() ? none : *std::find_if(c.calls().begin(), c.calls().end(), [&](const Call& k) {
            return k.op == RecordingCanvas::Op::Text && k.text == text;
        });
    }
    ReportFixture r;
    int ownCoordinator = 0, destCoordinator = 0;
};

TEST_F(Letters, reminderPlacesTheVisitCoordinatorsAndHall) {
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::SpeakerReminder, c, reminder()), 1);
    const PageLayout l = layoutOf(c);
    // L is the letters' line step: 24 device units, a quarter inch at 96 dpi.
    const int lm = l.leftMarginDev, tm = l.topMarginDev, L = 24;
    EXPECT_EQ(textsNamed(c, "Sovitut esitelmät").size(), 1u);
    // Halikko meets on Saturdays: the visit is dated on that day.
    EXPECT_EQ(one(c, r.doc().weekDateText(r.week(2) + 1, 10, 6)).rect.left, l.leftX);
    EXPECT_EQ(one(c, "Olli Koski").rect.left, l.leftX + 192);
    const Call& at = one(c, "at Halikko");
    EXPECT_EQ(at.rect.left, lm + 720);
    EXPECT_EQ(at.align, textalign::bottom | textalign::right);
    // A zero-size rect: the text is anchored at a point 9 units right of the left margin and 9
    // above one inch below the top margin.
    EXPECT_EQ(one(c, "10:00").rect, (Rect{lm + 9, tm + 96 - 9, lm + 9, tm + 96 - 9}));
    EXPECT_EQ(one(c, "Toivo tulevaisuudesta").rect.left, lm + 96 + 32);
    EXPECT_EQ(one(c, "( Lauantai )").rect.top, tm + 96 + 12);
    const Call& ownHead = one(c, "Esitelmien yhdysmies ( Aura )");
    EXPECT_EQ(ownHead.rect.left, lm + 9);
    EXPECT_EQ(ownHead.rect.top, tm + 96 + 2 * L);
    EXPECT_EQ(one(c, "Esitelmien yhdysmies ( Halikko )").rect.left, lm + 384);
    EXPECT_EQ(one(c, "Aarne Salo").rect.top, tm + 96 + 3 * L);
    EXPECT_EQ(one(c, "Eero Mäki").rect.left, lm + 393);
    EXPECT_EQ(one(c, "02 111").rect.top, tm + 96 + 4 * L);
    EXPECT_EQ(one(c, "02 222").rect.left, lm + 403);
    EXPECT_EQ(one(c, "Valtakunnansali").rect.top, tm + 96 + 8 * L);
    EXPECT_EQ(one(c, "02 733").rect.left, lm + 288);
    EXPECT_EQ(one(c, "Halikontie 9").rect.top, tm + 96 + 9 * L);
    // No map was loaded, so nothing may draw a picture.
    for (const Call& k : c.calls()) EXPECT_NE(k.op, RecordingCanvas::Op::Picture);
}

TEST_F(Letters, reminderOnTheOwnMeetingDayOrNoneIsDatedSundayWithoutWeekdayLine) {
    for (int day : {0, 7}) {
        editCongregation(r.halikko, [day](CongregationRecord& c) {
            c.meetingDayOdd = c.meetingDayEven = static_cast<std::uint8_t>(day);
        });
        RecordingCanvas c;
        draw(ReportType::SpeakerReminder, c, reminder());
        EXPECT_EQ(textsNamed(c, r.doc().weekDateText(r.week(2) + 1, 10, 7)).size(), 1u) << day;
        // Day 7 also drops the weekday line; every such line starts with "( ", as "( Lauantai )"
        // does in the test above.
        if (day == 7) {
            for (const Call& k : c.calls()) EXPECT_EQ(k.text.rfind("( ", 0), std::string::npos) << k.text;
        }
    }
}

TEST_F(Letters, letterTextsAndPositions) {
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::SpeakerLetter, c, letter()), 1);
    const PageLayout l = layoutOf(c);
    const int lm = l.leftMarginDev, tm = l.topMarginDev, L = 24;
    EXPECT_EQ(textsNamed(c, "Sopimukset").size(), 0u);
    EXPECT_EQ(one(c, "Aarne Salo").rect, (Rect{lm + 32, tm + 12 + L, lm + 32, tm + 12 + L}));
    EXPECT_EQ(one(c, "Kotikatu 1").rect.top, tm + 12 + 2 * L);
    EXPECT_EQ(one(c, "Puhelin:").rect.left, lm + 480);
    EXPECT_EQ(one(c, "02 111").rect.left, lm + 576);
    // The letter is dated with the document's today, on the fourth line below the sender block's
    // start.
    EXPECT_EQ(one(c, r.doc().formatDate(r.doc().today, 0x22)).rect.top, tm + 12 + 4 * L);
    // The visiting speaker has no address lines: his name still stands.
    EXPECT_EQ(one(c, "Pekka Virtanen").rect, (Rect{lm + 48, tm + 108 + 4 * L, lm + 48, tm + 108 + 4 * L}));
    // Greeting at tm + 96 + 19 + 8 * 24 = tm + 307.
    EXPECT_EQ(one(c, "Rakas veli Virtanen,").rect.top, tm + 96 + 19 + 8 * L);
    const std::string body = "Olemme iloisia että tulet vierailemaan seurakunnassamme " +
                             r.doc().weekDateText(r.week(2) + 1, 2, 0) +
                             " puhumaan aiheesta: \"Jumala on rakkaus\" ( #12 ).  Yleisökokouksemme alkaa klo "
                             "13:00.  Valtakunnansalin osoite on: Salikatu 3, 21380 Aura.  Puhelin: 02 486.  "
                             "Odotamme innolla esitelmääsi, joka tulee varmasti olemaan opettava ja rohkaiseva.";
    // The body is the only text drawn wrapped in a rectangle.
    const auto inRect = std::find_if(c.calls().begin(), c.calls().end(),
                                     [](const Call& k) { return k.op == RecordingCanvas::Op::TextInRect; });
    ASSERT_NE(inRect, c.calls().end());
    EXPECT_EQ(inRect->text, body);
    // The body box is 640 units wide and 192 high (two inches), starting 10 lines plus one inch
    // below the top margin.
    EXPECT_EQ(inRect->rect, (Rect{lm + 32, tm + 10 * L + 96, lm + 672, tm + 10 * L + 288}));
    // The closing stands on its line unless the body reaches it.
    const int bodyBottom =
        inRect->rect.top + c.drawTextInRect(inRect->rect, inRect->text, textformat::wordBreak | textformat::calcRect);
    // Example: the fixed line is tm + 96 + 19 + 312 = tm + 427; a body ending at tm + 400 with a
    // 16-unit text height gives tm + 400 + 24 + 12 = tm + 436, so the closing goes to tm + 436.
    const int closingY = std::max(tm + 96 + 19 + 13 * L, bodyBottom + std::max(L, c.textMetrics().height) + L / 2);
    EXPECT_EQ(one(c, "Veljesi,").rect.top, closingY);
    EXPECT_EQ(one(c, " Aarne Salo, Aura seurakunta").rect.top, closingY + L);
}

TEST_F(Letters, aLongLetterBodyPushesTheClosingDown) {
    // 80 words, 400 characters, which with the rest of the body wraps past the closing's fixed
    // line.
    std::string title;
    for (int i = 0; i < 80; ++i) title += "sana ";
    r.setTalk(12, title, "12");
    RecordingCanvas c;
    draw(ReportType::SpeakerLetter, c, letter());
    const auto inRect = std::find_if(c.calls().begin(), c.calls().end(),
                                     [](const Call& k) { return k.op == RecordingCanvas::Op::TextInRect; });
    ASSERT_NE(inRect, c.calls().end());
    const int bodyBottom =
        inRect->rect.top + c.drawTextInRect(inRect->rect, inRect->text, textformat::wordBreak | textformat::calcRect);
    const Call& closing = one(c, "Veljesi,");
    const PageLayout l = layoutOf(c);
    EXPECT_GT(closing.rect.top, l.topMarginDev + 96 + 19 + 13 * 24); // below where a short letter has it
    // The closing's text must start at or below the body's last line.
    EXPECT_GE(closing.rect.top - c.textMetrics().height, bodyBottom);
    EXPECT_EQ(one(c, " Aarne Salo, Aura seurakunta").rect.top, closing.rect.top + 24);
}

// With no incoming talk the letter still counts as one page but draws nothing on it.
TEST_F(Letters, aLetterWithoutTalkOrSpeakerIsAnEmptyPage) {
    WeekRecord w = r.doc().weekRecord(r.week(2));
    w.inTalk = 0;
    r.put(2, w);
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::SpeakerLetter, c, letter()), 1);
    EXPECT_TRUE(c.calls().empty());
}

TEST_F(Letters, theMapIsLoadedOnceAndDrawnInItsRectangle) {
    // The own congregation's file is accepted as a map and Halikko's is not, so the letter finds a
    // map and the reminder, whose visit is to Halikko, does not.
    putMap(r.own, "aura.jpg", {0xFF, 0xD8, 1});
    putMap(r.halikko, "halikko.jpg", {1, 2, 3}); // not a picture
    ReportParams p = letter();
    loadVisitMap(r.doc(), r.f.host, p, true);
    ASSERT_TRUE(p.map);
    RecordingCanvas c;
    draw(ReportType::SpeakerLetter, c, p);
    const PageLayout l = layoutOf(c);
    const auto pic = std::find_if(c.calls().begin(), c.calls().end(),
                                  [](const Call& k) { return k.op == RecordingCanvas::Op::Picture; });
    ASSERT_NE(pic, c.calls().end());
    // From 5 inches below the top margin (lower when the signature reaches
    // there) to a fifth of an inch above 10 inches.
    EXPECT_EQ(pic->rect.left, l.leftMarginDev + 24);
    EXPECT_EQ(pic->rect.right, l.leftMarginDev + 696);
    EXPECT_EQ(pic->rect.bottom, l.topMarginDev + 960 - 19);
    EXPECT_GE(pic->rect.top, l.topMarginDev + 480);
    EXPECT_GE(pic->rect.top, one(c, " Aarne Salo, Aura seurakunta").rect.top + 24);

    // A broken map is reported once, when the visit is chosen, never on a repaint.
    ReportParams q = reminder();
    loadVisitMap(r.doc(), r.f.host, q, false);
    EXPECT_FALSE(q.map);
    EXPECT_EQ(r.f.host.messages().size(), 1u);
    // Repainting three times adds no message and still draws the hall address, so a failed map
    // only drops the picture.
    for (int i = 0; i < 3; ++i) {
        RecordingCanvas again;
        draw(ReportType::SpeakerReminder, again, q);
        EXPECT_EQ(textsNamed(again, "Halikontie 9").size(), 1u);
    }
    EXPECT_EQ(r.f.host.messages().size(), 1u);
}

TEST_F(Letters, theCommandsPickAVisitAndCancelKeepsTheReport) {
    MainFrame frame(r.doc(), r.f.host);
    COvView& view = frame.view();
    frame.execute(cmd::outgoingList);
    ASSERT_EQ(view.kind(), ReportType::OutgoingList);

    // Button 2 dismisses the visit dialog; the view keeps the outgoing list.
    r.f.host.onChild<CTalkHistory>([](CTalkHistory& d) { d.press(2); });
    frame.execute(cmd::reminder);
    EXPECT_EQ(view.kind(), ReportType::OutgoingList);

    std::string caption;
    r.f.host.onChild<CTalkHistory>([&](CTalkHistory& d) {
        caption = d.caption();
        const Control& list = d.control(kWeeks);
        for (int i = 0; i < list.count(); ++i)
            if (list.itemData(i) == CTalkHistory::outgoingItem(1, r.week(2))) d.select(kWeeks, i);
        d.press(1);
    });
    frame.execute(cmd::reminder);
    EXPECT_EQ(caption, "Valitse puhuja");
    EXPECT_EQ(view.kind(), ReportType::SpeakerReminder);
    EXPECT_EQ(view.params.firstWeek, r.week(2));
    EXPECT_EQ(view.params.slot, 1);

    r.f.host.onChild<CTalkHistory>([&](CTalkHistory& d) {
        const Control& list = d.control(kWeeks);
        for (int i = 0; i < list.count(); ++i)
            if ((list.itemData(i) & 0xFFFF) == r.week(2)) d.select(kWeeks, i);
        d.press(1);
    });
    frame.execute(cmd::letter);
    EXPECT_EQ(view.kind(), ReportType::SpeakerLetter);
    EXPECT_EQ(view.params.firstWeek, r.week(2));
}

} // namespace
} // namespace orvek
