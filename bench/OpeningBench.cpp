// What a player waits for when a screen opens: the frames after the tap, each timed as the window draws it
// (the update, the draw list, and the software renderer drawing what changed), and then the same opening a
// few seconds later, once the screen was closed.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/VeteranPlayer.h"
#include "platform/scene/Director.h"
#include "platform/window/Surface.h"
#include "script/framework/command/Command.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

constexpr PixelSize kWindow{640, 960};
constexpr PixelRect kViewport{0, 0, kWindow.width, kWindow.height};
/// Long enough for a pop-in and for the answers to what the screen asked when it opened.
constexpr double kOpeningSeconds = 1;
/// Before it opens again.
constexpr double kClosedSeconds = 3;
/// The goals: no frame of an opening over the first, and none of an opening again over the second.
constexpr double kMostFirstSeconds = 0.050;
constexpr double kMostAgainSeconds = 0.017;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The frames of one opening.
struct Opening {
    /// The longest frame, as the window waits for it: all threads of the renderer had finished drawing.
    double worst = 0;
    /// Of the main thread alone, the client's own work of that frame and the renderer's part on it.
    double worstOwn = 0;
    /// What the frames took beyond a 60th of a second each: what the player sees stand still.
    double lost = 0;

    void add(double wall, double own) {
        worst = std::max(worst, wall);
        worstOwn = std::max(worstOwn, own);
        lost += std::max(0.0, wall - Engine::kFrameSeconds);
    }
};

/// Draws the player's frames as the window does, and times them.
class Watcher {
public:
    Watcher(VeteranPlayer& player, Surface& surface) : player_(player), surface_(surface) {
        // The pixels of what the player's frames read went to no renderer.
        l_assets->dropTextures();
        l_assets->decodeInBackground();
        surface_.forgetFrame();
        l_director->invalidate();
    }

    /// One frame; gives its wall and main-thread seconds.
    std::pair<double, double> frame() {
        const double wall = wallSeconds();
        const double own = threadSeconds();
        player_.frame();
        surface_.present(player_.stage().engine().render(), kViewport);
        benchmark::DoNotOptimize(surface_.renderer().readPixels({1, 1}));
        return {wallSeconds() - wall, threadSeconds() - own};
    }

    void watch(double seconds) {
        for (double shown = 0; shown < seconds; shown += Engine::kFrameSeconds) {
            frame();
        }
    }

    /// `open` does what the tap does, in the frame that the tap lands in.
    template <class Open>
    Opening time(const Open& open) {
        Opening opening;
        open();
        for (double shown = 0; shown < kOpeningSeconds; shown += Engine::kFrameSeconds) {
            const auto [wall, own] = frame();
            opening.add(wall, own);
        }
        return opening;
    }

private:
    VeteranPlayer& player_;
    Surface& surface_;
};

struct Figures {
    std::string screen;
    Opening first;
    Opening again;

    /// Judged on the main thread's time, which the load of a shared machine moves less than the wall's.
    [[nodiscard]] bool stallsFirst() const { return first.worstOwn > kMostFirstSeconds; }
    [[nodiscard]] bool stallsAgain() const { return again.worstOwn > kMostAgainSeconds; }
    [[nodiscard]] bool stalls() const { return stallsFirst() || stallsAgain(); }
    /// How far its worst frames are over the goals, together.
    [[nodiscard]] double excess() const {
        return std::max(0.0, first.worstOwn - kMostFirstSeconds) +
               std::max(0.0, again.worstOwn - kMostAgainSeconds);
    }
};

/// A load that comes and goes can make any frame long, so a screen whose opening stalls is measured again, up
/// to twice, and the best of its runs is kept: one that stalls in each of them stalls.
template <class Measure>
Figures bestOf(const Measure& measure) {
    constexpr int kRuns = 3;
    Figures best = measure();
    for (int run = 1; run < kRuns && best.stalls(); ++run) {
        Figures again = measure();
        if (again.excess() < best.excess()) best = std::move(again);
    }
    return best;
}

void report(benchmark::State& state, std::vector<Figures>& screens) {
    std::ranges::sort(screens, std::greater{}, [](const Figures& each) { return each.first.worstOwn; });
    for (const auto& [screen, first, again] : screens) {
        fmt::print(stderr,
                   "{:<32} first {:6.1f} ms ({:5.1f} ms main thread), {:6.1f} ms lost; "
                   "again {:6.1f} ms ({:5.1f}), {:6.1f} ms lost\n",
                   screen, first.worst * 1e3, first.worstOwn * 1e3, first.lost * 1e3, again.worst * 1e3,
                   again.worstOwn * 1e3, again.lost * 1e3);
    }
    const auto most = [&](auto part) {
        double value = 0;
        for (const Figures& each : screens)
            value = std::max(value, part(each));
        return value * 1e3;
    };
    const auto over = [&](auto part, double seconds) {
        return static_cast<double>(
            std::ranges::count_if(screens, [&](const Figures& each) { return part(each) > seconds; }));
    };
    const auto firstOwn = [](const Figures& each) { return each.first.worstOwn; };
    const auto againOwn = [](const Figures& each) { return each.again.worstOwn; };
    state.counters["screens"] = static_cast<double>(screens.size());
    state.counters["worstFirstMs"] = most([](const Figures& each) { return each.first.worst; });
    state.counters["worstFirstMainMs"] = most(firstOwn);
    state.counters["worstAgainMs"] = most([](const Figures& each) { return each.again.worst; });
    state.counters["worstAgainMainMs"] = most(againOwn);
    state.counters["mostLostFirstMs"] = most([](const Figures& each) { return each.first.lost; });
    state.counters["mostLostAgainMs"] = most([](const Figures& each) { return each.again.lost; });
    state.counters["firstOver50"] = over(firstOwn, kMostFirstSeconds);
    state.counters["againOver17"] = over(againOwn, kMostAgainSeconds);
    std::vector<std::string> stalled;
    for (const Figures& each : screens) {
        if (each.stallsFirst()) stalled.push_back(each.screen + " as it opens");
        if (each.stallsAgain()) stalled.push_back(each.screen + " opened again");
    }
    if (!stalled.empty())
        state.SkipWithError(
            fmt::format("a frame over 50 ms as a screen opens, or over 17 ms as it opens again: {}",
                        fmt::join(stalled, ", "))
                .c_str());
}

/// A tap, pressed and lifted in one frame.
void tapAt(Vec2 point) {
    l_director->input().touch(0, TouchPhase::Began, point);
    l_director->input().touch(0, TouchPhase::Ended, point);
}

/// A screen opened by the tap on `button`, after the script that leads to it, and opened again by the same
/// tap after the script `close` and a wait.
void screenOpening(benchmark::State& state, const char* lead, const char* button, const char* close) {
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) return state.SkipWithError("there is no OpenGL ES");
    for (auto _ : state) {
        std::vector<Figures> screens{bestOf([&] {
            VeteranPlayer player;
            Watcher watcher{player, *surface};
            // Every screen on the way is drawn as the window draws it, so that the glyphs, texture pages and
            // armature files that it leaves are there, as they are for the player: the first opening of a
            // chapter's map fills the glyph page that the home, the map and the campaign's list have left.
            watcher.watch(1);
            std::istringstream steps{lead};
            for (std::string step; std::getline(steps, step);) {
                player.play(step);
                watcher.watch(1);
            }
            Figures figures{button, {}, {}};
            const Vec2 point = drive::centerOf(player.reach(button));
            figures.first = watcher.time([&] { tapAt(point); });
            player.play(close);
            watcher.watch(kClosedSeconds);
            player.reach(button);
            figures.again = watcher.time([&] { tapAt(point); });
            return figures;
        })};
        report(state, screens);
    }
}
BENCHMARK_CAPTURE(screenOpening, regions, "tap HomeBottom/mainbtn\nwait 2", "World/export_Copy",
                  "tap Button_tuichu")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    screenOpening, chapter,
    "tap HomeBottom/mainbtn\ntap World/pve_battle\ntap Ship_Expedition/viewItem1/Button_Expedition\n"
    "until Pve_Section/Button_zuo\ntap Pve_Section/Button_zuo",
    "Pve_Section/PageView_1",
    "tap Pve_Level_Pop/Button_3\nuntil Pve_Section/Button_zuo\ntap Pve_Section/Button_zuo")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Every registered screen opened over the home with its default argument, as its module is created when a
/// button asks for it, and opened again after it was closed. The home is drawn while the screen is closed
/// only in the last moment before it opens again, which keeps what the textures hold as it was. Each screen's
/// figures go to the error stream, the worst first.
void screenOpenings(benchmark::State& state) {
    constexpr double kHomeShownSeconds = 0.5;
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) return state.SkipWithError("there is no OpenGL ES");
    for (auto _ : state) {
        std::vector<std::string> modules;
        {
            VeteranPlayer player;
            for (const std::string_view module : l_command->registry().names()) {
                if (l_command->registry().find(module)->isScreen && !l_command->getModuleByName(module))
                    modules.emplace_back(module);
            }
        }
        std::vector<Figures> screens;
        for (const std::string& module : modules) {
            screens.push_back(bestOf([&] {
                VeteranPlayer player;
                Watcher watcher{player, *surface};
                watcher.watch(kHomeShownSeconds);
                Figures figures{module, {}, {}};
                figures.first = watcher.time([&] { l_command->createModuleByName(module); });
                l_command->destoryModule(module);
                player.wait(kClosedSeconds - kHomeShownSeconds);
                watcher.watch(kHomeShownSeconds);
                figures.again = watcher.time([&] { l_command->createModuleByName(module); });
                return figures;
            }));
        }
        report(state, screens);
    }
}
BENCHMARK(screenOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
