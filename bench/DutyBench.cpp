// The rotation of the duty pages, the outgoing page's rebuild and the week
// status of the summary on the demo folder of scale 10.

#include <benchmark/benchmark.h>

#include "DemoFolder.h"
#include "platform/RecordingCanvas.h"
#include "platform/TestHost.h"
#include "schedule/Duties.h"
#include "schedule/DutyPages.h"
#include "schedule/OutgoingPage.h"
#include "schedule/ScheduleSheet.h"
#include "schedule/SummaryPage.h"
#include "schedule/WeekStatus.h"

namespace orvek {
namespace {

// The automatic choice on the last of the 26 listed weeks with all of them
// empty: 26 proposals, each seeing the ones before it.
void autoFillOf26Weeks(benchmark::State& state) {
    Loaded l(10);
    COvDoc& doc = *l.doc;
    const Duty duty = static_cast<Duty>(state.range(0));
    const int first = doc.firstShownWeek - 1;
    for (int x = first; x < first + 26; ++x) {
        WeekRecord r = doc.weekRecord(x);
        setDutyHolder(r, duty, 0);
        r.flags = 0;
        doc.putWeek(r, x);
    }
    const auto empty = doc.weeks;
    std::size_t filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.weeks = empty;
        state.ResumeTiming();
        filled = autoFill(doc, duty, first + 25).size();
        benchmark::DoNotOptimize(doc.weeks.data());
    }
    state.counters["filled"] = static_cast<double>(filled);
    state.counters["candidates"] = static_cast<double>(dutyCandidates(doc, duty, first).size());
}
BENCHMARK(autoFillOf26Weeks)
    ->Arg(static_cast<int>(Duty::chairman))
    ->Arg(static_cast<int>(Duty::reader))
    ->Arg(static_cast<int>(Duty::hospitality))
    ->Unit(benchmark::kMicrosecond);

void weekStatusOf104Weeks(benchmark::State& state) {
    Loaded l(10);
    const COvDoc& doc = *l.doc;
    for (auto _ : state) {
        int sum = 0;
        for (int x = doc.currentWeek - 1; x < doc.currentWeek + 103; ++x) sum += weekStatus(doc, x);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["unavailable"] = static_cast<double>(doc.unavailability.size());
}
BENCHMARK(weekStatusOf104Weeks)->Unit(benchmark::kMicrosecond);

// A sheet on the demo folder of scale 10, opened on one of its pages.
struct Sheet {
    LocalFileSystem fs;
    CliHost messages;
    COvDoc doc{fs, kClock, messages, demoFolder(10)};
    TestHost host;
    std::unique_ptr<CTabSchedule> sheet;
    explicit Sheet(SheetPage page) {
        doc.startUp();
        sheet = std::make_unique<CTabSchedule>(doc, CTabSchedule::pageIndex(page, doc.settings));
        host.open(*sheet);
    }
    template <class P> P& page(SheetPage kind) { return *sheet->pageAs<P>(sheet->positionOf(kind)); }
};

// A duty page's rebuild of its 26 rows (after every change of a week).
void dutyPageRebuild(benchmark::State& state) {
    const SheetPage kind = static_cast<SheetPage>(state.range(0));
    Sheet s(kind);
    CDutyPage& page = s.page<CDutyPage>(kind);
    for (auto _ : state) {
        page.refreshFromSheet();
        benchmark::DoNotOptimize(page.control(1039).count());
    }
}
BENCHMARK(dutyPageRebuild)
    ->Arg(static_cast<int>(SheetPage::chairmen))
    ->Arg(static_cast<int>(SheetPage::hospitality))
    ->Arg(static_cast<int>(SheetPage::readers))
    ->Unit(benchmark::kMicrosecond);

// The outgoing speakers page's rebuild of its 26 rows and the selected
// week's slot list.
void outgoingPageRebuild(benchmark::State& state) {
    Sheet s(SheetPage::outgoing);
    CSched& page = s.page<CSched>(SheetPage::outgoing);
    // On the first week with speakers, so that its slots are listed too.
    for (int r = 0; r < kWeekRows; ++r)
        if (s.doc.weekRecord(s.doc.firstShownWeek - 1 + r).outSpeaker[0] != 0) {
            page.showWeekRow(r);
            break;
        }
    for (auto _ : state) {
        page.refreshFromSheet();
        benchmark::DoNotOptimize(page.control(1075).count());
    }
    state.counters["slots"] = page.control(1028).count();
}
BENCHMARK(outgoingPageRebuild)->Unit(benchmark::kMicrosecond);

// The summary grid of 20 weeks drawn on a recording canvas, in the local
// view (0) and the duty view (1).
void summaryGridDrawing(benchmark::State& state) {
    Sheet s(SheetPage::summary);
    CTDlg& page = s.page<CTDlg>(SheetPage::summary);
    if (state.range(0) == 1) page.press(1058);
    RecordingCanvas canvas;
    std::size_t calls = 0;
    for (auto _ : state) {
        canvas.clear();
        page.paint(1055, canvas, {0, 0, 660, 420});
        calls = canvas.calls().size();
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(summaryGridDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvek
