#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Geometry.h"
#include "platform/Host.h"
#include "reports/PageLayout.h"
#include "reports/ReportFonts.h"
#include "reports/ReportKinds.h"

namespace orvek {

class COvDoc;

enum class ViewMode { MainMenu = 1, Report = 2 };

// Scroll sizes of the view, in screen pixels.
struct ScrollSizes {
    Size total;
    Size page;
    Size line;
};

// What a key does to the view's scroll position: a step of lines or pages,
// or a jump to an end, per axis (-1, 0, 1 steps; jump: to the start or the end).
struct ScrollStep {
    enum Unit { None, Line, Page, Jump };
    Unit unit = None;
    int dx = 0, dy = 0;
};

// Printing, preview, print setup and saving as PDF of the shown report; the
// toolkit layer provides them.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void print() = 0;
    virtual void preview() = 0;
    virtual void printSetup() = 0;
    virtual void savePdf() = 0;
};

// The one view of the main window: the main-menu panel or a report. The same
// drawing of a report serves the screen, the preview, the printer and PDF.
class COvView {
public:
    explicit COvView(COvDoc& doc);

    COvDoc& document() { return doc_; }
    ViewMode mode() const { return mode_; }
    ReportType kind() const { return kind_; }
    bool showsReport() const { return mode_ == ViewMode::Report; }

    // Shows a report (its parameters already stored in `params`).
    void showReport(ReportType kind);
    // Back to the main menu (command 32787, Esc, closing the window).
    void returnToMainMenu();
    // Called after every change the window must show (mode, fonts, pages).
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    void changed();

    // ---- Drawing ----
    ReportContext context(ReportDevice device) const;
    // The pages of the shown report on a device, paginated with its metrics.
    int paginate(const Canvas& canvas, ReportDevice device) const;
    // Draws the shown report; on the screen it also updates the page count.
    int draw(Canvas& canvas, ReportDevice device, int onlyPage = -1);
    // The scroll sizes of the current mode (`mainMenu`: the panel's size).
    ScrollSizes scrollSizes(Size mainMenu) const;
    // The scroll a key asks for in the report mode.
    static ScrollStep keyScroll(Key key);

    // ---- Fonts ----
    // The right-click menu: the schedule's font items, none for other reports.
    std::vector<MenuItem> fontMenu() const;
    // Opens the font dialog for a role; true when the role changed.
    bool chooseFontRole(Host& host, FontRole role);
    // Command 32813: every role back to its default.
    void restoreFonts();

    // ---- State ----
    ReportParams params;
    ReportFonts fonts;
    int pageCount = 1;
    int pageWidth = kPageWidthTenths;
    int pageHeight = kPageHeightTenths;
    int screenDpiX = 96, screenDpiY = 96;
    bool printing = false;

private:
    COvDoc& doc_;
    ViewMode mode_ = ViewMode::MainMenu;
    ReportType kind_ = ReportType::Schedule;
    std::function<void()> changed_;
};

// The pages printed for a range and a number of copies. A driver that prints
// copies itself gets the range once; otherwise the range is repeated.
std::vector<int> printedPageSequence(int from, int to, int copies, bool driverCopies);

// The frame rectangle of the report mode on a desktop: two pixels below its
// top, an eighth inch above its bottom, at most 8.3 inches wide.
Rect reportWindowRect(const Rect& desktop, int screenDpiX, int screenDpiY);
// Whether a remembered window position lies off the desktop.
bool positionOffDesktop(Point p, const Rect& desktop);

} // namespace orvek
