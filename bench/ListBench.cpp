#include <benchmark/benchmark.h>

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

constexpr Size kRowSize{608, 96};
constexpr double kScrollStep = 7;

/// One picture, three texts and a button.
void addRow(ListView& list, std::int64_t index) {
    Node& row = list.add();
    row.setSize(kRowSize);
    row.add<Image>("image/icon/shuijin.png").setPosition({56, 48});
    row.add<Text>(fmt::format("Crystal pack {}", index)).setPosition({220, 70});
    row.add<Text>("Adds crystal to your stock", 18).setPosition({240, 44});
    row.add<Text>(fmt::format("Owned: {}", index * 3), 18).setPosition({180, 20});
    auto& button = row.add<Button>("image/ui/button_primary.png", "Use");
    button.setSize({128, 56});
    button.setPosition({530, 48});
}

ListView& addList(Node& parent, std::int64_t rows) {
    auto& list = parent.add<ListView>();
    list.setSize(l_director->screenSize());
    for (std::int64_t index = 0; index < rows; ++index) {
        addRow(list, index);
    }
    l_director->layOutNow();
    return list;
}

void listBuild(benchmark::State& state) {
    test::TestEngine engine;
    for (auto _ : state) {
        ListView& list = addList(engine.scene(), state.range(0));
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
    ListView& list = addList(engine.scene(), state.range(0));
    const double range = list.innerSize().height - list.size().height;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        engine.frames();
        drawCalls = std::max(drawCalls, engine.engine.render().batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(listScrollFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
