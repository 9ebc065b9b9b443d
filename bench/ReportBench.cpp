// The schedule report of 52 weeks on a demo folder ten times larger than a
// big real one: laid out on a recording canvas, written as a PDF, and the
// same weeks as ptsched.txt.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "BenchData.h"
#include "exchange/ScheduleExport.h"
#include "platform/RecordingCanvas.h"
#include "platform/qt/QtReportPrinter.h"
#include "reports/ReportView.h"
#include "reports/ScheduleReport.h"

namespace orvek {
namespace {

constexpr int kWeeks = 52;

// The view of a 52-week schedule from the current week.
struct ScheduleFixture {
    bench::Loaded loaded{10};
    COvView view{*loaded.doc};
    ScheduleFixture() {
        view.params = {loaded.doc->currentWeek - 1, kWeeks};
        view.showReport(ReportType::Schedule);
    }
};

void scheduleLayout(benchmark::State& state) {
    ScheduleFixture f;
    const ReportContext ctx = f.view.context(ReportDevice::Printer);
    int pages = 0;
    std::size_t texts = 0;
    for (auto _ : state) {
        RecordingCanvas canvas(600, 600);
        pages = drawScheduleReport(canvas, ctx, {f.view.params.firstWeek, kWeeks});
        texts = canvas.calls().size();
        benchmark::DoNotOptimize(canvas.calls().data());
    }
    state.counters["pages"] = pages;
    state.counters["calls"] = static_cast<double>(texts);
}
BENCHMARK(scheduleLayout)->Unit(benchmark::kMillisecond);

void schedulePdf(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "orvek_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives for the run
    }
    ScheduleFixture f;
    const auto file = std::filesystem::temp_directory_path() / "orvek-bench-schedule.pdf";
    std::string error;
    for (auto _ : state)
        if (!writeReportPdf(f.view, file, error)) state.SkipWithError(error.c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(schedulePdf)->Unit(benchmark::kMillisecond);

void ptschedBytes(benchmark::State& state) {
    bench::Loaded loaded(10);
    COvDoc& doc = *loaded.doc;
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = scheduleExportBytes(doc, doc.currentWeek - 1, kWeeks);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(ptschedBytes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvek
