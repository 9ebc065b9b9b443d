// The rotation of the duty pages and the week status of the summary on the
// demo folder of scale 10.

#include <benchmark/benchmark.h>

#include "DemoFolder.h"
#include "schedule/Duties.h"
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

} // namespace
} // namespace orvek
