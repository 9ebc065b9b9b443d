// The list reports (catalogues and arrangement lists) on the demo folder of
// scale 10: laid out on a recording canvas at the printer's 600 dpi (the
// dry run that counts the pages and the drawing of every page), and
// written as a PDF.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>

#include "DemoFolder.h"
#include "platform/RecordingCanvas.h"
#include "platform/qt/QtReportPrinter.h"
#include "reports/ReportKinds.h"
#include "reports/ReportView.h"

namespace orvek {
namespace {

// The view of one report kind with the parameters its command would ask for:
// a congregation met in the coming weeks, a local brother with assignments,
// twelve weeks of incoming speakers.
struct ListFixture {
    Loaded loaded{10};
    COvView view{*loaded.doc};
    explicit ListFixture(ReportType type) {
        COvDoc& doc = *loaded.doc;
        loadFontRoles(doc, view.fonts, false);
        const WeekRecord w = doc.weekRecord(doc.currentWeek);
        view.params.firstWeek = doc.currentWeek - 1;
        view.params.weekCount = 12;
        // The speaker list of every congregation, the exchange with this week's guest's.
        view.params.congregation = type == ReportType::SpeakerTalks ? 0 : w.inSpeakerCongregation;
        view.params.brother = w.chairman;
        // The reminder of the first outgoing visit from this week on.
        if (type == ReportType::SpeakerReminder)
            for (int k = doc.currentWeek - 1; view.params.slot < 0 && k < doc.currentWeek + 52; ++k)
                for (int s = 0; s < WeekRecord::kOutSlots && view.params.slot < 0; ++s)
                    if (doc.weekRecord(k).outSpeaker[s]) {
                        view.params.firstWeek = k;
                        view.params.slot = s;
                    }
        view.showReport(type);
    }
};

void layOut(benchmark::State& state, ReportType type) {
    ListFixture f(type);
    const ReportKind* kind = reportKind(type);
    const ReportContext ctx = f.view.context(ReportDevice::Printer);
    int pages = 0;
    std::size_t calls = 0;
    // One canvas for every round: its record keeps its room, so the rounds
    // time the report's layout rather than the growth of the test device.
    RecordingCanvas canvas(600, 600);
    for (auto _ : state) {
        canvas.clear();
        pages = kind->pageCount(ctx, canvas, f.view.params);
        kind->draw(canvas, ctx, f.view.params, -1);
        calls = canvas.calls().size();
        benchmark::DoNotOptimize(canvas.calls().data());
    }
    state.counters["pages"] = pages;
    state.counters["calls"] = static_cast<double>(calls);
}

void pdf(benchmark::State& state, ReportType type) {
    static int argc = 1;
    static char name[] = "orvek_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives for the run
    }
    ListFixture f(type);
    const auto file = std::filesystem::temp_directory_path() / "orvek-bench-list.pdf";
    std::string error;
    for (auto _ : state)
        if (!writeReportPdf(f.view, file, error)) state.SkipWithError(error.c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

#define ORVEK_LIST_BENCH(kind)                                                                                         \
    void kind##Layout(benchmark::State& s) { layOut(s, ReportType::kind); }                                            \
    void kind##Pdf(benchmark::State& s) { pdf(s, ReportType::kind); }                                                  \
    BENCHMARK(kind##Layout)->Unit(benchmark::kMillisecond);                                                            \
    BENCHMARK(kind##Pdf)->Unit(benchmark::kMillisecond);

ORVEK_LIST_BENCH(SpeakerTalks)
ORVEK_LIST_BENCH(TalkSpeakers)
ORVEK_LIST_BENCH(LocalSpeakers)
ORVEK_LIST_BENCH(Coordinators)
ORVEK_LIST_BENCH(ExchangeList)
ORVEK_LIST_BENCH(LocalArrangements)
ORVEK_LIST_BENCH(IncomingPhoneList)
ORVEK_LIST_BENCH(OutgoingList)
ORVEK_LIST_BENCH(ReaderSchedule)
ORVEK_LIST_BENCH(LocalTalksWorkbook)
ORVEK_LIST_BENCH(TalksByYear)
ORVEK_LIST_BENCH(SpeakerReminder)
ORVEK_LIST_BENCH(SpeakerLetter)
ORVEK_LIST_BENCH(LocalNeeds)

} // namespace
} // namespace orvek
