// The history ranking of the world target, which adds one row a record at once.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Mission.h"
#include "script/quillfen/target/Modules.h"
#include "script/quillfen/target/logic/Target_WorldLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

/// The world target open on its stages, with a ranking of `records` held and seen once.
struct RankedWorld : test::TestClient {
    explicit RankedWorld(int records) {
        log::setLevel(log::Level::Error);
        GetWorldHisrankBackMessage ranking;
        for (int place = 1; place <= records; ++place) {
            ranking.rankList.push_back({.leagueShort = place % 3 == 0 ? "" : "ASH",
                                        .roleName = fmt::format("Commander {}", place),
                                        .rank = place,
                                        .rankScore = 100'000 - place * 37,
                                        .beginTime = 1'790'000'000'000});
        }
        server.push(GC_GET_WORLD_HISRANK, ranking);
        l_command->createModule(modules::Target_World);
        settle();
        // Once, so that the glyphs and pictures are loaded, as they are after the first look at the tab.
        world().chagePage(2);
        frames(2);
        world().view->ListView_1->removeAllChildren();
        frames(2);
    }
    static Target_WorldLogic& world() {
        return *l_command->getLogic<Target_WorldLogic>(modules::Target_World);
    }
    std::size_t drawCalls() { return engine.render().batches().size(); }
};

/// Builds the rows of the ranking tab, its time and a row a record, and reports the settled tab's draw calls.
void targetRanking(benchmark::State& state) {
    const auto records = static_cast<std::size_t>(state.range(0));
    RankedWorld world(static_cast<int>(records));
    ListView& list = *RankedWorld::world().view->ListView_1;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        RankedWorld::world().chagePage(2);
        state.PauseTiming();
        if (!took(state, list.itemCount() == records + 1,
                  fmt::format("the tab built {} rows of {}", list.itemCount(), records + 1)))
            break;
        world.frames(2);
        drawCalls = std::max(drawCalls, world.drawCalls());
        list.removeAllChildren();
        world.frames(1);
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(targetRanking)->Arg(200)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
