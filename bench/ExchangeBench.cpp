// The alliance ship exchange's grid, rebuilt on each of the stock lists that follow every alliance
// information, for a category that holds every unit of its sheet.

#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/render/DrawList.h"
#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_ShipConvertLogic.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

constexpr int kCorvettes = 6;
constexpr double kScrollStep = 7;

std::string corvetteDesigns(int count) {
    std::string rows = "id@Parts@Ship_Type@Template_Name";
    for (int i = 0; i < count; ++i)
        rows += "#" + std::to_string(60'000 + i) + "@10702=1|10201=4@6@Design " + std::to_string(i);
    return rows;
}

/// The corvettes of the exchange, `count` of them, one held.
struct ExchangeGrid : test::TestClient {
    explicit ExchangeGrid(int count) {
        sheets.add("Ship_Parts_Ship_Templet", corvetteDesigns(count));
        sheets.add("Ship_Parts_Ship_Parts",
                   "id@Parts_Icon@Combat_Power#10702@allied_corvette_1@40#10201@laser_1@6");
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801, .leaguePay = 86'000});
        l_command->createModule(modules::Alliance_ShipConvert, kCorvettes);
        settle();
    }

    Alliance_ShipConvertLogic& screen() const {
        return *l_command->getLogic<Alliance_ShipConvertLogic>(modules::Alliance_ShipConvert);
    }
    ListView& list() const { return *screen().view->listView_List; }

    void frame() {
        frames();
        benchmark::DoNotOptimize(engine.render().batches().size());
    }

    test::InlineSheets sheets;
};

/// One rebuild of the grid and the frame that draws it.
void exchangeGridBuild(benchmark::State& state) {
    ExchangeGrid grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        grid.screen().addShips();
        grid.frame();
    }
    state.counters["cells"] = static_cast<double>(state.range(0));
}
BENCHMARK(exchangeGridBuild)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

/// The first stock list's: the grid built from an empty list, the layout read for its first cell.
void exchangeGridFirstBuild(benchmark::State& state) {
    ExchangeGrid grid(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        grid.list().removeAllChildren();
        grid.frame();
        state.ResumeTiming();
        grid.screen().addShips();
        grid.frame();
    }
    state.counters["cells"] = static_cast<double>(state.range(0));
}
BENCHMARK(exchangeGridFirstBuild)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

/// A frame up to the finished draw list, while the grid scrolls.
void exchangeGridScroll(benchmark::State& state) {
    ExchangeGrid grid(static_cast<int>(state.range(0)));
    grid.screen().addShips();
    grid.frame();
    ListView& list = grid.list();
    const double range = std::max(list.innerSize().height - list.size().height, 1.0);
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        grid.frames();
        drawCalls = std::max(drawCalls, grid.engine.render().batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(exchangeGridScroll)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

/// The four stock lists in a row: what is left is the nodes of one grid.
void exchangeGridFourRebuilds(benchmark::State& state) {
    ExchangeGrid grid(static_cast<int>(state.range(0)));
    grid.screen().addShips();
    grid.frame();
    const int once = drive::countNodes(grid.scene());
    for (auto _ : state) {
        for (int k = 0; k < 4; ++k)
            grid.screen().addShips();
        grid.frame();
    }
    state.counters["nodesOfOne"] = once;
    state.counters["nodesAfterFour"] = drive::countNodes(grid.scene());
}
BENCHMARK(exchangeGridFourRebuilds)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
