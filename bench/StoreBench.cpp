// Start-up of the document on generated data folders, the table sorts and
// the week date texts over the whole window.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchData.h"

namespace orvek {
namespace {

using bench::demoFolder;
using bench::kClock;
using bench::Loaded;

// Times a document's construction and start-up on the folder of the argument's scale; the folder
// is fetched before the loop, so its first writing is not timed.
void startUp(benchmark::State& state) {
    const auto& dir = demoFolder(static_cast<int>(state.range(0)));
    LocalFileSystem fs;
    CliHost host;
    std::size_t brothers = 0;
    for (auto _ : state) {
        COvDoc doc(fs, kClock, host, dir);
        doc.startUp();
        // Each round overwrites this, so the counter reports the last round's brother count.
        brothers = doc.brothers.size();
        benchmark::DoNotOptimize(doc.weeks.data());
    }
    state.counters["brothers"] = static_cast<double>(brothers);
}
BENCHMARK(startUp)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void sortBrothers(benchmark::State& state) {
    Loaded l(10);
    auto original = l.doc->brothers;
    for (auto _ : state) {
        // With the timer paused, each round restores the loaded rows and reverses them, so every
        // timed sort starts from the same reversed order, not from rows a previous round already
        // sorted.
        state.PauseTiming();
        l.doc->brothers = original;
        std::reverse(l.doc->brothers.begin(), l.doc->brothers.end());
        state.ResumeTiming();
        l.doc->sortBrothers();
    }
    state.counters["rows"] = static_cast<double>(original.size());
}
BENCHMARK(sortBrothers)->Unit(benchmark::kMicrosecond);

// Times the congregations' sort the same way as the brothers' above.
void sortCongregations(benchmark::State& state) {
    Loaded l(10);
    auto original = l.doc->congregations;
    for (auto _ : state) {
        state.PauseTiming();
        l.doc->congregations = original;
        std::reverse(l.doc->congregations.begin(), l.doc->congregations.end());
        state.ResumeTiming();
        l.doc->sortCongregations();
    }
    state.counters["rows"] = static_cast<double>(original.size());
}
BENCHMARK(sortCongregations)->Unit(benchmark::kMicrosecond);

void weekDateTextOverTheWindow(benchmark::State& state) {
    Loaded l(1);
    for (auto _ : state) {
        std::size_t chars = 0;
        for (int x = l.doc->baseWeek; x < l.doc->baseWeek + COvDoc::kWindowWeeks; ++x)
            chars += l.doc->weekDateText(x + 1, 26).size();
        // Keeps the summed lengths alive so the text building is not optimised away.
        benchmark::DoNotOptimize(chars);
    }
    state.counters["weeks"] = COvDoc::kWindowWeeks;
}
BENCHMARK(weekDateTextOverTheWindow)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvek

// Supplies main, which runs every benchmark registered above with the library's command-line
// options.
BENCHMARK_MAIN();
