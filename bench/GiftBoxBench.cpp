// The alliance's gift boxes: a list of many rows, each counting down on a timer of its own.

#include <algorithm>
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

/// Single frames of 200 counting rows whose timers all fire together: argument 1 times the frame in which
/// they fire, 0 the frame half a second later, in which none does. Both frames draw the list.
void giftBoxesFrame(benchmark::State& state) {
    GiftBoxes::timeLabels.clear();
    GiftBoxes boxes(200, true);
    boxes.alignTimers();
    const bool firing = state.range(0) == 1;
    std::size_t fired = 0;
    std::size_t timed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        boxes.frames(firing ? 59 : 29);
        const auto before = GiftBoxes::times();
        state.ResumeTiming();
        boxes.frame();
        state.PauseTiming();
        fired += GiftBoxes::changedSince(before);
        ++timed;
        if (!firing) boxes.frames(30);
        state.ResumeTiming();
    }
    // The rows whose timer fired in the timed frame, on average: 200 and 0 if the frames are the ones meant.
    state.counters["firing"] =
        static_cast<double>(fired) / static_cast<double>(std::max<std::size_t>(timed, 1));
    state.counters["drawCalls"] = static_cast<double>(boxes.engine.render().batches().size());
}
BENCHMARK(giftBoxesFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
