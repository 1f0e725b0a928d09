#include <benchmark/benchmark.h>

#include "tests/support/SampleList.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

constexpr int kShortList = 200;
constexpr int kLongList = 2000;
constexpr double kScrollStep = 7;
constexpr double kScrollRange = 10'000;

void listBuild(benchmark::State& state) {
    test::TestEngine engine;
    for (auto _ : state) {
        ListView& list = test::addSampleList(engine.scene(), static_cast<int>(state.range()));
        engine.frames();
        state.PauseTiming();
        list.remove();
        engine.frames();
        state.ResumeTiming();
    }
}
BENCHMARK(listBuild)->Arg(kShortList)->Arg(kLongList)->Unit(benchmark::kMillisecond);

/// A frame up to the finished draw list.
void listScrollingFrame(benchmark::State& state) {
    test::TestEngine engine;
    ListView& list = test::addSampleList(engine.scene(), static_cast<int>(state.range()));
    double offset = 0;
    for (auto _ : state) {
        offset = std::fmod(offset + kScrollStep, kScrollRange);
        list.scrollTo({0, offset});
        engine.frames();
        engine.engine.render();
    }
    state.counters["drawCalls"] = static_cast<double>(engine.engine.render().batches().size());
}
BENCHMARK(listScrollingFrame)->Arg(kShortList)->Arg(kLongList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
