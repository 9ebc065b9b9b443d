// The report view: modes, the schedule command through the week-range
// dialog, the font menu and commands, scroll sizes, keys, and the pages a
// print run sends when the driver cannot print copies.

#include <gtest/gtest.h>

#include "exchange/WeekRangeDlg.h"
#include "reports/ReportFixture.h"
#include "reports/ReportView.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;

// Button 2 in the week-range dialog leaves the view in the main menu. Selecting and then pressing
// 1 shows an 8-week schedule starting at week(0), hides the panel and enables the main-menu
// command.
TEST(ReportView, theScheduleCommandAsksForTheWeeksAndShowsTheReport) {
    ReportFixture r;
    MainFrame frame(r.doc(), r.f.host);
    COvView& view = frame.view();
    EXPECT_FALSE(frame.isEnabled(cmd::mainMenu));

    r.f.host.onChild<CWeekRangeDlg>([](CWeekRangeDlg& d) { d.press(2); });
    frame.execute(cmd::viewSchedule);
    EXPECT_EQ(view.mode(), ViewMode::MainMenu);

    r.f.host.onChild<CWeekRangeDlg>([](CWeekRangeDlg& d) {
        d.select(1133, 7);
        d.press(1);
    });
    frame.execute(cmd::viewSchedule);
    EXPECT_EQ(view.mode(), ViewMode::Report);
    EXPECT_EQ(view.kind(), ReportType::Schedule);
    EXPECT_EQ(view.params.firstWeek, r.doc().currentWeek - 1);
    EXPECT_EQ(view.params.weekCount, 8);
    EXPECT_FALSE(frame.panelVisible());
    EXPECT_TRUE(frame.isEnabled(cmd::mainMenu));
    // Printing needs the window's printing service.
    EXPECT_FALSE(frame.isEnabled(cmd::print));
    // Restoring a backup waits for the main menu.
    frame.route(cmd::restore, [] {});
    EXPECT_FALSE(frame.isEnabled(cmd::restore));

    // Closing the window while printing is refused; in a report it returns to the menu.
    frame.setPrinting(true);
    EXPECT_FALSE(frame.requestClose());
    EXPECT_EQ(r.f.host.lastMessage(), "Use Close Button");
    frame.setPrinting(false);
    EXPECT_FALSE(frame.requestClose());
    EXPECT_EQ(view.mode(), ViewMode::MainMenu);
    EXPECT_TRUE(frame.isEnabled(cmd::restore));
}

// draw returns the page count; the main menu counts as one empty page.
TEST(ReportView, drawingPaginatesAndSizesTheScrolling) {
    ReportFixture r;
    COvView view(r.doc());
    view.params = {r.week(0), 14};
    RecordingCanvas screen(96, 96);
    EXPECT_EQ(view.draw(screen, ReportDevice::Screen), 1); // the main menu draws nothing
    EXPECT_TRUE(screen.calls().empty());
    view.showReport(ReportType::Schedule);
    EXPECT_EQ(view.draw(screen, ReportDevice::Screen), 2);
    EXPECT_EQ(view.pageCount, 2);
    // The report scrolls over 816 × 2112: 8.5 inches across and two 11-inch pages down. A page
    // step is 2 × 4 inches. Back in the menu the total equals the client size and the line step is
    // 24.
    const ScrollSizes s = view.scrollSizes({500, 300});
    EXPECT_EQ(s.total, (Size{8 * 96 + 48, 11 * 2 * 96}));
    EXPECT_EQ(s.page, (Size{2 * 96, 4 * 96}));
    EXPECT_EQ(s.line, (Size{9, 16}));
    view.returnToMainMenu();
    EXPECT_EQ(view.scrollSizes({500, 300}).total, (Size{500, 300}));
    EXPECT_EQ(view.scrollSizes({500, 300}).line, (Size{24, 24}));

    // Home moves left and End moves down. Keys with no mapping give no step.
    EXPECT_EQ(COvView::keyScroll(Key::PageDown).unit, ScrollStep::Page);
    EXPECT_EQ(COvView::keyScroll(Key::Home).dx, -1);
    EXPECT_EQ(COvView::keyScroll(Key::End).dy, 1);
    EXPECT_EQ(COvView::keyScroll(Key::Left).dx, -1);
    EXPECT_EQ(COvView::keyScroll(Key::Character).unit, ScrollStep::None);
}

TEST(ReportView, fontMenuAndFontCommands) {
    ReportFixture r;
    MainFrame frame(r.doc(), r.f.host);
    COvView& view = frame.view();
    // The font menu is empty in the main menu. In a report it has eight items, from the settings
    // entry to restoring defaults.
    EXPECT_TRUE(view.fontMenu().empty());
    view.showReport(ReportType::Schedule);
    std::vector<int> commands;
    std::vector<std::string> texts;
    for (const MenuItem& m : view.fontMenu()) {
        commands.push_back(m.command);
        texts.push_back(m.text);
    }
    EXPECT_EQ(commands, (std::vector<int>{32864, 32868, 32867, 32869, 32872, 32870, 32791, 32813}));
    EXPECT_EQ(texts.front(), "Asetukset");
    EXPECT_EQ(texts[1], "Aihe Fontti");
    EXPECT_EQ(texts[6], "Tekstin fontti");
    EXPECT_EQ(texts.back(), "Palauta fontit oletusasetuksiin");

    FontSpec chosen = view.fonts[FontRole::Title];
    chosen.height = -40;
    chosen.colour = 0x0000FF;
    // The host answers the font dialog in advance. A chosen font replaces the role, a cancel
    // (nullopt) keeps it, and restoring defaults puts back height -27 and colour 0.
    r.f.host.answerFont(chosen);
    frame.execute(cmd::fontTitle);
    EXPECT_EQ(view.fonts[FontRole::Title].height, -40);
    EXPECT_EQ(view.fonts[FontRole::Title].colour, 0x0000FFu);
    r.f.host.answerFont(std::nullopt);
    frame.execute(cmd::fontTitle);
    EXPECT_EQ(view.fonts[FontRole::Title].height, -40);
    frame.execute(cmd::fontDefaults);
    EXPECT_EQ(view.fonts[FontRole::Title].height, -27);
    EXPECT_EQ(view.fonts[FontRole::Title].colour, 0u);
}

TEST(ReportView, copiesWithoutTheDriverRepeatTheRange) {
    // When the driver does not print copies, the range is repeated once per copy. When it does,
    // the range is sent once. A first page after the last gives no pages.
    EXPECT_EQ(printedPageSequence(1, 2, 3, false), (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(printedPageSequence(1, 2, 3, true), (std::vector<int>{1, 2}));
    EXPECT_EQ(printedPageSequence(2, 3, 1, false), (std::vector<int>{2, 3}));
    EXPECT_TRUE(printedPageSequence(3, 2, 1, false).empty());
}

TEST(ReportView, theReportWindowFitsTheDesktop) {
    // On the 900-high desktop the window runs from 2 to 888. On the 800 × 600 desktop it is cut to
    // 800 wide, with the bottom at 588.
    EXPECT_EQ(reportWindowRect({0, 0, 1280, 900}, 96, 96), (Rect{0, 2, 796, 888}));
    EXPECT_EQ(reportWindowRect({0, 0, 800, 600}, 96, 96), (Rect{0, 2, 800, 588}));
    // (10, 0) counts as on the desktop, while (0, 0) and (10, 800) count as off it.
    EXPECT_FALSE(positionOffDesktop({10, 0}, {0, 0, 1280, 900}));
    EXPECT_TRUE(positionOffDesktop({0, 0}, {0, 0, 1280, 900}));
    EXPECT_TRUE(positionOffDesktop({10, 800}, {0, 0, 1280, 900}));
}

} // namespace
} // namespace orvek
