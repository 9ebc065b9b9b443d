// The schedule sheet on screen: a tab per page with the page rendered by the
// dialog renderer, the buttons below, clicks on the mark columns, Escape as
// Cancel and the close box asking the model.

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtDialogView.h"
#include "platform/qt/QtPropertySheet.h"
#include "schedule/LocalTalksPage.h"
#include "schedule/ScheduleSheet.h"
#include "support/DocFixture.h"

namespace orvek {
namespace {

struct SheetWindow : ::testing::Test {
    SheetWindow() {
        f.start();
        int aura = f.addCongregation("Aura");
        int matti = f.addBrother("Matti", "Virtanen", aura, {2});
        WeekRecord w;
        w.inTalk = 2;
        w.inSpeaker = static_cast<std::uint16_t>(matti);
        w.inSpeakerCongregation = static_cast<std::uint16_t>(aura);
        f.doc->putWeek(w, f.doc->currentWeek - 1);
        sheet = std::make_unique<CTabSchedule>(*f.doc, 1);
        sheet->attach(f.host);
        sheet->init();
        window = std::make_unique<QtPropertySheetWindow>(*sheet);
        window->show();
        QApplication::processEvents();
    }
    CTabPage& page() { return *sheet->pageAs<CTabPage>(sheet->activePage()); }
    QAbstractItemView* list() {
        return qobject_cast<QAbstractItemView*>(window->pageView(sheet->activePage())->widgetOf(1075));
    }
    test::DocFixture f;
    std::unique_ptr<CTabSchedule> sheet;
    std::unique_ptr<QtPropertySheetWindow> window;
};

TEST_F(SheetWindow, showsThePagesUnderTabsWithTheButtonsBelow) {
    EXPECT_EQ(window->windowTitle(), "Ajoitusnäkymä");
    ASSERT_EQ(window->tabs()->count(), sheet->pageCount());
    EXPECT_EQ(window->tabs()->tabText(sheet->activePage()), "Paikalliset esitelmät");
    ASSERT_NE(window->pageView(sheet->activePage()), nullptr);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->model()->rowCount(), 26);
    auto* cancel = qobject_cast<QPushButton*>(window->buttons().widgetOf(IDCANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Peruuta");
    EXPECT_FALSE(window->buttons().widgetOf(PropertySheet::kApply)->isEnabled());
    EXPECT_TRUE(window->buttons().widgetOf(CTabSchedule::kEditButton)->isVisible());
}

// A click on the "Vahvistettu" column of a row sets that mark; the list shows it.
TEST_F(SheetWindow, aClickOnAMarkColumnTogglesTheMark) {
    QAbstractItemView* v = list();
    const QRect cell = v->visualRect(v->model()->index(0, 6));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_NE(f.doc->weekRecord(f.doc->currentWeek - 1).confirmedMark, 0);
    EXPECT_EQ(v->model()->index(0, 6).data().toString(), "[ X");
    // Another column selects the row and changes no mark.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 2)).center());
    EXPECT_EQ(f.doc->weekRecord(f.doc->currentWeek - 1).askedMark, 0);
    EXPECT_EQ(page().selectedRow(), 0);
    // Space on the list steps the marks.
    QTest::keyClick(v, Qt::Key_Space);
    EXPECT_NE(f.doc->weekRecord(f.doc->currentWeek - 1).askedMark, 0);
}

TEST_F(SheetWindow, escapeCancelsAndTheCloseBoxAsks) {
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(sheet->ended());
    EXPECT_EQ(f.host.lastMessage(), "Ole hyvä ja valitse joko OK tai Cancel ohjelman sulkemiseksi.");
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_TRUE(sheet->ended());
    EXPECT_EQ(sheet->result(), IDCANCEL);
}

} // namespace
} // namespace orvek
