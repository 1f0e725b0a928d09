/*
 * Times the building of a sample list and, separately, the frames of one that scrolls, each at two
 * sizes.
 */
#include <benchmark/benchmark.h>

#include "platform/render/DrawList.h"
#include "tests/support/SampleList.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

constexpr double kScrollStep = 7;

void listBuild(benchmark::State& state) {
    test::TestEngine engine;
    for (auto _ : state) {
        ListView& list = test::addSampleList(engine.scene(), state.range(0));
        // Only adding the list is timed; its removal, off the clock, keeps lists from piling up
        // between passes.
        state.PauseTiming();
        list.remove();
        engine.frames();
        state.ResumeTiming();
    }
}
BENCHMARK(listBuild)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

/// A frame up to the finished draw list, while the list scrolls.
void listScrollFrame(benchmark::State& state) {
    test::TestEngine engine;
    ListView& list = test::addSampleList(engine.scene(), state.range(0));
    const double range = list.innerSize().height - list.size().height;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        // The offset wraps before it reaches the end: with a range of 100, 98 becomes 105 and so
        // 5. A range of 0 would give NaN.
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        engine.frames();
        drawCalls = std::max(drawCalls, engine.engine.render().batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(listScrollFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
