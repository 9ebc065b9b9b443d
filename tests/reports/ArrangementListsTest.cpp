// The arrangement lists on a recording canvas at 96 dpi: every visit of the
// exchange on its own line and its heads, one brother's assignments, the
// phone list's phones, the outgoing list's pages, and the commands' choices.

#include <gtest/gtest.h>

#include "exchange/CongChoiceDlg.h"
#include "refdata/LocalRoles.h"
#include "reports/ArrangementLists.h"
#include "reports/ReportFixture.h"
#include "reports/ReportKinds.h"
#include "reports/ReportView.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;

struct Arrangements : ::testing::Test {
    // Draws all pages when onlyPage is -1, or only that zero-based page, and checks that pageCount
    // agrees with the number of pages drawn.
    int draw(ReportType type, RecordingCanvas& c, ReportParams p = {}, int onlyPage = -1) {
        const ReportKind* kind = reportKind(type);
        const int pages = kind->draw(c, r.context(), p, onlyPage);
        EXPECT_EQ(kind->pageCount(r.context(), c, p), pages);
        return pages;
    }
    // The incoming visit uses the same brother as chairman and reader.
    WeekRecord visit() {
        WeekRecord w;
        w.inSpeaker = static_cast<std::uint16_t>(r.speaker);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(r.halikko);
        w.inTalk = 12;
        w.chairman = static_cast<std::uint16_t>(r.chairman);
        w.reader = static_cast<std::uint16_t>(r.chairman);
        return w;
    }
    // Fills one of the week's outgoing slots, always bound for Halikko.
    void goOut(WeekRecord& w, std::size_t slot, int brother, int talk) {
        w.outSpeaker[slot] = static_cast<std::uint16_t>(brother);
        w.outCongregation[slot] = static_cast<std::uint16_t>(r.halikko);
        w.outTalk[slot] = static_cast<std::uint16_t>(talk);
    }
    ReportFixture r;
};

TEST_F(Arrangements, exchangeListGivesEveryVisitItsOwnLine) {
    WeekRecord w = visit();
    goOut(w, 0, r.outgoing, 34);
    goOut(w, 1, r.reader, 12);
    r.put(2, w);
    ReportParams p;
    p.congregation = r.halikko;
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::ExchangeList, c, p), 1);
    EXPECT_EQ(textsNamed(c, "Halikko - Aura Sopimukset").size(), 1u);
    // The incoming visit and the two outgoing talks of one week each get their own line, 24 units
    // apart.
    const Call in = textsNamed(c, "Pekka Virtanen").front();
    const Call out1 = textsNamed(c, "Olli Koski").front();
    const Call out2 = textsNamed(c, "Jussi Lahti").front();
    EXPECT_EQ(in.align, textalign::top | textalign::left);
    EXPECT_EQ(in.rect.left, 19 + 128);
    EXPECT_EQ(out1.rect.top, in.rect.top + 24);
    EXPECT_EQ(out2.rect.top, in.rect.top + 48);
    EXPECT_EQ(textsNamed(c, "at Aura").size(), 1u);
    EXPECT_EQ(textsNamed(c, "at Halikko").size(), 2u);
    // Halikko meets on Saturdays: its visits are dated on that day.
    EXPECT_EQ(textsNamed(c, r.doc().weekDateText(r.week(2) + 1, 10, 6)).size(), 2u);
    // The heads: each congregation's name and meeting time.
    EXPECT_EQ(textsNamed(c, "Halikko - 10:00").size(), 1u);
    // Aura's head shows no time after the dash.
    EXPECT_EQ(textsNamed(c, "Aura - ").size(), 1u);
}

TEST_F(Arrangements, meetingHeadNamesALaterTimeOnlyWhenItChanges) {
    COvDoc& d = r.doc();
    CongregationRecord rec;
    // readCongregation and replaceCongregation take the position one below what findCongregation
    // returns.
    d.readCongregation(d.findCongregation(r.halikko) - 1, rec);
    rec.meetingTimeOdd = "10:00";
    rec.meetingTimeEven = "12:00";
    d.replaceCongregation(d.findCongregation(r.halikko) - 1, rec);
    // The later time and its year are added when the even-year time differs and the end year is
    // 2020; with 2021 or 0 only the odd-year time shows.
    EXPECT_EQ(meetingHead(d, r.halikko, 2019, 2020), "Halikko - 10:00 (12:00 2020)");
    EXPECT_EQ(meetingHead(d, r.halikko, 2019, 2021), "Halikko - 10:00");
    EXPECT_EQ(meetingHead(d, r.halikko, 2019, 0), "Halikko - 10:00");
}

TEST_F(Arrangements, localArrangementsListOneBrothersDuties) {
    WeekRecord w = visit();
    r.put(1, w);
    WeekRecord away;
    // Slot 2 sends the chairman away on an otherwise empty week.
    goOut(away, 2, r.chairman, 34);
    r.put(3, away);
    ReportParams p;
    p.brother = r.chairman;
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::LocalArrangements, c, p), 1);
    EXPECT_EQ(textsNamed(c, "Matti Aho -  Sopimukset").size(), 1u);
    // Chairman and reader of one week share a line.
    const Call chair = textsNamed(c, "Puheenjohtaja").front();
    EXPECT_EQ(textsNamed(c, "Lukija").front().rect.top, chair.rect.top);
    EXPECT_EQ(chair.rect.left, 19 + 120);
    // The talk away: on its own block, with the destination's time and day.
    const Call when = textsNamed(c, "( 10:00 - Lauantai )").front();
    // The away block starts 19 + 9 units below the line of that week's duties, with the
    // destination's time and weekday.
    EXPECT_EQ(when.rect.top, chair.rect.top + 19 + 9);
    EXPECT_EQ(textsNamed(c, "at Halikko").front().rect.left, 19 + 720);
    EXPECT_EQ(textsNamed(c, "Esitelmä 34").size(), 1u);
}

TEST_F(Arrangements, phoneListRightAlignsThePhonesFromSevenAndAHalfInches) {
    COvDoc& d = r.doc();
    BrotherRecord rec;
    d.readBrother(d.findBrother(r.speaker), rec);
    BrotherExtensionRecord ext;
    ext.phone2 = "02 555 123";
    ext.email = "pekka@example.org";
    d.replaceBrother(d.findBrother(r.speaker), rec, ext);
    r.put(0, visit());
    ReportParams p;
    p.firstWeek = r.week(0);
    p.weekCount = 4;
    RecordingCanvas c;
    draw(ReportType::IncomingPhoneList, c, p);
    EXPECT_EQ(textsNamed(c, "02 555 123").front().rect.left, 19 + 720);
    // Phones are right aligned at 720 units from the margin (7.5 inches at 96 dpi); the second
    // phone ends there and the first ends 115 units to its left.
    EXPECT_EQ(textsNamed(c, "040 123").front().rect.left, 19 + 720 - 115);
    EXPECT_EQ(textsNamed(c, "040 123").front().align, textalign::top | textalign::right);
    const Call mail = textsNamed(c, "pekka@example.org").front();
    // The email sits 20 units below the phone line, 4 less than a full 24-unit line.
    EXPECT_EQ(mail.rect.top, textsNamed(c, "040 123").front().rect.top + 24 - 4);
    EXPECT_EQ(textsNamed(c, "Esitelmä 12").size(), 1u);
}

TEST_F(Arrangements, outgoingListCountsTheRowsItDraws) {
    RecordingCanvas empty;
    // Even with no weeks the list draws one page with its heading.
    EXPECT_EQ(draw(ReportType::OutgoingList, empty), 1);
    EXPECT_EQ(textsNamed(empty, "Vierailevat puhujat").size(), 1u);

    // Week 0 goes out without a talk; the other 19 weeks give 19 name lines over two pages, the
    // second holding only one.
    WeekRecord noTalk;
    goOut(noTalk, 0, r.outgoing, 0);
    r.put(0, noTalk);
    for (int i = 1; i <= 19; ++i) {
        WeekRecord w;
        goOut(w, 0, r.outgoing, 34);
        r.put(i, w);
    }
    RecordingCanvas c;
    EXPECT_EQ(draw(ReportType::OutgoingList, c), 2);
    EXPECT_EQ(textsNamed(c, "Olli Koski").size(), 19u);
    RecordingCanvas second;
    draw(ReportType::OutgoingList, second, {}, 1);
    EXPECT_EQ(textsNamed(second, "Olli Koski").size(), 1u);
    EXPECT_EQ(textsNamed(second, "10:00 - Lauantai").size(), 1u);
}

TEST_F(Arrangements, theCommandsAskAndCancelKeepsTheReport) {
    WeekRecord w = visit();
    r.put(2, w);
    MainFrame frame(r.doc(), r.f.host);
    COvView& view = frame.view();
    frame.execute(cmd::outgoingList);
    ASSERT_EQ(view.kind(), ReportType::OutgoingList);

    // Button 2 in the congregation choice cancels, so the view keeps showing the outgoing list.
    r.f.host.onChild<CCongChoice>([](CCongChoice& d) { d.press(2); });
    frame.execute(cmd::exchangeList);
    EXPECT_EQ(view.kind(), ReportType::OutgoingList);

    r.f.host.onChild<CCongChoice>([](CCongChoice& d) {
        // The choice lists only Halikko, the one congregation met in the coming weeks; selecting
        // it and pressing 1 sets the report's congregation.
        ASSERT_EQ(d.control(1136).count(), 1); // only the congregation met in the coming weeks
        d.select(1136, 0);
        d.press(1);
    });
    frame.execute(cmd::exchangeList);
    EXPECT_EQ(view.kind(), ReportType::ExchangeList);
    EXPECT_EQ(view.params.congregation, r.halikko);

    // Cancelling the brother choice likewise leaves the exchange list in the view.
    r.f.host.onChild<CLocalRoles>([](CLocalRoles& d) { d.press(2); });
    frame.execute(cmd::localArrangements);
    EXPECT_EQ(view.kind(), ReportType::ExchangeList);
}

} // namespace
} // namespace orvek
