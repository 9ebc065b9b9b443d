// The schedule sheet's local talks page: a rebuild of its 26 rows (as after
// every change of a week) on a demo folder ten times a big real one.

#include <benchmark/benchmark.h>

#include "DemoFolder.h"
#include "platform/TestHost.h"
#include "schedule/LocalTalksPage.h"
#include "schedule/ScheduleSheet.h"

namespace orvek {
namespace {

void localTalksPageRebuild(benchmark::State& state) {
    LocalFileSystem fs;
    CliHost messages;
    COvDoc doc(fs, kClock, messages, demoFolder(static_cast<int>(state.range(0))));
    doc.startUp();
    TestHost host;
    CTabSchedule sheet(doc, CTabSchedule::pageIndex(SheetPage::localTalks, doc.settings));
    host.open(sheet);
    CTabPage& page = *sheet.pageAs<CTabPage>(sheet.positionOf(SheetPage::localTalks));
    for (auto _ : state) {
        page.refreshFromSheet();
        benchmark::DoNotOptimize(page.control(1075).count());
    }
    state.counters["rows"] = page.control(1075).count();
}
BENCHMARK(localTalksPageRebuild)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvek
