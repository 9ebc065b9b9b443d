/*
 * Turns the canvas resolution and the document's margin settings into the device geometry of a
 * report page, and draws what every page shares: the date stamp, the title bar and the centred
 * title. ReportContext converts logical fonts into device fonts through createReportFont and
 * passes each selected role's name to fontSelected. The call order matters: computeLayoutMetrics
 * fills dpiX, dpiY and topMarginDev, lineHeight must then be set, and only after that can
 * initColumns run, because it reads all of these. drawPageHeader comes next and leaves cursorY at
 * four lines, ready for the body.
 */
#include "reports/PageLayout.h"

#include <algorithm>
#include <array>

#include "resources/StringTable.h"
#include "store/Dates.h"
#include "store/Document.h"

namespace orvek {

namespace {
constexpr Colour kLightGrey = 0xC0C0C0;
constexpr Colour kBlack = 0;
constexpr Colour kWhite = 0xFFFFFF;
constexpr int kPrintedWord = 1202; // "Tulostettu"
} // namespace

// The device font is rebuilt on every call, so each canvas gets sizes scaled to its own resolution
// when printing and the logical sizes on screen.
FontSpec ReportContext::font(const FontSpec& logical, const Canvas& canvas) const {
    return createReportFont(logical, printing(), screenDpiX, screenDpiY, canvas.dpiX(), canvas.dpiY());
}

FontSpec ReportContext::font(FontRole role, const Canvas& canvas) const { return font(fonts[role], canvas); }

int ReportContext::selectFont(Canvas& canvas, FontRole role) const {
    const FontSpec f = font(role, canvas);
    canvas.setFont(f);
    // fontSelected is optional; when it is set it receives the role's table name, such as
    // "TitleFont".
    if (fontSelected) fontSelected(fontRoleInfo(role).name);
    // The height comes from the metrics of the font just set, so callers can space lines by it.
    return canvas.textMetrics().height;
}

void ReportContext::selectFixedFont(Canvas& canvas, const FontSpec& logical, std::string_view name) const {
    canvas.setFont(font(logical, canvas));
    if (fontSelected) fontSelected(name);
}

int topMarginSetting(const COvDoc& doc) { return std::min<int>(doc.settings.topMargin, 99); }
int leftMarginSetting(const COvDoc& doc) { return std::min<int>(doc.settings.leftMargin, 99); }

void computeLayoutMetrics(PageLayout& l, const Canvas& canvas, const COvDoc& doc) {
    l.dpiX = canvas.dpiX();
    l.dpiY = canvas.dpiY();
    // Worked example: at 600 dpi with a setting of 50, this gives 300, and the third of an inch
    // added below brings it to 500 device units.
    l.topMarginDev = l.dpiY * topMarginSetting(doc) / 100;
    if (l.topMarginDev > l.dpiY) l.topMarginDev = l.dpiY / 2;
    l.topMarginDev += l.dpiY / 3;
    l.leftMarginDev = l.dpiX * leftMarginSetting(doc) / 100;
    if (l.leftMarginDev > l.dpiX) l.leftMarginDev = l.dpiX / 2;
}

void initColumns(PageLayout& l, const COvDoc& doc, bool schedule) {
    l.weekGap = schedule ? l.lineHeight / 2 : 0;
    l.leftX = l.dpiX * leftMarginSetting(doc) / 100;
    // 80 / 20 is 4 in integer arithmetic, so the centre is 4 inches from the left edge, e.g. 2400
    // at 600 dpi.
    l.centreX = l.dpiX * (kPageWidthTenths / 20);
    l.topY = l.bodyTop = l.topMarginDev;
    const Settings& s = doc.settings;
    // The duty columns are separate (readers at 3.5 inches, hospitality at 6) only when all three
    // settings are on; otherwise both share 4.5 inches.
    if (s.scheduleHospitality && s.scheduleReaders && s.printReaders) {
        l.hospitalityX = 6 * l.dpiX;
        l.readerX = l.dpiX * 3 + l.dpiX / 2;
    } else {
        l.hospitalityX = l.readerX = l.dpiX / 2 + 4 * l.dpiX;
    }
}

// Channels are unpacked as 0x00BBGGRR. For 0x404040 the sum is 192 and each channel is at most
// 251, so it is dark. For 0x808080 the sum is 384, over 374, so it is not. Pure red 0x0000FF sums
// to 255, but its red channel exceeds 251, so it also counts as not dark.
bool isDarkColour(Colour c) {
    const int red = static_cast<int>(c & 0xFF);
    const int green = static_cast<int>((c >> 8) & 0xFF);
    const int blue = static_cast<int>((c >> 16) & 0xFF);
    if (red + green + blue > 374) return false;
    return red <= 251 && green <= 251 && blue <= 251;
}

BarStyle barStyle(const COvDoc& doc) {
    BarStyle b;
    const int s = doc.settings.barMode;
    b.frameOnly = s == 3;
    b.colour = s == 4 ? doc.settings.barColour : 0;
    b.fill = b.frameOnly ? 0 : s;
    if (b.fill == 4 && b.colour == 0) b.fill = 0;
    if (b.fill < 0 || b.fill > 4 || b.fill == 3) b.fill = 0; // unknown styles draw no bar
    // White text is used only on the black fill, or on a custom colour that isDarkColour accepts.
    b.whiteText = b.fill == 2 || (b.fill == 4 && isDarkColour(b.colour));
    return b;
}

void drawBar(Canvas& canvas, const PageLayout& l, const COvDoc& doc, const BarStyle& bar, int y, int textHeight,
             int above) {
    if (!bar.drawn()) return;
    const int rx = l.dpiX;
    const int ry = l.dpiY;
    const int lm = rx * leftMarginSetting(doc) / 100;
    // The bar reaches a sixteenth of an inch left of the margin, so that a
    // date drawn at the margin does not touch the bar's edge.
    Rect r{l.centreX - rx / 90 - 4 * rx + lm - rx / 16, y - above - textHeight, l.centreX - 3 * rx / 10 + 4 * rx + lm,
           y + ry / 90};
    const Pen black{1, kBlack, PenStyle::Solid};
    // A frame-only bar is raised by one unit and draws just its top and bottom rules, with no fill
    // and no side edges.
    if (bar.frameOnly) {
        r.top -= 1;
        r.bottom -= 1;
        canvas.drawLine({r.left, r.bottom}, {r.right, r.bottom}, black);
        canvas.drawLine({r.left, r.top}, {r.right, r.top}, black);
        return;
    }
    // The fill is painted first and framed in black afterwards, so the frame stays visible on any
    // fill colour.
    const Colour fill = bar.fill == 1 ? kLightGrey : bar.fill == 2 ? kBlack : bar.colour;
    canvas.fillRect(r, Brush{fill, false});
    canvas.frameRect(r, black);
}

void drawPageHeader(Canvas& canvas, const ReportContext& ctx, PageLayout& l, std::string_view title) {
    const BarStyle bar = barStyle(ctx.doc);
    // The stamp goes first, with its own font: its top sits at the page origin and its right edge
    // at 7.75 inches. The title font is selected only after it, because the stamp switches the
    // canvas font.
    drawPrintedDate(canvas, ctx, l.pageOriginY, 8 * l.dpiX - l.dpiX / 4);
    const int h = ctx.selectFont(canvas, FontRole::Title);
    // A title taller than the top margin stands on the page, not above it.
    const int y = std::max(l.topY, h) + l.pageOriginY;
    drawBar(canvas, l, ctx.doc, bar, y, h, l.dpiY / 90);
    // A transparent background lets the bar show around the glyphs. The three settings after the
    // title restore the left alignment, opaque background and black text that the body drawing
    // expects.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setTextColour(bar.whiteText ? kWhite : ctx.fonts[FontRole::Title].colour);
    canvas.setTextAlign(textalign::bottom | textalign::center);
    canvas.drawText(l.centreX, y, title);
    canvas.setTextAlign(textalign::bottom | textalign::left);
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setTextColour(kBlack);
    l.cursorY = 4 * l.lineHeight;
}

std::string stampDateText(std::string_view date) {
    static constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!isValidDate(date)) return {};
    // The month is read from the third and fourth digits, and only once isValidDate has accepted
    // the string. "190305" gives " 05 Mar 2019".
    const int month = (date[2] - '0') * 10 + (date[3] - '0');
    return " " + std::string(date.substr(4, 2)) + " " + months[static_cast<std::size_t>(month - 1)] + " 20" +
           std::string(date.substr(0, 2));
}

void drawPrintedDate(Canvas& canvas, const ReportContext& ctx, int y, int x) {
    // On screen, or with printDates off, nothing is drawn and the canvas state is left untouched.
    if (!ctx.printing() || !ctx.doc.settings.printDates) return;
    ctx.selectFixedFont(canvas, stampFont(), "StampFont");
    canvas.setTextColour(kBlack);
    canvas.setTextAlign(textalign::right | textalign::top);
    canvas.drawText(x, y, std::string(stringText(kPrintedWord)) + stampDateText(ctx.doc.today));
    canvas.setTextAlign(textalign::bottom | textalign::left);
}

} // namespace orvek
