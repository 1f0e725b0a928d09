// The lottery's ranking, which builds every row at once with up to ten reward icons a row, and the wheel's
// frames while its light runs.

#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/widget/Button.h"
#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/logic/Turntable_InfoLogic.h"
#include "script/quillfen/activity/logic/Turntable_RankLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

/// Every player wins the first bracket's chest, of ten items.
GetLotteryRankBackMessage rankingOf(int players) {
    GetLotteryRankBackMessage ranking{.lotteryBeanId = 1};
    for (int place = 1; place <= players; ++place) {
        ranking.rankList.push_back({.rank = 1,
                                    .score = 100'000 - place * 37,
                                    .roleName = fmt::format("Commander {}", place),
                                    .leagueShort = place % 3 == 0 ? "" : "ASH"});
    }
    return ranking;
}

struct LotteryScreens : test::TestClient {
    LotteryScreens() { log::setLevel(log::Level::Error); }
    std::size_t drawCalls() { return engine.render().batches().size(); }
};

/// Builds the rows of a ranking answer of 100 players, and reports the settled list's draw calls.
void lotteryRanking(benchmark::State& state) {
    LotteryScreens client;
    l_command->createModule(modules::Turntable_Rank);
    client.settle();
    auto& rank = *l_command->getLogic<Turntable_RankLogic>(modules::Turntable_Rank);
    const auto answer = rankingOf(static_cast<int>(state.range(0)));
    // Once, so that the glyphs and pictures are loaded.
    rank.updateLottery(answer);
    client.frames(2);
    rank.view->ListView->removeAllChildren();
    client.frames(2);
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        rank.updateLottery(answer);
        state.PauseTiming();
        const std::size_t rows = rank.view->ListView->itemCount();
        if (!took(state, rows == answer.rankList.size(),
                  fmt::format("the list built {} rows of {}", rows, answer.rankList.size())))
            break;
        client.frames(2);
        drawCalls = std::max(drawCalls, client.drawCalls());
        rank.view->ListView->removeAllChildren();
        client.frames(1);
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(lotteryRanking)->Arg(100)->Iterations(20)->Unit(benchmark::kMillisecond);

/// A frame of the wheel, idle (0) or with its light running at its fastest (1).
void wheelFrame(benchmark::State& state) {
    LotteryScreens client;
    l_command->createModule(modules::Turntable_Info);
    client.settle();
    if (state.range(0) == 1) {
        l_command->getLogic<Turntable_InfoLogic>(modules::Turntable_Info)->onButton_36Click();
        client.settle();
        client.tap("AlertPanel/button_confirm");
        client.wait(3);
    }
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        client.frames(1);
        drawCalls = std::max(drawCalls, client.drawCalls());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(wheelFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
