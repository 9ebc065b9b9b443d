// The summary page: the grid drawn on a recording canvas in both views, the
// colour keys, the spin and its limits, and a click on a cell opening the
// page that edits it.

#include <gtest/gtest.h>

#include <memory>

#include "platform/RecordingCanvas.h"
#include "schedule/DutyFixture.h"
#include "schedule/DutyPages.h"
#include "schedule/LocalTalksPage.h"
#include "schedule/OutgoingPage.h"
#include "schedule/ScheduleSheet.h"
#include "schedule/SummaryPage.h"
#include "schedule/WeekStatus.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::DutyFixture;

constexpr int kGrid = 1055, kSpin = 1056, kViewButton = 1058;
const Rect kArea{0, 0, 660, 420}; // rows of 20 pixels below a header
constexpr int kM = 420 / 28, kRowH = (420 - kM) / 21;

struct SummaryPage : ::testing::Test, DutyFixture {
    SummaryPage() {
        speaker = f.addBrother("Pekka", "Puhuja", other, {12});
        chairman = local("Aapo", "Aho", role::chairman);
        outgoing = local("Cay", "Carlsson", role::outgoingSpeaker);
    }
    CTDlg& open() {
        sheet = std::make_unique<CTabSchedule>(doc(), 0);
        f.host.open(*sheet);
        return *sheet->pageAs<CTDlg>(0);
    }
    RecordingCanvas draw(CTDlg& page) {
        RecordingCanvas canvas;
        page.paint(kGrid, canvas, kArea);
        return canvas;
    }
    // The fill of row r's date cell, if any.
    std::optional<Colour> dateFill(const RecordingCanvas& c, int r) {
        for (const auto& call : c.calls())
            if (call.op == RecordingCanvas::Op::Fill && call.rect.left == 1 &&
                call.rect.top == kM + (r + 1) * kRowH + 1)
                return call.colour;
        return std::nullopt;
    }
    // The text drawn at row r's line whose x lies in [x0, x1).
    const RecordingCanvas::Call* textAt(const RecordingCanvas& c, int r, int x0, int x1) {
        for (const auto& call : c.calls())
            if (call.op == RecordingCanvas::Op::Text && call.rect.top == kM + (r + 1) * kRowH + 2 &&
                call.rect.left >= x0 && call.rect.left < x1)
                return &call;
        return nullptr;
    }
    MouseEvent press(int x, int row) {
        MouseEvent e;
        e.action = MouseAction::Press;
        e.position = {x, kM + (row + 1) * kRowH + kRowH / 2};
        return e;
    }
    void plan(int row, bool confirmed) {
        edit(week(row), [&](WeekRecord& w) {
            w.inSpeaker = static_cast<std::uint16_t>(speaker);
            w.inSpeakerCongregation = static_cast<std::uint16_t>(other);
            w.inTalk = 12;
            w.chairman = static_cast<std::uint16_t>(chairman);
            w.confirmedMark = confirmed ? 1 : 0;
        });
    }
    int speaker = 0, chairman = 0, outgoing = 0;
    std::unique_ptr<CTabSchedule> sheet;
};

TEST_F(SummaryPage, theDateCellsTakeTheColourOfTheWeeksState) {
    plan(0, true);
    plan(1, false);
    edit(week(2), [&](WeekRecord& w) { w.outSpeaker[0] = static_cast<std::uint16_t>(outgoing); });
    edit(week(3), [](WeekRecord& w) { w.flags = weekflag::convention; });
    CTDlg& page = open();
    RecordingCanvas c = draw(page);
    EXPECT_EQ(dateFill(c, 0), statusColour(weekstatus::ready));
    EXPECT_EQ(dateFill(c, 1), statusColour(weekstatus::notConfirmed));
    EXPECT_EQ(dateFill(c, 2), statusColour(weekstatus::outgoingIncomplete));
    EXPECT_EQ(dateFill(c, 3), statusColour(weekstatus::ready));
    EXPECT_EQ(dateFill(c, 4), std::nullopt);
    // The keys of the states shown, and only those.
    EXPECT_TRUE(page.control(1134).visible());
    EXPECT_TRUE(page.control(1135).visible());
    EXPECT_TRUE(page.control(1136).visible());
    EXPECT_FALSE(page.control(1137).visible());
    RecordingCanvas key;
    page.paint(1135, key, {0, 0, 200, 30});
    ASSERT_FALSE(key.calls().empty());
    EXPECT_EQ(key.calls()[0].colour, rgb(135, 220, 255));
    EXPECT_EQ(key.textCalls().at(0).text, "Paikallinen Puhuja Vahvistamaton");

    // Local view texts: the unconfirmed speaker in blue, the outgoing
    // speaker without a talk with "???" and his cell in yellow.
    const RecordingCanvas::Call* name = textAt(c, 1, 660 / 8, 660 / 8 + 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Pekka Puhuja");
    EXPECT_EQ(name->colour, kUnconfirmedText);
    const RecordingCanvas::Call* out = textAt(c, 2, 330, 660);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->text, "Cay Carlsson ( ??? ) ");
    EXPECT_EQ(textAt(c, 3, 660 / 8, 660 / 8 + 1)->text, "Konventti");
    bool yellowOutgoingCell = false;
    for (const auto& call : c.calls())
        if (call.op == RecordingCanvas::Op::Fill && call.rect.left == 15 * (660 / 22) + 1 &&
            call.colour == *statusColour(weekstatus::outgoingIncomplete))
            yellowOutgoingCell = true;
    EXPECT_TRUE(yellowOutgoingCell);
}

TEST_F(SummaryPage, theDutyViewNamesTheHoldersInTheirColours) {
    plan(0, true);
    doc().addUnavailableWeek(chairman, week(0) + 1);
    CTDlg& page = open();
    page.press(kViewButton);
    EXPECT_TRUE(page.dutyView());
    EXPECT_EQ(page.control(kViewButton).text(), "Takaisin");
    RecordingCanvas c = draw(page);
    const RecordingCanvas::Call* name = textAt(c, 0, 660 / 9, 660 / 9 + 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Aapo Aho");
    EXPECT_EQ(name->colour, kUnavailableText);
    EXPECT_EQ(dateFill(c, 0), statusColour(weekstatus::ready)); // the incoming speaker is available
    page.press(kViewButton);
    EXPECT_EQ(page.control(kViewButton).text(), "P - V - L");
}

TEST_F(SummaryPage, theSpinMovesEveryPageWithinItsLimits) {
    CTDlg& page = open();
    const int cw = doc().currentWeek;
    sheet->setActivePage(sheet->positionOf(SheetPage::chairmen));
    CChair& chairmen = *sheet->pageAs<CChair>(sheet->positionOf(SheetPage::chairmen));
    sheet->setActivePage(0);
    page.spin(kSpin, +1);
    EXPECT_EQ(page.firstWeek(), cw + 10);
    EXPECT_EQ(doc().firstShownWeek, cw + 10);
    EXPECT_EQ(chairmen.control(1039).itemText(0).substr(0, 10), doc().weekDateText(cw + 10, 26).substr(0, 10));
    EXPECT_EQ(page.control(1173).text(), "Alkaen\n" + doc().weekDateText(cw + 10, 24));
    for (int i = 0; i < 30; ++i) page.spin(kSpin, +1);
    EXPECT_EQ(page.firstWeek(), cw + 150);
    for (int i = 0; i < 100; ++i) page.spin(kSpin, -1);
    EXPECT_EQ(page.firstWeek(), doc().baseWeek);
    EXPECT_EQ(doc().firstShownWeek, doc().baseWeek);
}

TEST_F(SummaryPage, aClickOnACellOpensItsPageOnItsRow) {
    CTDlg& page = open();
    RecordingCanvas c = draw(page); // clicks map by the grid as painted
    // The speaker column: the local talks page on row 3.
    page.mouse(kGrid, press(100, 3));
    ASSERT_EQ(sheet->activePage(), sheet->positionOf(SheetPage::localTalks));
    EXPECT_EQ(sheet->pageAs<CTabPage>(sheet->activePage())->selectedRow(), 3);
    // The P column: the chairmen page on row 7.
    sheet->setActivePage(0);
    page.mouse(kGrid, press(12 * (660 / 22) + 5, 7));
    ASSERT_EQ(sheet->activePage(), sheet->positionOf(SheetPage::chairmen));
    EXPECT_EQ(sheet->pageAs<CChair>(sheet->activePage())->selectedRow(), 7);
    // The outgoing column: the outgoing speakers page on row 2.
    sheet->setActivePage(0);
    page.mouse(kGrid, press(600, 2));
    ASSERT_EQ(sheet->activePage(), sheet->positionOf(SheetPage::outgoing));
    EXPECT_EQ(sheet->pageAs<CSched>(sheet->activePage())->selectedRow(), 2);
    // Below the 20 rows, or on an absent page's column (readers, hospitality
    // are off): nothing.
    sheet->setActivePage(0);
    MouseEvent below = press(100, 19);
    below.position.y += kRowH;
    page.mouse(kGrid, below);
    page.mouse(kGrid, press(14 * (660 / 22) + 5, 2));
    page.mouse(kGrid, press(13 * (660 / 22) + 5, 2));
    EXPECT_EQ(sheet->activePage(), 0);
    // The header opens the page without choosing a week.
    MouseEvent header = press(100, 0);
    header.position.y = 5;
    page.mouse(kGrid, header);
    EXPECT_EQ(sheet->activePage(), sheet->positionOf(SheetPage::localTalks));
}

} // namespace
} // namespace orvek
