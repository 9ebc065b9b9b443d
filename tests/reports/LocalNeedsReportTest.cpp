// The local-needs print on a recording canvas at the printer's 600 dpi: the
// header, who is listed with what and in which order, the page plan of 38
// rows, pages that break by the page body when the text font is large, a
// long title shortened before the priority column, and the direct print's
// sheets.

#include <gtest/gtest.h>

#include "reports/LocalNeedsReport.h"
#include "reports/ReportFixture.h"
#include "reports/ReportKinds.h"
#include "store/Document.h"

namespace orvek {
namespace {

using test::ReportFixture;
using test::textsNamed;
using Call = RecordingCanvas::Call;

constexpr int kDpi = 600;
constexpr int kPage = 11 * kDpi;

struct LocalNeedsReport : ::testing::Test {
    LocalNeedsReport() {
        r.setTalk(3, "Kolmas puhe", "3");
        r.setTalk(34, "Toivo tulevaisuudesta", "34");
        WishList& wl = r.doc().wishList;
        for (int t : {34, 3, 12, 215}) wl.wanted.set(t);
        wl.priorityOne.set(3);
        wl.priorityThree.set(34);
        WeekRecord w;
        w.inSpeaker = static_cast<std::uint16_t>(r.speaker);
        w.inTalk = 12;
        r.put(2, w);
    }
    // Draws the report kind as the view and the printer do; the page count
    // of the dry run must be the count drawn.
    int draw(RecordingCanvas& c, int onlyPage = -1) {
        const ReportKind* kind = reportKind(ReportType::LocalNeeds);
        const ReportContext ctx = r.context(ReportDevice::Printer);
        const int pages = kind->draw(c, ctx, {}, onlyPage);
        EXPECT_EQ(kind->pageCount(ctx, c, {}), pages);
        return pages;
    }
    // The geometry as written for the print: top and left margins, and the
    // line height from the text font (scaled from the screen's 96 dpi).
    int top() const { return kDpi * r.f.doc->settings.topMargin / 100; }
    int left() const { return kDpi * r.f.doc->settings.leftMargin / 100; }
    // The text font on the printer.
    FontSpec textFont() const {
        const RecordingCanvas probe(kDpi, kDpi);
        return r.context(ReportDevice::Printer).font(FontRole::Text, probe);
    }
    FontSpec smallFont() const {
        const RecordingCanvas probe(kDpi, kDpi);
        return r.context(ReportDevice::Printer).font(listFont(), probe);
    }
    int line() const {
        const int e = std::max(kDpi / 6, std::abs(textFont().height));
        return e + e / 10;
    }
    // The talk numbers drawn (the texts at the left margin in the text font), with their y.
    std::vector<std::pair<std::string, int>> numbers(const RecordingCanvas& c) const {
        std::vector<std::pair<std::string, int>> out;
        for (const Call& call : c.textCalls())
            if (call.rect.left == left() && call.font == textFont()) out.emplace_back(call.text, call.rect.top);
        return out;
    }
    ReportFixture r;
};

TEST_F(LocalNeedsReport, listsTheWantedTalksInNumberOrderWithTitlePriorityAndWeek) {
    RecordingCanvas c(kDpi, kDpi);
    ASSERT_EQ(draw(c), 1);
    const int L = line();
    // The header: the caption at the margins, the headings on line 2.
    const auto title = textsNamed(c, "Esitelmät joita tarvitsemme");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].rect.left, left());
    EXPECT_EQ(title[0].rect.top, top());
    EXPECT_EQ(title[0].font.weight, 700);
    for (const auto& [text, x] :
         std::vector<std::pair<std::string, int>>{{"Esitelmä", left()},
                                                  {"Prioriteetti", left() + 5 * kDpi + kDpi / 4},
                                                  {"pidetty:", left() + 6 * kDpi + kDpi / 2}}) {
        const auto h = textsNamed(c, text);
        ASSERT_EQ(h.size(), 1u) << text;
        EXPECT_EQ(h[0].rect.left, x) << text;
        EXPECT_EQ(h[0].rect.top, top() + 2 * L) << text;
        EXPECT_TRUE(h[0].font.italic) << text; // the legend font
    }
    // The rows from line 3: talk 215 is not printed.
    using Row = std::pair<std::string, int>;
    EXPECT_EQ(numbers(c), (std::vector<Row>{{"3", top() + 3 * L}, {"12", top() + 4 * L}, {"34", top() + 5 * L}}));
    const int small = kDpi / 40;
    const auto at = [&](const std::string& text) {
        const auto calls = textsNamed(c, text);
        EXPECT_EQ(calls.size(), 1u) << text;
        return calls.empty() ? Point{} : Point{calls[0].rect.left, calls[0].rect.top};
    };
    EXPECT_EQ(at("Kolmas puhe"), (Point{left() + kDpi / 3, top() + 3 * L + small}));
    EXPECT_EQ(at("Tärkeä"), (Point{left() + 5 * kDpi + kDpi / 4, top() + 3 * L + small}));
    EXPECT_EQ(at("Jumala on rakkaus"), (Point{left() + kDpi / 3, top() + 4 * L + small}));
    EXPECT_EQ(at("Kohtalainen"), (Point{left() + 5 * kDpi + kDpi / 4, top() + 4 * L + small}));
    EXPECT_EQ(at(r.doc().weekDateText(r.week(2) + 1, 26)),
              (Point{left() + 6 * kDpi + kDpi / 2 - kDpi / 10, top() + 4 * L + small}));
    EXPECT_EQ(at("Alhainen"), (Point{left() + 5 * kDpi + kDpi / 4, top() + 5 * L + small}));
    EXPECT_EQ(textsNamed(c, "    -").size(), 2u); // talks 3 and 34 were never planned
    EXPECT_EQ(textsNamed(c, "Kolmas puhe")[0].font, smallFont());
}

// 45 talks: 38 on the first page (lines 3..40) and 7 on the second, each
// page with its header, page 2 eleven inches below page 1.
TEST_F(LocalNeedsReport, fortyFiveTalksMakeTwoPagesOf38And7) {
    WishList& wl = r.doc().wishList;
    wl = {};
    for (int t = 1; t <= 45; ++t) wl.wanted.set(t);
    RecordingCanvas c(kDpi, kDpi);
    ASSERT_EQ(draw(c), 2);
    const auto rows = numbers(c);
    ASSERT_EQ(rows.size(), 45u);
    EXPECT_EQ(rows[37], (std::pair<std::string, int>{"38", top() + 40 * line()}));
    EXPECT_EQ(rows[38], (std::pair<std::string, int>{"39", kPage + top() + 3 * line()}));
    const auto titles = textsNamed(c, "Esitelmät joita tarvitsemme");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1].rect.top, kPage + top());
    // One page alone draws only its rows.
    RecordingCanvas second(kDpi, kDpi);
    draw(second, 1);
    EXPECT_EQ(numbers(second).size(), 7u);
    EXPECT_EQ(textsNamed(second, "Esitelmät joita tarvitsemme").size(), 1u);
}

// A large text font makes every line taller: the pages break where the
// next row would pass the body's end, 10 inches below the page origin, and
// the headings and rows move below a large title.
TEST_F(LocalNeedsReport, aLargeTextFontBreaksPagesByTheirHeight) {
    WishList& wl = r.doc().wishList;
    wl = {};
    for (int t = 1; t <= 45; ++t) wl.wanted.set(t);
    struct Case {
        int text, title;
    };
    for (const Case& k : {Case{-48, -27}, Case{-30, -80}, Case{-16, -120}}) {
        r.fonts[FontRole::Text].height = k.text;
        r.fonts[FontRole::Title].height = k.title;
        RecordingCanvas c(kDpi, kDpi);
        const int pages = draw(c);
        const auto rows = numbers(c);
        ASSERT_EQ(rows.size(), 45u) << k.text;
        const int L = line();
        int perPage = 0;
        for (const auto& [text, y] : rows) {
            const int page = y / kPage;
            EXPECT_LE(y - page * kPage + L, 10 * kDpi) << text; // the row's line ends within the body
            if (page == 0) ++perPage;
        }
        EXPECT_EQ(pages, (45 + perPage - 1) / perPage) << k.text;
        EXPECT_GE(rows.back().second / kPage, pages - 1);
        // The rows stay below the headings, the headings below the title.
        const auto title = textsNamed(c, "Esitelmät joita tarvitsemme")[0];
        const auto heading = textsNamed(c, "Prioriteetti")[0];
        EXPECT_GE(heading.rect.top, title.rect.top + std::abs(title.font.height)) << k.title;
        EXPECT_GE(rows.front().second, heading.rect.top + std::abs(heading.font.height));
        // The first title clears a three-digit number and stands on the
        // number's baseline (a recording canvas's ascent is 4/5 of the height).
        const int textHeight = std::abs(textFont().height);
        const std::vector<Call> texts = c.textCalls();
        const auto first =
            std::find_if(texts.begin(), texts.end(), [&](const Call& call) { return call.font == smallFont(); });
        ASSERT_NE(first, texts.end());
        EXPECT_GE(first->rect.left, left() + 3 * textHeight / 2);
        EXPECT_NEAR(first->rect.top + std::abs(first->font.height) * 4 / 5, rows.front().second + textHeight * 4 / 5, 1)
            << k.text;
    }
}

TEST_F(LocalNeedsReport, aLongTitleEndsBeforeThePriorityColumn) {
    const std::string longTitle(91, 'x');
    r.setTalk(3, longTitle, "3");
    RecordingCanvas c(kDpi, kDpi);
    draw(c);
    const int titleX = left() + kDpi / 3, priorityX = left() + 5 * kDpi + kDpi / 4;
    for (const Call& call : c.textCalls()) {
        if (call.rect.left != titleX || call.rect.top != top() + 3 * line() + kDpi / 40) continue;
        EXPECT_NE(call.text, longTitle);
        EXPECT_EQ(call.text.substr(call.text.size() - 3), "\xE2\x80\xA6");
        EXPECT_EQ(call.text.substr(0, 10), longTitle.substr(0, 10));
        c.setFont(call.font);
        EXPECT_LE(titleX + c.textExtent(call.text).width, priorityX);
        return;
    }
    ADD_FAILURE() << "no title drawn for talk 3";
}

// The direct print: every page at the top of its own sheet.
TEST_F(LocalNeedsReport, theDirectPrintPutsEachPageAtTheTopOfItsSheet) {
    WishList wl;
    for (int t = 1; t <= 45; ++t) wl.wanted.set(t);
    ASSERT_TRUE(printLocalNeeds(r.f.host, r.doc(), r.fonts, 96, 96, wl, "Esitelmät joita tarvitsemme"));
    ASSERT_EQ(r.f.host.printed.size(), 1u);
    const auto& sheets = r.f.host.printed[0].pages;
    ASSERT_EQ(sheets.size(), 2u);
    for (const RecordingCanvas& sheet : sheets) {
        const auto title = textsNamed(sheet, "Esitelmät joita tarvitsemme");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].rect.top, top());
    }
    EXPECT_EQ(numbers(sheets[0]).size(), 38u);
    EXPECT_EQ(numbers(sheets[1]).front(), (std::pair<std::string, int>{"39", top() + 3 * line()}));
    r.f.host.hasPrinter = false;
    EXPECT_FALSE(printLocalNeeds(r.f.host, r.doc(), r.fonts, 96, 96, wl, "x"));
    EXPECT_EQ(r.f.host.printed.size(), 1u);
    EXPECT_EQ(r.f.host.lastMessage(),
              "Tulostinta ei ole käytettävissä.  Varmista, että tulostin on asennettuna ja yritä uudelleen.");
}

} // namespace
} // namespace orvek
