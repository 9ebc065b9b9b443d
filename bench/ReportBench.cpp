// Laying out the list reports on a recording canvas at the printer's 600 dpi
// on the demo folder of scale 10: the drawing of every page and the dry run
// that counts them.

#include <benchmark/benchmark.h>

#include "DemoFolder.h"
#include "platform/RecordingCanvas.h"
#include "reports/ReportKinds.h"
#include "reports/ReportView.h"

namespace orvek {
namespace {

void layOut(benchmark::State& state, ReportType type) {
    Loaded l(10);
    COvView view(*l.doc);
    loadFontRoles(*l.doc, view.fonts, false);
    const ReportKind* kind = reportKind(type);
    const ReportContext ctx = view.context(ReportDevice::Printer);
    int pages = 0;
    std::size_t calls = 0;
    for (auto _ : state) {
        RecordingCanvas canvas(600, 600);
        pages = kind->pageCount(ctx, canvas, view.params);
        kind->draw(canvas, ctx, view.params, -1);
        calls = canvas.calls().size();
    }
    state.counters["pages"] = pages;
    state.counters["calls"] = static_cast<double>(calls);
}

void speakerTalks(benchmark::State& s) { layOut(s, ReportType::SpeakerTalks); }
void talkSpeakers(benchmark::State& s) { layOut(s, ReportType::TalkSpeakers); }
void localSpeakers(benchmark::State& s) { layOut(s, ReportType::LocalSpeakers); }
void coordinators(benchmark::State& s) { layOut(s, ReportType::Coordinators); }
BENCHMARK(speakerTalks)->Unit(benchmark::kMillisecond);
BENCHMARK(talkSpeakers)->Unit(benchmark::kMillisecond);
BENCHMARK(localSpeakers)->Unit(benchmark::kMillisecond);
BENCHMARK(coordinators)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvek
