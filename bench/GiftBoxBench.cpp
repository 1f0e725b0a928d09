// The alliance's gift boxes: a list of many rows, each counting down on a timer of its own.
//
// The budget: with 200 boxes counting down, a frame in which all their times change costs at most 1.5 times
// one in which none does, and the list keeps to 10 draw calls. Under `valgrind --tool=callgrind
// --collect-atstart=no`, giftBoxesFrame dumps the instructions of its 7th to 9th frames of either kind, as
// "idle" and "firing", which do not depend on the machine's load.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(label)
#endif

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/network/server2client/Gift.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/AllianceBox_ItemLogic.h"
#include "script/quillfen/union/logic/Alliance_BoxLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr Long kHourMs = 3'600'000;

/// The screen with `count` boxes, all shown; they count down unless they have expired already.
struct GiftBoxes : test::TestClient {
    GiftBoxes(int count, bool counting) {
        // A log line now and then would fall in some frames and not in others.
        log::setLevel(log::Level::Error);
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801});
        settle();
        // The role's clock runs, as in play, so that each tick writes a new time.
        l_profile->role->scheduleGlobal();
        const Long now = l_profile->role->getCurTimestamp();
        GetRequestLeagueGiftListBackMessage list;
        for (int i = 0; i < count; ++i) {
            const Long id = 90'000 + i;
            // A second apart, so that no two rows read alike and no row can borrow another's text.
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
    /// countdown in one frame, as the row itself starts it: from then on all of them fire in every 60th.
    void alignTimers() {
        restartCountdowns(*l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box)->view->listView_bag);
    }

    static void restartCountdowns(const Node& node) {
        for (const auto& child : node.children()) {
            auto* control = dynamic_cast<BaseControl*>(child->controller());
            if (auto* row = control ? dynamic_cast<AllianceBox_ItemLogic*>(&control->baseLogic()) : nullptr) {
                row->scheduleTime();
                timeLabels.push_back(row->view->Text_time);
                continue;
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

    [[nodiscard]] std::size_t rows() const {
        return l_command->getLogic<Alliance_BoxLogic>(modules::Alliance_Box)->rowCount();
    }
};

void giftBoxesSecond(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    GiftBoxes boxes(static_cast<int>(count), state.range(1) == 1);
    if (!took(state, boxes.rows() == count,
              fmt::format("the screen shows {} boxes of {}", boxes.rows(), count)))
        return;
    for (auto _ : state)
        boxes.second();
    state.counters["rows"] = static_cast<double>(boxes.rows());
    state.counters["drawCalls"] = static_cast<double>(boxes.engine.render().batches().size());
}
// Second argument: 1 for boxes that count down, 0 for the same list with every box expired, so no timer.
BENCHMARK(giftBoxesSecond)->Args({200, 1})->Args({200, 0})->Unit(benchmark::kMillisecond);

/// Single frames, each drawn, of 200 counting rows whose times all change together in one frame a second.
/// Each frame is timed by itself and counted with those in which every row's text changed, or with those in
/// which none did; the counters give the median of each, in microseconds, their ratio, and the means beside
/// them. The median, since on a shared machine one frame of the few firing ones that is held up by another
/// process would otherwise move the figure. Both kinds draw the same list. A run that saw no frame of one
/// kind fails rather than report a ratio.
void giftBoxesFrame(benchmark::State& state) {
    GiftBoxes::timeLabels.clear();
    GiftBoxes boxes(200, true);
    boxes.alignTimers();
    // The glyphs that the times need are drawn once, as each digit first stands at each place in the first
    // minutes that a list is shown; a frame that draws some costs several times one that draws none.
    boxes.wait(20);
    std::array<std::vector<double>, 2> took{};
    std::array<std::vector<double>, 2> timers{};
    std::size_t mixed = 0;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        const auto before = GiftBoxes::times();
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
        const auto start = std::chrono::steady_clock::now();
        // One frame as the window runs it: the timers, then the drawing.
        boxes.frames(1);
        const auto mid = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(boxes.engine.render().batches().size());
        const std::chrono::duration<double, std::micro> frameTook = std::chrono::steady_clock::now() - start;
        const std::chrono::duration<double, std::micro> timersTook = mid - start;
        CALLGRIND_TOGGLE_COLLECT;
        state.PauseTiming();
        const std::size_t changed = GiftBoxes::changedSince(before);
        if (changed == GiftBoxes::timeLabels.size() || changed == 0) {
            auto& kind = took[changed == 0 ? 0 : 1];
            if (RUNNING_ON_VALGRIND && kind.size() >= 6 && kind.size() < 9)
                CALLGRIND_DUMP_STATS_AT(changed == 0 ? "idle" : "firing");
            kind.push_back(frameTook.count());
            timers[changed == 0 ? 0 : 1].push_back(timersTook.count());
        } else {
            ++mixed;
        }
        drawCalls = std::max(drawCalls, boxes.engine.render().batches().size());
        state.ResumeTiming();
    }
    // Without both kinds of frame, or with fewer rows than asked, there is no ratio to speak of.
    if (GiftBoxes::timeLabels.size() != 200 || boxes.rows() != 200 || took[0].empty() || took[1].empty())
        return state.SkipWithError("the frames to compare did not happen");
    const auto median = [](std::vector<double> values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    };
    const double idle = median(took[0]);
    const double firing = median(took[1]);
    state.counters["idleUs"] = idle;
    // Of which the timers' part, before the frame is drawn.
    state.counters["idleTimersUs"] = median(timers[0]);
    state.counters["firingTimersUs"] = median(timers[1]);
    state.counters["firingUs"] = firing;
    state.counters["meanRatio"] = mean(took[1]) / mean(took[0]);
    state.counters["firingFrames"] = static_cast<double>(took[1].size());
    state.counters["mixedFrames"] = static_cast<double>(mixed);
    state.counters["ratio"] = firing / idle;
    state.counters["rows"] = static_cast<double>(GiftBoxes::timeLabels.size());
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(giftBoxesFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
