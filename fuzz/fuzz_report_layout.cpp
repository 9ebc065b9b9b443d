// A report laid out on a data folder of arbitrary files, as the program
// draws it: the page count of a dry run, the whole drawing and one page
// alone. No text may stand outside its page, the drawing must have the pages
// the count said and the count must stay within what the data can fill (a
// page plan that does not end is a fault, not a long report).
//
// Input: a byte choosing the report kind (every kind of the report table;
// one a run, as fourteen layouts a run would slow the target twentyfold), a
// byte the device, its resolution and whether a map is drawn; then the data
// folder of FuzzFolder.h. The folder's bytes once more give the numbers the
// kind's command asks for (the week range, the congregation, circuit or
// brother, the visit of a reminder or letter), the map's size and the page
// drawn alone.

#include <algorithm>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "exchange/WeekRangeDlg.h"
#include "platform/RecordingCanvas.h"
#include "reports/Letters.h"
#include "reports/ReportFonts.h"
#include "reports/ReportKinds.h"
#include "store/Document.h"

namespace {

using namespace orvek;
using orvek::fuzz::require;
using Call = RecordingCanvas::Call;

// The last week index of the years 2000..2099 a date can name.
constexpr int kLastWeek = 52 * 100;

// A map picture of a size from the input: reports draw it stretched into
// their own rectangle.
class FuzzPicture : public Picture {
public:
    FuzzPicture(int w, int h) : size_{w, h} {}
    Size size() const override { return size_; }

private:
    Size size_;
};

// The value a choice byte picks from a table's numbers (0: none).
template <class Rows, class NumberOf> int pick(const Rows& rows, std::uint8_t choice, NumberOf numberOf) {
    if (choice == 0 || rows.empty()) return 0;
    return numberOf(rows[(choice - 1u) % rows.size()]);
}

// The first week from `from` on (through the years a date can name) for
// which `has` holds, or -1.
template <class Has> int firstWeekWith(int from, Has has) {
    for (int w = from; w < kLastWeek; ++w)
        if (has(w)) return w;
    for (int w = 0; w < from; ++w)
        if (has(w)) return w;
    return -1;
}

// The parameters the kind's command would ask for, chosen by the input;
// false when the program would not offer the kind with any (no visit to
// remind of, no own congregation, ...).
bool chooseParams(const ReportKind& kind, const COvDoc& doc, fuzz::FuzzInput& in, ReportParams& p) {
    if (kind.available && !kind.available(doc)) return false;
    if (kind.weekRange) {
        p.weekCount = 1 + in.byte() % CWeekRangeDlg::maxCount(*kind.weekRange);
        p.firstWeek = in.u16() % kLastWeek;
    }
    const int own = doc.settings.ownCongregationNumber;
    auto congregationNumber = [](const CongregationSummary& c) { return static_cast<int>(c.congregationNumber); };
    switch (kind.type) {
    case ReportType::SpeakerTalks:
        p.congregation = pick(doc.congregations, in.byte(), congregationNumber);
        p.circuit = pick(doc.circuits, in.byte(), [](const CircuitRecord& c) { return int{c.circuitNumber}; });
        return true;
    case ReportType::ExchangeList: {
        if (!own) return false;
        std::vector<CongregationSummary> others;
        for (const auto& c : doc.congregations)
            if (c.congregationNumber != own) others.push_back(c);
        p.congregation = pick(others, static_cast<std::uint8_t>(in.byte() | 1), congregationNumber);
        return p.congregation != 0;
    }
    case ReportType::LocalArrangements:
        if (!own) return false;
        p.brother = pick(doc.localBrothers, static_cast<std::uint8_t>(in.byte() | 1),
                         [](const LocalBrotherEntry& e) { return int{e.brotherNumber}; });
        return p.brother != 0;
    case ReportType::SpeakerReminder: {
        const int slot = in.byte() % WeekRecord::kOutSlots;
        p.firstWeek = firstWeekWith(in.u16() % kLastWeek, [&](int w) { return hasOutgoingVisit(doc, w, slot); });
        p.slot = slot;
        return p.firstWeek >= 0;
    }
    case ReportType::SpeakerLetter:
        p.firstWeek = firstWeekWith(in.u16() % kLastWeek, [&](int w) { return hasIncomingVisit(doc, w); });
        return p.firstWeek >= 0;
    default:
        return true;
    }
}

// The top and bottom of a text: its anchor moved by the vertical alignment,
// its height the font's (measured as the recording canvas measures).
std::pair<int, int> textSpan(const Call& c) {
    if (c.op == RecordingCanvas::Op::TextInRect) return {c.rect.top, c.rect.bottom};
    RecordingCanvas measure;
    measure.setFont(c.font);
    const TextMetrics m = measure.textMetrics();
    const int y = c.rect.top;
    if ((c.align & textalign::baseline) == textalign::baseline) return {y - m.ascent, y + m.descent};
    if (c.align & textalign::bottom) return {y - m.height, y};
    return {y, y + m.height};
}

// Every text of a drawing lies within one page: within pages `first` ..
// `last` of the tall drawing, each 11 inches tall, and its anchor within the
// paper's width: the 8-inch page and the half inch beyond it that the view
// shows too (the talk numbers near the right edge reach into it). A long
// name may run on past the edge, as on paper.
void checkTexts(const RecordingCanvas& c, int first, int last) {
    const int pageHeight = 11 * c.dpiY();
    const int pageWidth = kPageWidthTenths * c.dpiX() / 10 + c.dpiX() / 2;
    for (const Call& call : c.calls()) {
        if ((call.op != RecordingCanvas::Op::Text && call.op != RecordingCanvas::Op::TextInRect) || call.text.empty())
            continue;
        const auto [top, bottom] = textSpan(call);
        // The page of a text is where its top stands: the anchor of a text
        // aligned by its bottom may lie on the next page's first line.
        const int page = top >= 0 ? top / pageHeight : -1;
        if (page < first || page > last || top < page * pageHeight || bottom > (page + 1) * pageHeight ||
            call.rect.left < 0 || call.rect.left > pageWidth)
            std::fprintf(stderr, "text \"%s\" at x %d y %d (%d..%d), page %d of %d..%d, %d dpi\n", call.text.c_str(),
                         call.rect.left, call.rect.top, top, bottom, page, first, last, c.dpiY());
        require(page >= first && page <= last, "a text stands on a page the drawing has");
        require(top >= page * pageHeight && bottom <= (page + 1) * pageHeight, "a text stands within its page's height");
        require(call.rect.left >= 0 && call.rect.left <= pageWidth, "a text starts within the page's width");
    }
}

// The most pages a report of the document can fill: one per week of the
// range, row of a table or week of the window, and a few of its own.
int mostPages(const COvDoc& doc, const ReportParams& p) {
    return 4 + p.weekCount + static_cast<int>(doc.brothers.size() + doc.congregations.size() + doc.talks.size() +
                                              doc.topics.size()) +
           COvDoc::kWindowWeeks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzFolder folder;
    fuzz::FuzzInput in(data, size);
    const auto kinds = reportKinds();
    const ReportKind& kind = kinds[in.byte() % kinds.size()];
    const std::uint8_t how = in.byte();
    const std::size_t choicesAt = size - in.remaining();
    folder.fill(in);
    COvDoc& doc = folder.doc;
    require(doc.startUp() && doc.tablesReady(), "start-up succeeds");

    fuzz::FuzzInput choices(data + choicesAt, size - choicesAt);
    const auto device = static_cast<ReportDevice>(how % 4);
    const int dpi = device == ReportDevice::Screen ? 96 : (how & 4) ? 600 : 300;
    ReportParams params;
    if (how & 8) params.map = std::make_shared<FuzzPicture>(choices.u16(), choices.u16());
    if (!chooseParams(kind, doc, choices, params)) {
        folder.finish();
        return 0;
    }
    ReportFonts fonts;
    loadFontRoles(doc, fonts, false);
    const ReportContext ctx{doc, fonts, device, 96, 96, {}};

    // A canvas per resolution, kept from run to run with the room its calls took.
    static RecordingCanvas canvases[] = {RecordingCanvas(96, 96), RecordingCanvas(300, 300), RecordingCanvas(600, 600)};
    RecordingCanvas& canvas = canvases[dpi == 96 ? 0 : dpi == 300 ? 1 : 2];

    canvas.clear();
    const int pages = kind.pageCount(ctx, canvas, params);
    require(pages >= 1 && pages <= mostPages(doc, params), "the page count is within what the data fills");

    require(kind.draw(canvas, ctx, params, -1) == pages, "the drawing has the pages its count said");
    checkTexts(canvas, 0, pages - 1);

    // One page drawn alone draws that page only.
    const int page = choices.u16() % pages;
    canvas.clear();
    require(kind.draw(canvas, ctx, params, page) == pages, "a page drawn alone knows the page count");
    checkTexts(canvas, page, page);
    canvas.clear();
    folder.finish();
    return 0;
}
