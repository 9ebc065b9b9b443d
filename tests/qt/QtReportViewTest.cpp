// The report in the main window, and the schedule written as a PDF: one
// page per sheet, the old file kept when the new one cannot take its place.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtReportPrinter.h"
#include "platform/qt/QtReportView.h"
#include "shell/Commands.h"
#include "shell/MainFrame.h"
#include "support/DocFixture.h"
#include "support/TestSupport.h"

namespace orvek {
namespace {

namespace fs = std::filesystem;

// Checks the schedule report both drawn in the Qt main window and written as PDF. The fixture
// stores 30 weeks from the week before the current one, each with its own incoming talk 1 to 30,
// and points the frame's view at that 30-week range. read loads a whole file as bytes; pagesOf
// counts page objects by the text "/Type /Page" followed by a newline, which leaves out the "/Type
// /Pages" tree node. Each test writes into its own temporary directory.
struct QtReport : ::testing::Test {
    QtReport() {
        f.start();
        COvDoc& doc = *f.doc;
        for (int i = 0; i < 30; ++i) {
            WeekRecord w;
            w.inTalk = static_cast<std::uint16_t>(1 + i);
            doc.putWeek(w, doc.currentWeek - 1 + i);
        }
        frame = std::make_unique<MainFrame>(doc, f.host);
        frame->view().params = {doc.currentWeek - 1, 30};
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int pagesOf(const std::string& pdf) {
        int n = 0;
        // Each search restarts one byte past the last hit, so every page object is counted once;
        // with no hit the count is zero.
        for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
             at = pdf.find("/Type /Page\n", at + 1))
            ++n;
        return n;
    }
    test::DocFixture f;
    std::unique_ptr<MainFrame> frame;
    test::TempDir tmp{"orvek-qt-report"};
    // The reference is bound during member initialisation, so tmp must stay declared above it to
    // exist first.
    const fs::path& dir = tmp.path();
};

TEST_F(QtReport, aPdfHasEveryPageAndReplacesTheOldFileOnlyWhenDone) {
    COvView& view = frame->view();
    view.showReport(ReportType::Schedule);
    const fs::path target = dir / "aikataulu.pdf";
    {
        // A file with old contents lets the test see that it gets replaced.
        std::ofstream old(target);
        old << "old";
    }
    std::string error;
    ASSERT_TRUE(writeReportPdf(view, target, error)) << error;
    const std::string pdf = read(target);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // 30 plain weeks: 13 on a screen page, 12 on a printed one.
    EXPECT_EQ(pagesOf(pdf), 3);
    // After success no file named after the target with .tmp added is left behind.
    EXPECT_FALSE(fs::exists(dir / "aikataulu.pdf.tmp"));

    // A folder in the way: the write fails and the folder stays.
    const fs::path blocked = dir / "kansio";
    fs::create_directories(blocked / "sisalla");
    // When the target is a directory the write reports failure, the directory and its content
    // stay, and no .tmp file is left.
    EXPECT_FALSE(writeReportPdf(view, blocked, error));
    EXPECT_TRUE(fs::is_directory(blocked / "sisalla"));
    EXPECT_FALSE(fs::exists(dir / "kansio.tmp"));
}

TEST_F(QtReport, copiesTheDriverCannotPrintAreRepeatedPageRuns) {
    COvView& view = frame->view();
    view.showReport(ReportType::Schedule);
    const fs::path target = dir / "kopiot.pdf";
    {
        // The writer lives in its own scope so the PDF is finished on destruction before the file
        // is read.
        QPdfWriter writer(QString::fromStdString(target.string()));
        writer.setResolution(300);
        // Pages 2-3 of three, twice; a page beyond the report is left out.
        EXPECT_TRUE(drawReportPages(view, writer, ReportDevice::Printer, {2, 3, 2, 3, 4}));
    }
    EXPECT_EQ(pagesOf(read(target)), 4);
}

TEST_F(QtReport, theWindowShowsTheReportAndEscReturnsToTheMenu) {
    QtMainWindow window(*frame);
    window.show();
    QApplication::processEvents();
    frame->view().showReport(ReportType::Schedule);
    QApplication::processEvents();
    QtReportView* report = window.reportView();
    ASSERT_TRUE(report->isVisible());
    // The viewport is grabbed and every second pixel in each direction sampled; a gray level under
    // 100 counts as dark, and more than 100 dark samples show that text was drawn.
    const QImage shot = report->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(dark, 100) << "the report draws its texts";
    EXPECT_TRUE(frame->isEnabled(cmd::print));
    EXPECT_TRUE(frame->isEnabled(cmd::savePdf));

    // PageDown moves the scroll bar off zero; Escape then leaves the report for the menu and hides
    // the view.
    QTest::keyClick(report, Qt::Key_PageDown);
    EXPECT_GT(report->verticalScrollBar()->value(), 0);
    QTest::keyClick(report, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(frame->showsReport());
    EXPECT_FALSE(report->isVisible());
}

} // namespace
} // namespace orvek
