// The alliance's gift boxes: a list of many rows, each counting down on a timer of its own.

#include <benchmark/benchmark.h>

#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/command/Command.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"
#include "script/network/server2client/Gift.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_BoxLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr Long kHourMs = 3'600'000;

/// The screen with `count` boxes, all shown; they count down unless they have expired already.
struct GiftBoxes : test::TestClient {
    GiftBoxes(int count, bool counting) {
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801});
        settle();
        const Long now = l_profile->role->getCurTimestamp();
        GetRequestLeagueGiftListBackMessage list;
        for (int i = 0; i < count; ++i) {
            const Long id = 90'000 + i;
            list.giftList.push_back({id, 404002, counting ? now + 10 * kHourMs + i * 1000 : now - kHourMs});
            list.LeagueGiftForClentist.push_back({id, i});
        }
        server.push(GC_REQUEST_LEAGUE_GIFT_LIST, list);
        l_command->createModule(modules::Alliance_Box);
        // One row every 1/30 s, and then some.
        wait(count / 30.0 + 1);
    }

    /// A second of frames: each row's timer fires once in it.
    void second() {
        frames(60);
        benchmark::DoNotOptimize(engine.render().batches().size());
    }

    [[nodiscard]] std::size_t rows() const {
        return l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box)->rowCount();
    }
};

void giftBoxesSecond(benchmark::State& state) {
    GiftBoxes boxes(static_cast<int>(state.range(0)), state.range(1) == 1);
    for (auto _ : state)
        boxes.second();
    state.counters["rows"] = static_cast<double>(boxes.rows());
    state.counters["drawCalls"] = static_cast<double>(boxes.engine.render().batches().size());
}
// Second argument: 1 for boxes that count down, 0 for the same list with every box expired, so no timer.
BENCHMARK(giftBoxesSecond)->Args({200, 1})->Args({200, 0})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
