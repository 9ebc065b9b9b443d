#pragma once

// The shared vocabulary of the list reports (catalogues, arrangement lists,
// letters): a canvas that draws one page of a report or only counts its
// pages, and the flow of entries down the pages with their headings.

#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "reports/PageLayout.h"

namespace orvek {

// Passes the drawing of one page (or of every page) to a device and drops
// the rest. Without a device it draws nothing: running a builder on it is
// the dry run that counts the pages of exactly the layout that is drawn.
class PageCanvas : public Canvas {
public:
    // `onlyPage` < 0: every page. `target` null: a dry run at dpiX × dpiY.
    PageCanvas(Canvas* target, int dpiX, int dpiY, int onlyPage);

    void setPage(int page) { page_ = page; }
    // Whether the current page reaches the device (texts that do not move
    // anything, such as contact data, are read only then).
    bool drawing() const { return shown(); }
    int page() const { return page_; }

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }
    void setFont(const FontSpec& font) override;
    void setTextColour(Colour c) override;
    void setTextAlign(unsigned align) override;
    void setBackgroundMode(BackgroundMode mode) override;
    void setBackgroundColour(Colour c) override;
    void drawText(int x, int y, std::string_view text) override;
    int drawTextInRect(const Rect& r, std::string_view text, unsigned format) override;
    void drawLine(Point from, Point to, const Pen& pen) override;
    void fillRect(const Rect& r, const Brush& brush) override;
    void frameRect(const Rect& r, const Pen& pen) override;
    void drawPicture(const Picture& picture, const Rect& r) override;
    TextMetrics textMetrics() const override;
    Size textExtent(std::string_view text) const override;

private:
    bool shown() const { return target_ && (only_ < 0 || page_ == only_); }
    Canvas* target_;
    int dpiX_, dpiY_;
    int only_;
    int page_ = 0;
    FontSpec font_;
};

// The text height of a role's device font; layouts use it rather than the
// canvas's metrics so that the dry run and the drawing break pages alike.
int roleHeight(const ReportContext& ctx, const Canvas& canvas, FontRole role);

// Entries flowing down the pages of a list report, each page with the title.
class ListFlow {
public:
    ListFlow(PageCanvas& canvas, const ReportContext& ctx, std::string title, int lineHeight);

    PageCanvas& canvas() { return c_; }
    const ReportContext& context() const { return ctx_; }
    const COvDoc& doc() const { return ctx_.doc; }
    PageLayout& layout() { return l_; }
    int line() const { return l_.lineHeight; }

    // The page body ends 10 inches below the page origin; the cursor runs
    // from the body's top, which the top margin moves down.
    int bodyEnd() const { return 10 * l_.dpiY - l_.bodyTop; }
    bool started() const { return page_ >= 0; }
    // Starts the next page with its header (cursorY 4 lines).
    void newPage();
    // Starts a new page unless `height` more fits below the cursor (the
    // first entry starts the first page).
    void ensureRoom(int height);
    // Ends the drawing: a report without entries still has its title page.
    // Returns the page count.
    int finish();

    // y of the cursor plus an offset, and x at hundredths of an inch from the left margin.
    int y(int offset = 0) const { return l_.bodyTop + l_.pageOriginY + l_.cursorY + offset; }
    int x(int hundredths) const { return l_.leftX + l_.dpiX * hundredths / 100; }
    void advance(int dy) { l_.cursorY += dy; }

    void text(FontRole role, int x, int y, std::string_view s, bool right = false);
    // A text whose top is at y.
    void textTop(FontRole role, int x, int y, std::string_view s, bool right = false);
    // A text on the heading bar in a role's font and another role's colour:
    // white on a dark bar.
    void headingText(FontRole role, FontRole colour, int x, int y, std::string_view s, bool right = false);
    // The bar of an entry heading whose text stands at `headingY()`.
    void headingBar();
    int headingY() const { return y() - l_.dpiY / 4; }

private:
    PageCanvas& c_;
    const ReportContext& ctx_;
    PageLayout l_;
    std::string title_;
    BarStyle bar_;
    int page_ = -1;
};

} // namespace orvek
