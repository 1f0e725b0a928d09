// The bag with hundreds of kinds of item on one tab.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/widget/TextHolder.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/bag/logic/BagLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr int kFirstItem = 600'001;

/// Kinds of miscellaneous item that the bag lists, and one of each in the bag, on the bag's third tab.
struct FullBag : test::TestClient {
    explicit FullBag(int kinds) {
        log::setLevel(log::Level::Error);
        std::string sheet =
            "id@Bag_Use@Can_Use@Item_Branch@Item_Desc@Item_Icon@Item_Name@Item_Quality@Item_Type";
        ReItemListMessage bag;
        for (int id = kFirstItem; id < kFirstItem + kinds; ++id) {
            sheet += fmt::format("#{}@1@1@1@Worth keeping.@chest_1@Crate {}@{}@3", id, id, id % 7 + 1);
            bag.itemList.push_back({id, 1});
        }
        addFile("config/Item_Item_Use.txt", sheet);
        server.push(GC_RE_ITEM_LIST, bag);
        l_command->createModule(modules::Bag, 3);
    }

    static std::size_t rows() {
        return l_command->getLogic<BagLogic>(modules::Bag)->view->listView_bag->itemCount();
    }
    std::size_t drawCalls() { return engine.render().batches().size(); }

    /// Whether a row shows the count `count`, as the changed item's does; the others hold one each.
    static bool showsCount(const Node& node, int count) {
        const auto* text = dynamic_cast<const TextHolder*>(&node);
        if (node.visible() && text && text->text() == std::to_string(count)) return true;
        return std::ranges::any_of(node.children(),
                                   [&](const auto& child) { return showsCount(*child, count); });
    }

    /// Frames until the tab holds all its rows; false, failing the benchmark, if a second passes without one.
    bool fill(benchmark::State& state, std::size_t kinds, std::size_t& mostInAFrame) {
        int idle = 0;
        for (std::size_t before = rows(); rows() < kinds; before = rows()) {
            frames();
            mostInAFrame = std::max(mostInAFrame, rows() - before);
            idle = rows() == before ? idle + 1 : 0;
            if (idle == 60)
                return took(state, false, fmt::format("the tab stopped at {} rows of {}", rows(), kinds));
        }
        return true;
    }
};

/// Fills the tab, and reports the most rows that one frame built and the settled tab's draw calls.
void bagFill(benchmark::State& state) {
    const auto kinds = static_cast<std::size_t>(state.range(0));
    std::size_t mostInAFrame = 0;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FullBag bag(static_cast<int>(kinds));
        state.ResumeTiming();
        if (!bag.fill(state, kinds, mostInAFrame)) break;
        state.PauseTiming();
        bag.frames();
        drawCalls = std::max(drawCalls, bag.drawCalls());
        state.ResumeTiming();
    }
    state.counters["rowsInAFrame"] = static_cast<double>(mostInAFrame);
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(bagFill)->Arg(300)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A change to one item in view, and the frame after it, on a settled tab.
void bagUpdate(benchmark::State& state) {
    const int kinds = static_cast<int>(state.range(0));
    FullBag bag(kinds);
    bag.wait(kinds / 20.0 + 1);
    const Node& list = *l_command->getLogic<BagLogic>(modules::Bag)->view->listView_bag;
    int count = 1;
    for (auto _ : state) {
        bag.server.push(GC_UPDATE_ITEM, {{{kFirstItem + 1, ++count}}});
        bag.frames();
        state.PauseTiming();
        if (!took(state, FullBag::showsCount(list, count),
                  fmt::format("no row shows the new count {}", count)))
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(bagUpdate)->Arg(20)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
