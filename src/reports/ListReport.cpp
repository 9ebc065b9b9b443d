/*
 * Gives the list reports a canvas that forwards drawing to a device only for the selected page,
 * and a page flow built on it. With no device, PageCanvas makes its text metrics from the
 * remembered font height, so a dry run can lay out and count pages. ListFlow holds the PageLayout
 * and a page index that starts at -1. `newPage` advances the index, tells the canvas, sets the
 * page origin and draws the header. Its text helpers skip empty strings and hidden pages, and
 * afterwards reset the alignment to bottom-left.
 */
#include "reports/ListReport.h"

#include <cstdlib>

#include "store/Document.h"

namespace orvek {

namespace {
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;
} // namespace

PageCanvas::PageCanvas(Canvas* target, int dpiX, int dpiY, int onlyPage)
    : target_(target), dpiX_(dpiX), dpiY_(dpiY), only_(onlyPage) {}

// The font is remembered even without a device, because the dry run's metrics come from it.
void PageCanvas::setFont(const FontSpec& font) {
    font_ = font;
    if (target_) target_->setFont(font);
}
// The state setters forward on every page, not just the shown one, so state set while a page is
// hidden still holds when a later page draws.
void PageCanvas::setTextColour(Colour c) {
    if (target_) target_->setTextColour(c);
}
void PageCanvas::setTextAlign(unsigned align) {
    if (target_) target_->setTextAlign(align);
}
void PageCanvas::setBackgroundMode(BackgroundMode mode) {
    if (target_) target_->setBackgroundMode(mode);
}
void PageCanvas::setBackgroundColour(Colour c) {
    if (target_) target_->setBackgroundColour(c);
}
void PageCanvas::drawText(int x, int y, std::string_view text) {
    if (shown()) target_->drawText(x, y, text);
}
// Measuring with `calcRect` reaches the device on hidden pages too, so every page lays out alike.
// With no device the rectangle's height stands in as the measured height.
int PageCanvas::drawTextInRect(const Rect& r, std::string_view text, unsigned format) {
    if (target_ && (shown() || (format & textformat::calcRect))) return target_->drawTextInRect(r, text, format);
    return r.height();
}
void PageCanvas::drawLine(Point from, Point to, const Pen& pen) {
    if (shown()) target_->drawLine(from, to, pen);
}
void PageCanvas::fillRect(const Rect& r, const Brush& brush) {
    if (shown()) target_->fillRect(r, brush);
}
void PageCanvas::frameRect(const Rect& r, const Pen& pen) {
    if (shown()) target_->frameRect(r, pen);
}
void PageCanvas::drawPicture(const Picture& picture, const Rect& r) {
    if (shown()) target_->drawPicture(picture, r);
}
// For a font height of -50 the dry run gives height 50, ascent 40, descent 10 and average width
// 25; the width is never below 1.
TextMetrics PageCanvas::textMetrics() const {
    if (target_) return target_->textMetrics();
    const int h = std::abs(font_.height);
    return {h, h * 4 / 5, h - h * 4 / 5, std::max(1, h / 2), 0};
}
// The width is the average width times the byte count, so "200" at height 50 is 75 wide.
Size PageCanvas::textExtent(std::string_view text) const {
    if (target_) return target_->textExtent(text);
    const TextMetrics m = textMetrics();
    return {m.averageCharWidth * static_cast<int>(text.size()), m.height};
}

// Font heights may be negative, so the absolute value is taken.
int roleHeight(const ReportContext& ctx, const Canvas& canvas, FontRole role) {
    return std::abs(ctx.font(role, canvas).height);
}

// Layout metrics and columns are computed once, and the bar style is read from the document once,
// for the whole flow.
ListFlow::ListFlow(PageCanvas& canvas, const ReportContext& ctx, std::string title, int lineHeight)
    : c_(canvas), ctx_(ctx), title_(std::move(title)), bar_(barStyle(ctx.doc)) {
    l_.lineHeight = lineHeight;
    computeLayoutMetrics(l_, canvas, ctx.doc);
    initColumns(l_, ctx.doc, false);
    c_.setTextAlign(textalign::bottom | textalign::left);
}

// The first call takes the page index from -1 to 0.
void ListFlow::newPage() {
    ++page_;
    c_.setPage(page_);
    l_.pageOriginY = pageOrigin(l_, page_);
    drawPageHeader(c_, ctx_, l_, title_);
}

// Before the first page any call starts one, whatever the height.
void ListFlow::ensureRoom(int height) {
    if (!started() || l_.cursorY + height > bodyEnd()) newPage();
}

// With no entries this still starts page 0, so at least 1 is returned.
int ListFlow::finish() {
    if (!started()) newPage();
    return page_ + 1;
}

void ListFlow::text(FontRole role, int x, int y, std::string_view s, bool right) {
    if (s.empty() || !c_.drawing()) return;
    ctx_.selectFont(c_, role);
    c_.setTextColour(ctx_.fonts[role].colour);
    c_.setTextAlign(textalign::bottom | (right ? textalign::right : textalign::left));
    c_.drawText(x, y, s);
    c_.setTextAlign(textalign::bottom | textalign::left);
}

void ListFlow::textTop(FontRole role, int x, int y, std::string_view s, bool right) {
    if (s.empty() || !c_.drawing()) return;
    ctx_.selectFont(c_, role);
    c_.setTextColour(ctx_.fonts[role].colour);
    c_.setTextAlign(textalign::top | (right ? textalign::right : textalign::left));
    c_.drawText(x, y, s);
    c_.setTextAlign(textalign::bottom | textalign::left);
}

// Draws on a transparent background and in white when the bar calls for white text. Afterwards it
// sets an opaque background and black text, not the colour that was set before.
void ListFlow::headingText(FontRole role, FontRole colour, int x, int y, std::string_view s, bool right) {
    if (s.empty() || !c_.drawing()) return;
    ctx_.selectFont(c_, role);
    c_.setBackgroundMode(BackgroundMode::Transparent);
    c_.setTextColour(bar_.whiteText ? kWhite : ctx_.fonts[colour].colour);
    c_.setTextAlign(textalign::bottom | (right ? textalign::right : textalign::left));
    c_.drawText(x, y, s);
    c_.setTextAlign(textalign::bottom | textalign::left);
    c_.setBackgroundMode(BackgroundMode::Opaque);
    c_.setTextColour(kBlack);
}

void ListFlow::headingBar() {
    // The bar is as tall as the larger of the Text and Speaker role fonts.
    const int h = std::max(roleHeight(ctx_, c_, FontRole::Text), roleHeight(ctx_, c_, FontRole::Speaker));
    drawBar(c_, l_, ctx_.doc, bar_, headingY(), h, l_.dpiY / 80);
}

} // namespace orvek
