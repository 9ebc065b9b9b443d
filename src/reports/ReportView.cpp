/*
 * Holds the main window's single view, which switches between the main-menu panel and a report.
 * Pagination and drawing go to the report kind's table entry, with a ReportContext built from the
 * document, the fonts and the screen DPI. A screen draw stores the page count, and scrollSizes
 * uses it for the scroll height. Each state change calls the change handler so the window
 * repaints. Free helpers work out the printed page order and the report window's frame.
 */
#include "reports/ReportView.h"

#include <algorithm>

#include "resources/StringTable.h"
#include "store/Document.h"

namespace orvek {

namespace {
// The text of a string before its newline (a command's prompt, not its tooltip).
std::string promptOf(int id) {
    const std::string_view t = stringText(id);
    // With no newline, find returns npos and the whole string is kept.
    return std::string(t.substr(0, t.find('\n')));
}
constexpr int kSettingsCommand = 32864;
constexpr int kRestoreFontsCommand = 32813;
} // namespace

COvView::COvView(COvDoc& doc) : doc_(doc) {}

void COvView::changed() {
    if (changed_) changed_();
}

void COvView::showReport(ReportType kind) {
    mode_ = ViewMode::Report;
    kind_ = kind;
    changed();
}

void COvView::returnToMainMenu() {
    // Already in the main menu: returns without calling the handler, so the window does not
    // repaint for nothing.
    if (mode_ == ViewMode::MainMenu) return;
    mode_ = ViewMode::MainMenu;
    changed();
}

ReportContext COvView::context(ReportDevice device) const {
    return ReportContext{doc_, fonts, device, screenDpiX, screenDpiY, {}};
}

int COvView::paginate(const Canvas& canvas, ReportDevice device) const {
    const ReportKind* k = reportKind(kind_);
    // An unknown kind, or tables not yet ready, counts as one page.
    if (!k || !doc_.tablesReady()) return 1;
    return k->pageCount(context(device), canvas, params);
}

int COvView::draw(Canvas& canvas, ReportDevice device, int onlyPage) {
    const ReportKind* k = reportKind(kind_);
    if (mode_ != ViewMode::Report || !k || !doc_.tablesReady()) return 1;
    const int pages = k->draw(canvas, context(device), params, onlyPage);
    // Only screen drawing updates pageCount, which scrollSizes multiplies by the page height;
    // printer and PDF counts leave the window's scroll range alone.
    if (device == ReportDevice::Screen) pageCount = pages;
    return pages;
}

ScrollSizes COvView::scrollSizes(Size mainMenu) const {
    ScrollSizes s;
    if (mode_ == ViewMode::Report) {
        // Each page takes pageHeight / d inches in integer division: with pageHeight 110, d 10
        // gives 11 inches and d 9 gives 12, so the talk-speaker report gets more room per page.
        const int d = kind_ == ReportType::TalkSpeakers ? 9 : 10;
        // Half an inch beyond the 8-inch page: the talk numbers near the right
        // edge reach past it, as they do on the paper.
        s.total = {(pageWidth / 10) * screenDpiX + screenDpiX / 2, (pageHeight / d) * pageCount * screenDpiY};
        // A page step is a quarter of the page width across and four inches down; a line step is a
        // tenth of an inch across and a sixth of an inch down.
        s.page = {(pageWidth / 10) * screenDpiX / 4, 4 * screenDpiY};
        s.line = {screenDpiX / 10, screenDpiY / 6};
    } else {
        s.total = mainMenu;
        s.page = {screenDpiX, screenDpiY};
        s.line = {screenDpiX / 4, screenDpiY / 4};
    }
    return s;
}

ScrollStep COvView::keyScroll(Key key) {
    switch (key) {
    case Key::PageUp:
        return {ScrollStep::Page, 0, -1};
    case Key::PageDown:
        return {ScrollStep::Page, 0, 1};
    case Key::Home:
        return {ScrollStep::Jump, -1, -1};
    case Key::End:
        return {ScrollStep::Jump, 1, 1};
    case Key::Up:
        return {ScrollStep::Line, 0, -1};
    case Key::Down:
        return {ScrollStep::Line, 0, 1};
    case Key::Left:
        return {ScrollStep::Line, -1, 0};
    case Key::Right:
        return {ScrollStep::Line, 1, 0};
    default:
        return {};
    }
}

std::vector<MenuItem> COvView::fontMenu() const {
    if (mode_ != ViewMode::Report || kind_ != ReportType::Schedule) return {};
    // Only the schedule gets items: the settings command first, then five roles labelled by their
    // section strings, then the text role, then restore last.
    std::vector<MenuItem> items{{kSettingsCommand, promptOf(kSettingsCommand)}};
    for (FontRole role : {FontRole::Title, FontRole::Date, FontRole::Talk, FontRole::Legend, FontRole::Speaker}) {
        const FontRoleInfo& info = fontRoleInfo(role);
        items.push_back({info.command, std::string(stringText(info.sectionId))});
    }
    items.push_back({fontRoleInfo(FontRole::Text).command, std::string(stringText(1135))}); // "Tekstin fontti"
    items.push_back({kRestoreFontsCommand, promptOf(kRestoreFontsCommand)});
    return items;
}

bool COvView::chooseFontRole(Host& host, FontRole role) {
    FontSpec& current = fonts[role];
    const auto chosen = host.chooseFont(current, promptOf(fontRoleInfo(role).command));
    if (!chosen) return false;
    FontSpec next = *chosen;
    // Compares the fonts with both colours zeroed, so choosing only a new colour leaves every
    // other field as it was.
    const bool fontChanged = [&] {
        FontSpec a = next, b = current;
        a.colour = b.colour = 0;
        return !(a == b);
    }();
    current.colour = next.colour;
    if (fontChanged) current = next;
    // Returns true whenever the dialog was not cancelled, even if nothing differs.
    changed();
    return true;
}

void COvView::restoreFonts() {
    loadFontRoles(doc_, fonts, true);
    changed();
}

std::vector<int> printedPageSequence(int from, int to, int copies, bool driverCopies) {
    std::vector<int> pages;
    // Empty for a start below 1 or for an inverted range.
    if (from < 1 || to < from) return pages;
    // Zero or fewer copies print once. Example: pages 2..3 with 2 copies give 2, 3, 2, 3, or just
    // 2, 3 when the driver makes the copies.
    const int passes = driverCopies ? 1 : std::max(1, copies);
    for (int pass = 0; pass < passes; ++pass)
        for (int p = from; p <= to; ++p) pages.push_back(p);
    return pages;
}

Rect reportWindowRect(const Rect& desktop, int screenDpiX, int screenDpiY) {
    Rect r = desktop;
    r.top += 2;
    r.bottom -= screenDpiY / 8;
    // At 96 dpi the width is cut to 796 pixels, and only on desktops wider than 816; the bottom
    // gives up 12 pixels.
    if (desktop.width() > screenDpiX * 85 / 10) r.right = r.left + screenDpiX * 83 / 10;
    return r;
}

bool positionOffDesktop(Point p, const Rect& desktop) {
    // On a 1920x1080 desktop, x beyond 1728 or y beyond 864 counts as off, as does x below 1 or y
    // below -20.
    return p.x < 1 || p.y < -20 || p.x > desktop.width() * 9 / 10 || p.y > desktop.height() * 4 / 5;
}

} // namespace orvek
