/*
 * Renders the report view onto Qt paged devices. drawReportPages paginates with a probe canvas at
 * the device's resolution, then paints each chosen page by clipping and shifting the view's single
 * tall drawing. writeReportPdf and the QtReportPrinter methods prepare a device, either a PDF
 * writer or the one lazily made QPrinter. They then draw on it inside a PrintingScope that flags
 * the view as printing for the job.
 */
#include "platform/qt/QtReportPrinter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <system_error>

#include "platform/RecordingCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {
constexpr int kPdfResolution = 600;

// A canvas with a device's resolution for paginating before painting starts.
RecordingCanvas probeOf(const QPaintDevice& device) {
    return RecordingCanvas(device.logicalDpiX(), device.logicalDpiY());
}
} // namespace

bool drawReportPages(COvView& view, QPagedPaintDevice& device, ReportDevice kind, const std::vector<int>& pages) {
    const RecordingCanvas probe = probeOf(device);
    // The count comes from the device's metrics, and requested page numbers are checked against
    // it.
    const int count = view.paginate(probe, kind);
    std::vector<int> sequence = pages;
    if (sequence.empty())
        for (int p = 1; p <= count; ++p) sequence.push_back(p);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int dpiY = device.logicalDpiY();
    const int band = 11 * dpiY;
    const int paperWidth = device.width();
    // The 8 x 11 inch page in the middle of its sheet (on A4: a seventh of an
    // inch at the sides, a third at the top), but never in the margins the
    // printer cannot print.
    const QRect printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // At 600 dpi on A4 of about 4961 x 7016 pixels, offsetX = (4961 - 4800) / 2 = 80 and offsetY =
    // (7016 - 6600) / 2 = 208, unless the printable area starts further in.
    const int offsetX = std::max({0, (paperWidth - 8 * device.logicalDpiX()) / 2, printable.left()});
    const int offsetY = std::max({0, (device.height() - band) / 2, printable.top()});
    bool first = true;
    for (int page : sequence) {
        // Numbers outside 1..count are skipped without ending the run; a new sheet is begun only
        // before the second and later drawn pages.
        if (page < 1 || page > count) continue;
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        painter.save();
        painter.setClipRect(QRect(0, offsetY, paperWidth, band));
        // For page 3 at 600 dpi, the drawing is shifted up by 2 * 6600, so its rows 13200 to 19799
        // land in the clipped band that starts at offsetY.
        painter.translate(offsetX, offsetY - (page - 1) * band);
        QtCanvas canvas(painter);
        view.draw(canvas, kind, page - 1);
        painter.restore();
    }
    return painter.end();
}

bool writeReportPdf(COvView& view, const std::filesystem::path& target, std::string& error) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        QPdfWriter writer(qs(pathToUtf8(temp)));
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(qs(stringText(sid::programName)));
        const ReportKind* kind = reportKind(view.kind());
        if (kind) writer.setTitle(qs(std::string(kind->fileStem)));
        if (!drawReportPages(view, writer, ReportDevice::Pdf)) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            error = "cannot write " + pathToUtf8(target);
            return false;
        }
    }
    std::error_code ec;
    // A missing or empty file counts as a failed write even when painting reported success.
    if (!std::filesystem::exists(temp, ec) || std::filesystem::file_size(temp, ec) == 0) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + pathToUtf8(target);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + pathToUtf8(target);
        return false;
    }
    return true;
}

// The constructor and destructor both call changed(), so the view is notified once on entering
// printing and once on leaving it. Because the scope is a local, the flag is cleared on every way
// out of the calling method.
struct QtReportPrinter::PrintingScope {
    explicit PrintingScope(COvView& v) : view(v) {
        view.printing = true;
        view.changed();
    }
    ~PrintingScope() {
        view.printing = false;
        view.changed();
    }
    COvView& view;
};

QtReportPrinter::QtReportPrinter(COvView& view, QWidget* window) : view_(view), window_(window) {}

QtReportPrinter::~QtReportPrinter() = default;

QPrinter& QtReportPrinter::printer() {
    // Made on first use; later calls return the same printer with whatever the dialogs set on it.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        // Coordinates from the paper's corner: the pages are placed on it by drawReportPages.
        printer_->setFullPage(true);
    }
    return *printer_;
}

void QtReportPrinter::print() {
    QPrinter& p = printer();
    // Paginated first so the dialog's page range can be limited to 1..count.
    const RecordingCanvas probe = probeOf(p);
    const int count = view_.paginate(probe, ReportDevice::Printer);
    QPrintDialog dialog(&p, window_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    if (dialog.exec() != QDialog::Accepted) return;
    int from = 1, to = count;
    if (p.printRange() == QPrinter::PageRange) {
        from = std::max(1, p.fromPage());
        to = std::min(count, p.toPage());
    }
    // A driver that cannot print copies gets the range once per copy.
    const bool driverCopies = p.supportsMultipleCopies();
    const int copies = p.copyCount();
    if (!driverCopies) p.setCopyCount(1);
    PrintingScope printing(view_);
    drawReportPages(view_, p, ReportDevice::Printer, printedPageSequence(from, to, copies, driverCopies));
    // With driver copies, the kept printer's count is set back to 1 afterwards, so the next job
    // starts at one copy.
    if (driverCopies) p.setCopyCount(1);
}

void QtReportPrinter::preview() {
    QPrintPreviewDialog dialog(&printer(), window_);
    // The preview dialog can ask for painting more than once, and each request repaints every page
    // at the preview printer's metrics.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
            [this](QPrinter* target) { drawReportPages(view_, *target, ReportDevice::Preview); });
    PrintingScope printing(view_);
    dialog.exec();
}

void QtReportPrinter::printSetup() {
    QPageSetupDialog dialog(&printer(), window_);
    dialog.exec();
    // The view is notified after the dialog whether or not it was accepted.
    view_.changed();
}

void QtReportPrinter::savePdf() {
    const ReportKind* kind = reportKind(view_.kind());
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = qs(pathToUtf8(view_.document().workingFolder()));
    const QString stem = qs(std::string(kind ? kind->fileStem : std::string_view("raportti")));
    const QString suggested = folder + QStringLiteral("/") + stem + QStringLiteral(".pdf");
    const QString chosen =
        QFileDialog::getSaveFileName(window_, qs(stringText(sid::savePdfTitle)), suggested,
                                     qs(stringText(sid::pdfFiles)) + QStringLiteral(" (*.pdf *.PDF)"));
    if (chosen.isEmpty()) return;
    QString file = chosen;
    // A name typed without any extension gets .pdf; a name with another extension keeps it.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    const std::filesystem::path target = pathFromUtf8(utf8(file));
    std::string error;
    // The view is flagged only once a file was chosen, for the write itself; on failure the
    // document reports the target path.
    PrintingScope printing(view_);
    if (!writeReportPdf(view_, target, error)) view_.document().reportWriteFailure(target);
}

} // namespace orvek
