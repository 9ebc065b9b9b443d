// Filling the speaker picker, the talk picker and the history views on the
// demo folder of scale 10, and the week queries they rely on.

#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "schedule/SpeakerHistory.h"
#include "schedule/SpeakerPicker.h"
#include "schedule/TalkHistory.h"
#include "schedule/TalkPicker.h"

namespace orvek {
namespace {

using bench::Loaded;

// Opens a dialog model as the host does before showing it (its fill runs in onInit).
void open(Dialog& d, Host& host) {
    d.attach(host);
    d.init();
}

void speakerPickerFill(benchmark::State& state) {
    Loaded l(10);
    SpeakerPickerOptions o;
    o.weekIndex = l.doc->currentWeek + 2;
    int rows = 0;
    for (auto _ : state) {
        CSpeakerPicker picker(*l.doc, o);
        open(picker, l.host);
        rows = picker.control(1096).count();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(speakerPickerFill)->Unit(benchmark::kMicrosecond);

void talkPickerFillTwoYears(benchmark::State& state) {
    Loaded l(10);
    TalkPickerOptions o;
    o.weekIndex = l.doc->currentWeek + 2;
    o.timeFilter = 5; // "Ei viimeisinä 2 Vuotena"
    o.set = l.doc->wishList.wanted;
    int rows = 0;
    for (auto _ : state) {
        CTalkPicker picker(*l.doc, o);
        open(picker, l.host);
        rows = picker.control(1020).count();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(talkPickerFillTwoYears)->Unit(benchmark::kMicrosecond);

void talkHistoryFill(benchmark::State& state) {
    Loaded l(10);
    int rows = 0;
    for (auto _ : state) {
        CTalkHistory view(*l.doc);
        open(view, l.host);
        rows = view.control(1103).count();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(talkHistoryFill)->Unit(benchmark::kMicrosecond);

void speakerHistoryFill(benchmark::State& state) {
    Loaded l(10);
    // The brother with the most talks here, so that the talk list is longest.
    int row = 0, most = -1;
    for (std::size_t r = 0; r < l.doc->brothers.size(); ++r) {
        int n = l.doc->countTalksHere(l.doc->brothers[r].brotherNumber, 0);
        if (n > most) {
            most = n;
            row = static_cast<int>(r);
        }
    }
    int rows = 0;
    for (auto _ : state) {
        CSpeakerHistory view(*l.doc, row);
        open(view, l.host);
        rows = view.control(1104).count();
    }
    state.counters["brothers"] = rows;
    state.counters["talks"] = most;
}
BENCHMARK(speakerHistoryFill)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvek
