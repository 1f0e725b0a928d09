/*
 * Times 3000 armatures that play one animation, first as a running scene and then as objects being
 * made. Both benchmarks fill their layer through one helper, so the figures describe the same
 * grid.
 */
#include <benchmark/benchmark.h>

#include "platform/armature/Armature.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

constexpr int kArmatures = 3000;
constexpr int kColumns = 50;
constexpr Vec2 kSpacing{12, 15};

// Fills rows of 50 from the left: index 51 is row 1, column 1, at (12, 15), and the last one
// stands at (588, 885).
void addLoopingArmatures(Node& layer) {
    const std::string stem = effectStem("anniu-texiao");
    for (int index = 0; index < kArmatures; ++index) {
        auto& armature = layer.add<Armature>(stem);
        const int row = index / kColumns;
        armature.setPosition({kSpacing.x * (index % kColumns), kSpacing.y * row});
        armature.play("daiji-teshu");
    }
}

/// A frame up to the finished draw list, drawn even where the game would see that nothing changed.
void armatureFrame(benchmark::State& state, Vec2 position) {
    test::TestEngine engine;
    Node& layer = engine.scene().add();
    layer.setPosition(position);
    addLoopingArmatures(layer);
    DrawList list;
    for (auto _ : state) {
        // Without this step every iteration would update at the same clock time.
        engine.clock.advance(Engine::kFrameSeconds);
        l_scheduler->update();
        l_director->render(list);
    }
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
}
BENCHMARK_CAPTURE(armatureFrame, onScreen, Vec2{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(armatureFrame, offScreen, Vec2{5000, 0})->Unit(benchmark::kMicrosecond);

void armatureCreation(benchmark::State& state) {
    test::TestEngine engine;
    for (auto _ : state) {
        // Declared inside the loop, so destroying the 3000 nodes is timed along with creating
        // them.
        Node layer;
        addLoopingArmatures(layer);
    }
}
BENCHMARK(armatureCreation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
