// The alliance's gift boxes: a list of many rows, each counting down on a timer of its own.

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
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
        // The role's clock runs, as in play, so that each tick writes a new time.
        l_profile->role->scheduleGlobal();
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

    /// The rows start their timers 1/30 s apart, so that no frame fires them all. This restarts every row's
    /// countdown, as the row itself starts it, in one frame: from then on all of them fire in every 60th.
    void alignTimers() {
        restartCountdowns(*l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box)->view->listView_bag);
    }

    static void restartCountdowns(Node& node) {
        for (const auto& child : node.children()) {
            if (auto* label = dynamic_cast<Text*>(child.get()); label && child->name() == "Text_time") {
                timeLabels.push_back(label);
                const Long validTime = l_profile->role->getCurTimestamp() + 10 * kHourMs;
                countDown(
                    *label, [validTime] { return l_profile->role->secondsUntil(validTime); }, {},
                    StringUtil::formatShortDuration);
            }
            restartCountdowns(*child);
        }
    }

    /// How many rows' times read otherwise than they did.
    static std::size_t changedSince(const std::vector<std::string>& before) {
        std::size_t changed = 0;
        for (std::size_t k = 0; k < timeLabels.size(); ++k)
            changed += timeLabels[k]->text() != before[k];
        return changed;
    }

    static std::vector<std::string> times() {
        std::vector<std::string> texts;
        for (const Text* label : timeLabels)
            texts.push_back(label->text());
        return texts;
    }

    static inline std::vector<Text*> timeLabels;

    /// One frame as the window runs it: the timers, then the drawing.
    void frame() {
        frames(1);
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

/// Single frames, each drawn, of 200 counting rows whose timers all fire together in one frame a second. Each
/// frame is timed by itself and counted with those in which every row's text changed, or with those in which
/// none did; the counters give the average of each, in microseconds, and their ratio.
void giftBoxesFrame(benchmark::State& state) {
    GiftBoxes::timeLabels.clear();
    GiftBoxes boxes(200, true);
    boxes.alignTimers();
    std::array<double, 2> total{};
    std::array<std::size_t, 2> count{};
    for (auto _ : state) {
        const auto before = GiftBoxes::times();
        const auto start = std::chrono::steady_clock::now();
        boxes.frame();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        const std::size_t changed = GiftBoxes::changedSince(before);
        if (changed == GiftBoxes::timeLabels.size() || changed == 0) {
            total[changed == 0 ? 0 : 1] += took.count();
            ++count[changed == 0 ? 0 : 1];
        }
        state.ResumeTiming();
    }
    const double idle = total[0] / static_cast<double>(std::max<std::size_t>(count[0], 1));
    const double firing = total[1] / static_cast<double>(std::max<std::size_t>(count[1], 1));
    state.counters["idleUs"] = idle;
    state.counters["firingUs"] = firing;
    state.counters["firingFrames"] = static_cast<double>(count[1]);
    state.counters["ratio"] = idle > 0 ? firing / idle : 0;
    state.counters["rows"] = static_cast<double>(GiftBoxes::timeLabels.size());
    state.counters["drawCalls"] = static_cast<double>(boxes.engine.render().batches().size());
}
BENCHMARK(giftBoxesFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
