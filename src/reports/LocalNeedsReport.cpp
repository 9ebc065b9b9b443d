#include "reports/LocalNeedsReport.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/Host.h"
#include "refdata/LocalNeeds.h"
#include "resources/StringTable.h"
#include "resources/Strings.h"
#include "store/Document.h"
#include "store/Text.h"

namespace orvek {

namespace {

constexpr int kFirstPriorityWord = 1263; // "Tärkeä", then 1262 "Kohtalainen", 1261 "Alhainen"
constexpr int kDateHeading = 1066;       // "pidetty:"
constexpr int kNoPrinter = 1234;
// The rows of a page stand on lines 3 to 40.
constexpr int kFirstLine = 3, kLastLine = 40;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

std::string str(int id) { return std::string(stringText(id)); }

// The geometry of the print in device units of the canvas.
struct Geometry {
    int top = 0, left = 0;
    int line = 0; // the line height L
    int titleX = 0, priorityX = 0, dateX = 0, dateHeadingX = 0;
    int headingY = 0; // the headings' line below the page origin
    int bodyY = 0;    // the first row below the page origin
    int listDrop = 0; // the small texts stand this much below the number's top
    int rowsPerPage = 0;
};

Geometry geometryOf(const Canvas& c, const ReportContext& ctx) {
    const COvDoc& doc = ctx.doc;
    PageLayout l;
    computeLayoutMetrics(l, c, doc);
    Geometry g;
    const int dpiX = l.dpiX, dpiY = l.dpiY;
    // The reports' top margin without the third of an inch they add for
    // their centred title: this title stands at the margin itself.
    g.top = l.topMarginDev - dpiY / 3;
    g.left = dpiX * leftMarginSetting(doc) / 100;
    g.titleX = g.left + dpiY / 3;
    g.priorityX = g.left + 5 * dpiX + dpiX / 4;
    g.dateHeadingX = g.left + 6 * dpiX + dpiX / 2;
    g.dateX = g.dateHeadingX - dpiY / 10;
    // The small texts stand a fortieth of an inch below the number's top,
    // or lower, on the number's baseline, when the text font is large (a
    // text's ascent is about four fifths of its height).
    const int textHeight = roleHeight(ctx, c, FontRole::Text);
    const int listHeight = std::abs(ctx.font(listFont(), c).height);
    g.listDrop = std::max(dpiY / 40, (textHeight - listHeight) * 4 / 5);
    // A line holds the number and the small texts beside it.
    const int e = std::max({dpiY / 6, textHeight, g.listDrop + listHeight});
    g.line = e + e / 10;
    // The headings stand on line 2 and the rows from line 3 on, lower when
    // a large title or heading font needs the room.
    g.headingY = g.top + std::max(2 * g.line, roleHeight(ctx, c, FontRole::Title) + g.line / 4);
    g.bodyY = g.headingY + std::max(g.line, roleHeight(ctx, c, FontRole::Legend));
    // Lines 3..40, but never a row below the page body's end, 10 inches down.
    const int byHeight = (10 * dpiY - g.bodyY) / g.line;
    g.rowsPerPage = std::max(1, std::min(kLastLine - kFirstLine + 1, byHeight));
    return g;
}

// The text shortened with an ellipsis to fit `width` in the canvas's font.
std::string fitted(const Canvas& c, const std::string& text, int width) {
    if (c.textExtent(text).width <= width) return text;
    std::size_t low = 0, high = charCount(text);
    while (low + 1 < high) { // leftChars(low) + "…" fits, leftChars(high) + "…" does not (or high is all)
        const std::size_t mid = (low + high) / 2;
        if (c.textExtent(leftChars(text, mid) + kEllipsis).width <= width)
            low = mid;
        else
            high = mid;
    }
    return trimRight(leftChars(text, low)) + kEllipsis;
}

void textAt(PageCanvas& c, const ReportContext& ctx, FontRole role, int x, int y, const std::string& s) {
    ctx.selectFont(c, role);
    c.setTextColour(ctx.fonts[role].colour);
    c.drawText(x, y, s);
}

void drawHeader(PageCanvas& c, const ReportContext& ctx, const Geometry& g, int origin) {
    textAt(c, ctx, FontRole::Title, g.left, origin + g.top, str(sid::localNeedsCaption));
    const int y = origin + g.headingY;
    textAt(c, ctx, FontRole::Legend, g.left, y, str(sid::talkWord));
    textAt(c, ctx, FontRole::Legend, g.priorityX, y, str(sid::priorityHeading));
    textAt(c, ctx, FontRole::Legend, g.dateHeadingX, y, str(kDateHeading));
}

void drawRow(PageCanvas& c, const ReportContext& ctx, const Geometry& g, int y, const LocalNeed& n) {
    textAt(c, ctx, FontRole::Text, g.left, y, std::to_string(n.talk));
    ctx.selectFixedFont(c, listFont(), "ListFont");
    c.setTextColour(0);
    const int small = y + g.listDrop;
    const int titleWidth = g.priorityX - g.titleX - c.dpiX() / 10;
    c.drawText(g.titleX, small, fitted(c, ctx.doc.talkText(n.talk, false, false), titleWidth));
    c.drawText(g.priorityX, small, str(kFirstPriorityWord - (n.priority - 1)));
    c.drawText(g.dateX, small, localNeedLastGiven(ctx.doc, n.talk));
}

// Draws the band of one page at the top of a sheet: every y moves up by
// the page's origin in the tall drawing.
class SheetCanvas : public Canvas {
public:
    SheetCanvas(Canvas& target, int shiftY) : t_(target), dy_(shiftY) {}
    int dpiX() const override { return t_.dpiX(); }
    int dpiY() const override { return t_.dpiY(); }
    void setFont(const FontSpec& font) override { t_.setFont(font); }
    void setTextColour(Colour c) override { t_.setTextColour(c); }
    void setTextAlign(unsigned align) override { t_.setTextAlign(align); }
    void setBackgroundMode(BackgroundMode mode) override { t_.setBackgroundMode(mode); }
    void setBackgroundColour(Colour c) override { t_.setBackgroundColour(c); }
    void drawText(int x, int y, std::string_view text) override { t_.drawText(x, y - dy_, text); }
    int drawTextInRect(const Rect& r, std::string_view text, unsigned format) override {
        return t_.drawTextInRect(moved(r), text, format);
    }
    void drawLine(Point from, Point to, const Pen& pen) override {
        t_.drawLine({from.x, from.y - dy_}, {to.x, to.y - dy_}, pen);
    }
    void fillRect(const Rect& r, const Brush& brush) override { t_.fillRect(moved(r), brush); }
    void frameRect(const Rect& r, const Pen& pen) override { t_.frameRect(moved(r), pen); }
    void drawPicture(const Picture& picture, const Rect& r) override { t_.drawPicture(picture, moved(r)); }
    TextMetrics textMetrics() const override { return t_.textMetrics(); }
    Size textExtent(std::string_view text) const override { return t_.textExtent(text); }

private:
    Rect moved(Rect r) const {
        r.top -= dy_;
        r.bottom -= dy_;
        return r;
    }
    Canvas& t_;
    int dy_;
};

} // namespace

int drawLocalNeeds(PageCanvas& canvas, const ReportContext& ctx, const WishList& list) {
    Geometry g = geometryOf(canvas, ctx);
    // The titles start a third of an inch from the margin, or further when
    // the text font's three-digit numbers need the room.
    ctx.selectFont(canvas, FontRole::Text);
    g.titleX = std::max(g.titleX, g.left + canvas.textExtent("200").width + canvas.dpiX() / 20);
    // The rows without their dates: a row's date is looked up only when it is drawn.
    const std::vector<LocalNeed> rows = localNeedRows(ctx.doc, list, false);
    canvas.setTextAlign(textalign::top | textalign::left);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int pages = std::max<int>(1, static_cast<int>((rows.size() + g.rowsPerPage - 1) / g.rowsPerPage));
    for (int p = 0; p < pages; ++p) {
        canvas.setPage(p);
        if (!canvas.drawing()) continue;
        const int origin = p * 11 * canvas.dpiY();
        drawHeader(canvas, ctx, g, origin);
        const std::size_t first = static_cast<std::size_t>(p) * static_cast<std::size_t>(g.rowsPerPage);
        for (std::size_t k = first; k < rows.size() && k < first + static_cast<std::size_t>(g.rowsPerPage); ++k)
            drawRow(canvas, ctx, g, origin + g.bodyY + static_cast<int>(k - first) * g.line, rows[k]);
    }
    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setTextAlign(textalign::bottom | textalign::left);
    return pages;
}

bool printLocalNeeds(Host& host, const COvDoc& doc, const ReportFonts& fonts, int screenDpiX, int screenDpiY,
                     const WishList& list, const std::string& documentName) {
    std::unique_ptr<PrintJob> job = host.hasDefaultPrinter() ? host.beginPrint(documentName, false) : nullptr;
    if (!job) {
        host.showMessage(str(kNoPrinter));
        return false;
    }
    const ReportContext ctx{doc, fonts, ReportDevice::Printer, screenDpiX, screenDpiY, {}};
    int pages = 1;
    bool ok = true;
    for (int p = 0; p < pages && ok; ++p) {
        ok = job->startPage();
        Canvas& sheet = job->canvas();
        if (p == 0) {
            PageCanvas dry(nullptr, sheet.dpiX(), sheet.dpiY(), -1);
            pages = drawLocalNeeds(dry, ctx, list);
        }
        SheetCanvas shifted(sheet, p * 11 * sheet.dpiY());
        PageCanvas page(&shifted, sheet.dpiX(), sheet.dpiY(), p);
        drawLocalNeeds(page, ctx, list);
        ok = job->endPage() && ok;
    }
    return job->finish() && ok;
}

} // namespace orvek
