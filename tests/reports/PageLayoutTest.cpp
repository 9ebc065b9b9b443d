// The page model shared by every report: margins, columns, the page header
// with its four bar styles, the dark-colour rule and the date stamp.

#include <gtest/gtest.h>

#include <algorithm>

#include "reports/ReportFixture.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;
using Op = RecordingCanvas::Op;

// Each case sets both margin settings and checks the device values at 96 dpi, which match setting
// × 96 / 100 rounded down (20 gives 19.2, so 19; 50 gives 48), with 32 more on the top margin. The
// last case shows values above 99 behaving as 99.
TEST(PageLayout, marginsAndColumnsFollowTheSettings) {
    ReportFixture r;
    RecordingCanvas c(96, 96);
    struct Case {
        int top, left, topDev, leftDev;
    } cases[] = {
        {50, 20, 48 + 32, 19},
        {0, 0, 32, 0},
        {99, 99, 95 + 32, 95},
        {150, 250, 95 + 32, 95}, // beyond 99 the settings are clamped
    };
    for (const Case& k : cases) {
        r.doc().settings.topMargin = static_cast<std::uint8_t>(k.top);
        r.doc().settings.leftMargin = static_cast<std::uint8_t>(k.left);
        PageLayout l;
        computeLayoutMetrics(l, c, r.doc());
        EXPECT_EQ(l.topMarginDev, k.topDev) << k.top;
        EXPECT_EQ(l.leftMarginDev, k.leftDev) << k.left;
        // The columns start at the device margins, and the centre stays at 384 (four inches)
        // whatever the margins are.
        initColumns(l, r.doc(), true);
        EXPECT_EQ(l.leftX, k.leftDev);
        EXPECT_EQ(l.topY, l.topMarginDev);
        EXPECT_EQ(l.centreX, 384);
    }
    // The clamped margins set by the last case are still in force here.
    PageLayout l;
    // The line height is set before the metrics are computed. With columns for a schedule, the
    // expected week gap is 8; with the flag false, it is 0.
    l.lineHeight = 17;
    computeLayoutMetrics(l, c, r.doc());
    initColumns(l, r.doc(), true);
    EXPECT_EQ(l.weekGap, 8);
    EXPECT_EQ(l.readerX, 432);
    EXPECT_EQ(l.hospitalityX, 432);
    initColumns(l, r.doc(), false);
    EXPECT_EQ(l.weekGap, 0);
    // Pages are stacked 11 inches apart, so page 2 starts at 2 × 1056 device units.
    EXPECT_EQ(pageOrigin(l, 2), 2 * 11 * 96);
}

// The pairs 0x7F7F7F / 0x7C7C7C and 0x0000FC / 0x0000FB pin the dark threshold from both sides.
TEST(PageLayout, darkColoursTakeWhiteText) {
    struct Case {
        Colour c;
        bool dark;
    } cases[] = {
        {0x000000, true}, {0x000080, true},  {0xC0C0C0, false}, {0x7F7F7F, false}, // 381 > 374
        {0x7C7C7C, true}, {0x0000FC, false}, {0x0000FB, true},  {0xFF0000, false},
    };
    // The colour is printed in hex so a failing case is easy to find in the table.
    for (const Case& k : cases) EXPECT_EQ(isDarkColour(k.c), k.dark) << std::hex << k.c;
}

// draw() puts the page origin on page 1 before it draws the header. Expected positions therefore
// carry an 11 × 96 offset, and every style must leave the cursor at 64.
struct Header : ::testing::Test {
    RecordingCanvas draw(int mode, Colour colour) {
        r.doc().settings.barMode = static_cast<std::uint8_t>(mode);
        r.doc().settings.barColour = colour;
        RecordingCanvas c(96, 96);
        PageLayout l;
        l.lineHeight = 16;
        computeLayoutMetrics(l, c, r.doc());
        initColumns(l, r.doc(), false);
        l.pageOriginY = pageOrigin(l, 1);
        drawPageHeader(c, r.context(), l, "Otsikko");
        EXPECT_EQ(l.cursorY, 64);
        return c;
    }
    // Keeps only the recorded calls of one kind, in drawing order.
    static std::vector<Call> ops(const RecordingCanvas& c, Op op) {
        std::vector<Call> out;
        for (const Call& call : c.calls())
            if (call.op == op) out.push_back(call);
        return out;
    }
    ReportFixture r;
};

TEST_F(Header, theFourBarStyles) {
    // The expected baseline is page 1 plus the default top margin, 48 + 32. The bar's corners come
    // to 12 and 759 across. Its top is 28 above the baseline, which matches the default title
    // height of 27.
    const int y = 11 * 96 + 80;
    const Rect bar{384 - 1 - 384 + 19 - 6, y - 1 - 27, 384 - 28 + 384 + 19, y + 1};
    // The table covers each style: mode 0 has no bar, 1 a grey fill, 2 a black fill with white
    // text, and 3 two lines only. Mode 4 uses the chosen colour and switches to white text when
    // that colour is dark (128 counts as dark); with colour 0 it draws nothing.
    struct Case {
        int mode;
        Colour colour;
        int fills;
        Colour fill;
        int lines;
        Colour text;
    } cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0xC0C0C0, 0, 0},        {2, 0, 1, 0x000000, 0, 0xFFFFFF},
        {3, 0, 0, 0, 2, 0}, {4, 0xC0C0C0, 1, 0xC0C0C0, 0, 0}, {4, 128, 1, 128, 0, 0xFFFFFF},
        {4, 0, 0, 0, 0, 0}, // colour 0: no bar
    };
    for (const Case& k : cases) {
        RecordingCanvas c = draw(k.mode, k.colour);
        auto fills = ops(c, Op::Fill);
        ASSERT_EQ(static_cast<int>(fills.size()), k.fills) << k.mode;
        if (k.fills) {
            EXPECT_EQ(fills[0].rect, bar);
            EXPECT_EQ(fills[0].colour, k.fill);
            // The outline is only checked for the styles that fill.
            EXPECT_EQ(ops(c, Op::Frame).size(), 1u); // the thin black outline
        }
        auto lines = ops(c, Op::Line);
        ASSERT_EQ(static_cast<int>(lines.size()), k.lines) << k.mode;
        if (k.lines) {
            // A frame only: the rectangle one unit up, its bottom and top edges.
            EXPECT_EQ(lines[0].rect.top, bar.bottom - 1);
            EXPECT_EQ(lines[1].rect.top, bar.top - 1);
        }
        const Call title = textsNamed(c, "Otsikko").front();
        EXPECT_EQ(title.colour, k.text) << k.mode;
        // The title is centred on 384 whatever the bar style.
        EXPECT_EQ(title.rect.left, 384);
        EXPECT_EQ(title.rect.top, y);
    }
}

// With no top margin the title's baseline is a third of an inch down; a
// title font taller than that moves the title down onto the page.
TEST_F(Header, aTitleTallerThanTheTopMarginStaysOnThePage) {
    r.doc().settings.topMargin = 0;
    // With no top margin the expected baseline is max(32, font height): -27 stays at 32, while -40
    // and -64 move the title down to 40 and 64.
    for (int height : {-27, -40, -64}) {
        r.fonts[FontRole::Title].height = height;
        RecordingCanvas c = draw(0, 0);
        const Call title = textsNamed(c, "Otsikko").front();
        EXPECT_EQ(title.rect.top, 11 * 96 + std::max(32, -height)) << height;
    }
}

TEST_F(Header, theDateStampOnlyInPrintWithTheSettingOn) {
    r.doc().settings.printDates = 1;
    // Each call draws a fresh page-0 header for one device, so only the device and the printDates
    // setting decide whether a stamp appears.
    auto stamps = [&](ReportDevice d) {
        RecordingCanvas c(96, 96);
        PageLayout l;
        computeLayoutMetrics(l, c, r.doc());
        initColumns(l, r.doc(), false);
        drawPageHeader(c, r.context(d), l, "T");
        return textsNamed(c, "Tulostettu 11 Dec 2026");
    };
    EXPECT_TRUE(stamps(ReportDevice::Screen).empty());
    // A 96-dpi PDF is printing too.
    ASSERT_EQ(stamps(ReportDevice::Pdf).size(), 1u);
    // The preview stamp ends a quarter inch short of the 8-inch page width.
    EXPECT_EQ(stamps(ReportDevice::Preview).front().rect.left, 8 * 96 - 24);
    EXPECT_EQ(stamps(ReportDevice::Printer).front().font.height, -9);
    r.doc().settings.printDates = 0;
    EXPECT_TRUE(stamps(ReportDevice::Printer).empty());
    // A six-digit year-month-day text becomes a day, month name and four-digit year, with a
    // leading space.
    EXPECT_EQ(stampDateText("190305"), " 05 Mar 2019");
}

} // namespace
} // namespace orvek
