#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "reports/ReportView.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace orvek {

// Draws pages of the shown report on a paged device (printer, preview or
// PDF): each page is paginated and drawn with the device's own metrics, its
// 11-inch band cut out of the report's tall drawing and placed in the middle
// of its sheet (outside the margins the device cannot print), clipped at the
// paper's width. `pages` are 1-based; empty: every page. Returns false when
// the device could not be painted on.
bool drawReportPages(COvView& view, QPagedPaintDevice& device, ReportDevice kind, const std::vector<int>& pages = {});

// Writes the shown report as a PDF of A4 sheets at 600 dpi, each 8 x 11 inch
// page in the middle of its sheet, through a
// temporary file renamed over `target`. On failure returns false with the
// reason in `error` and leaves an old file as it was.
bool writeReportPdf(COvView& view, const std::filesystem::path& target, std::string& error);

// Printing, preview, print setup and PDF of the main window's report with
// Qt's print support. Keeps one printer, so that the setup is remembered.
class QtReportPrinter : public QObject, public ReportOutput {
    Q_OBJECT
public:
    QtReportPrinter(COvView& view, QWidget* window);
    ~QtReportPrinter() override;

    void print() override;
    void preview() override;
    void printSetup() override;
    void savePdf() override;

private:
    // Marks the view as printing while a job runs.
    struct PrintingScope;
    QPrinter& printer();

    COvView& view_;
    QWidget* window_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace orvek
