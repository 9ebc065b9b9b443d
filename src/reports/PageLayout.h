#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "reports/ReportFonts.h"

namespace orvek {

class COvDoc;

// The device a report is drawn on. Everything but the screen counts as
// printing: the date stamp, the printer's lower usable height and fonts
// scaled to the device's resolution.
enum class ReportDevice { Screen, Printer, Preview, Pdf };
inline bool isPrinting(ReportDevice d) { return d != ReportDevice::Screen; }

// What a report builder draws with: the document, the fonts, the device and
// the screen's resolution (fonts are sized in screen pixels).
struct ReportContext {
    const COvDoc& doc;
    const ReportFonts& fonts;
    ReportDevice device = ReportDevice::Screen;
    int screenDpiX = 96;
    int screenDpiY = 96;
    // Told the role of every font a builder selects (the command line's
    // layout output names the font of each text by it).
    std::function<void(std::string_view roleName)> fontSelected;

    bool printing() const { return isPrinting(device); }
    // The device font of a role or of a fixed font, for a canvas.
    FontSpec font(FontRole role, const Canvas& canvas) const;
    FontSpec font(const FontSpec& logical, const Canvas& canvas) const;
    // Selects a role's device font on the canvas; returns its text height.
    int selectFont(Canvas& canvas, FontRole role) const;
    void selectFixedFont(Canvas& canvas, const FontSpec& logical, std::string_view name) const;
};

// The geometry of one drawing, in device units of the device drawn on.
struct PageLayout {
    int centreX = 0; // the page centre, 4 inches
    int topY = 0;    // baseline of the page title below the page origin
    int leftX = 0;   // left margin
    int bodyTop = 0; // top of the page body below the page origin
    int dpiX = 96, dpiY = 96;
    int lineHeight = 16;
    int pageOriginY = 0; // page index × 11 inches
    int cursorY = 0;     // running offset below bodyTop
    int weekGap = 0;     // extra space after each week of the schedule
    int topMarginDev = 0;
    int leftMarginDev = 0;
    int hospitalityX = 0, readerX = 0; // the schedule's duty columns, from leftX
    int weekCount = 0, firstWeek = 0;  // the schedule's week range
};

// Page size of every report, in tenths of an inch.
constexpr int kPageWidthTenths = 80;
constexpr int kPageHeightTenths = 110;

// The margins of the settings, in hundredths of an inch, clamped to 0..99.
int topMarginSetting(const COvDoc& doc);
int leftMarginSetting(const COvDoc& doc);

void computeLayoutMetrics(PageLayout& layout, const Canvas& canvas, const COvDoc& doc);
void initColumns(PageLayout& layout, const COvDoc& doc, bool schedule);
// The page origin of page p (0-based).
inline int pageOrigin(const PageLayout& layout, int page) { return page * layout.dpiY * 11; }

// Whether white text reads better than black on colour c (0x00BBGGRR).
bool isDarkColour(Colour c);

// The bar style of the settings: the fill (0 none, 1 grey, 2 black, 4 the
// bar colour), whether only a frame is drawn, and whether text on it is white.
struct BarStyle {
    int fill = 0;
    bool frameOnly = false;
    Colour colour = 0;
    bool whiteText = false;
    bool drawn() const { return fill != 0 || frameOnly; }
};
BarStyle barStyle(const COvDoc& doc);
// Draws the bar of a title or week heading whose text ends at baseline `y`
// and is `textHeight` high (`above`: the extra room above the text).
void drawBar(Canvas& canvas, const PageLayout& layout, const COvDoc& doc, const BarStyle& bar, int y, int textHeight,
             int above);

// Title and bar of one page, and the date stamp; sets cursorY to 4 lines.
void drawPageHeader(Canvas& canvas, const ReportContext& ctx, PageLayout& layout, std::string_view title);
// "Tulostettu 05 Mar 2019" right-aligned at x, its top at y; only when
// printing with the date stamp on.
void drawPrintedDate(Canvas& canvas, const ReportContext& ctx, int y, int x);
// " %d %b %Y" of a date string YYMMDD in the C locale.
std::string stampDateText(std::string_view date);

} // namespace orvek
