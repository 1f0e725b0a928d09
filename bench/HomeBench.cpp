// The whole client, logged in to the sandbox as the mid-game player.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>

#include "bench/Heap.h"
#include "bench/VeteranPlayer.h"
#include "platform/armature/Armature.h"
#include "platform/core/Log.h"
#include "platform/render/Fill.h"
#include "platform/widget/Image.h"
#include "platform/window/Surface.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/util/Number.h"
#include "script/component/BaseWorldLayer.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/home/logic/MainCityLayer.h"
#include "script/quillfen/tech/logic/TechTreelistPanel_3_4Logic.h"
#include "script/quillfen/tech/logic/TechTreelistPanel_4_1Logic.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/signal/Signal_Common.h"
#include "tests/support/Allocations.h"
#include "tests/support/Ground.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Player.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"
#include "tools/sandbox/transport/InProcess.h"

namespace qf {
namespace {

constexpr Size kTallScreen{640, 1400};
constexpr PixelSize kWindow{640, 960};
constexpr double kZoomedOut = -1;

/// A building on every slot, of every kind in turn, each being upgraded.
GetBuildingBackMessage fullCity() {
    GetBuildingBackMessage city;
    for (const int slot : l_cfg2profile->building_Location_Building_Location.sortedIds()) {
        const int kind = static_cast<int>(city.buildingList.size()) % toInt(BuildingType::Type17) + 1;
        city.buildingList.push_back({slot, kind, 1, toInt(BuildingState::type2)});
    }
    return city;
}

ReQueueListMessage busyQueues() {
    using enum QueueType;
    ReQueueListMessage queues;
    for (const QueueType type :
         {Science, Light_Ship, Heavy_ship, Fuel_production, Ship_Repair, Defense_platform}) {
        queues.itemList.push_back(
            {.id = toInt(type), .queueType = toInt(type), .param = R"({"isFinished":0})"});
    }
    return queues;
}

class Veteran : public VeteranPlayer {
public:
    using VeteranPlayer::VeteranPlayer;

    /// Sets every animation of the city going, under the bars and the warning of an attack.
    void bustle(double zoom) {
        l_framework->emit(GC_RE_QUEUE_LIST, busyQueues());
        l_framework->emit(GC_GETBUILDING, fullCity());
        play(
            R"(push GC_GETBATTLEINFO {"infoList": [{"ackRoleId": 905, "defGalaxyId": 1450, "defPosZ": 7}]})");
        city().setContainerScale(city().innerContainer().pointFromScene(Rect::of(options().size).center()),
                                 zoom);
        wait(1);
    }

    [[nodiscard]] static MainCityLayer& city() {
        return dynamic_cast<MainCityLayer&>(
            *drive::findShown("HomeMain/MainGround").at(0)->children().front());
    }
};

/// A frame up to the finished draw list. `quietFrames` is the share of frames that allocate nothing; the
/// others change a countdown's text or launch ships.
void homeFrame(benchmark::State& state, Size screen, double zoom) {
    Veteran player{screen};
    player.bustle(zoom);
    player.render();
    std::size_t drawCalls = 0;
    double quietFrames = 0;
    for (auto _ : state) {
        const test::AllocationCounter allocations;
        player.frame();
        drawCalls = std::max(drawCalls, player.render());
        if (allocations.count() == 0) ++quietFrames;
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    state.counters["quietFrames"] = {quietFrames, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(homeFrame, start, Engine::kDefaultScreen, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(homeFrame, zoomedOut, Engine::kDefaultScreen, kZoomedOut)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(homeFrame, tallScreen, kTallScreen, kZoomedOut)->Unit(benchmark::kMicrosecond);

/// The most draw calls anywhere in the city and at any zoom, while the pictures spread over more pages.
void homeTour(benchmark::State& state) {
    constexpr double kZoomStep = 0.15;
    constexpr int kZooms = 6;
    constexpr int kDrags = 4;
    constexpr double kDragLength = 280;
    for (auto _ : state) {
        Veteran player{kTallScreen};
        const Vec2 center = Rect::of(kTallScreen).center();
        std::size_t drawCalls = 0;
        for (int zoom = 0; zoom < kZooms; ++zoom) {
            player.bustle(zoom == 0 ? kZoomedOut : kZoomStep);
            for (const Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
                for (int drag = 0; drag < kDrags; ++drag) {
                    player.drag(center, center + way * kDragLength);
                    player.wait(1);
                    drawCalls = std::max(drawCalls, player.render());
                }
            }
        }
        state.counters["drawCalls"] = static_cast<double>(drawCalls);
    }
}
BENCHMARK(homeTour)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A frame all the way to its pixels, drawn whole. The CPU time is that of every thread, a software
/// renderer's too. Like the quad's, the frame ends by reading back one pixel, which waits for the renderer.
void drawnFrame(benchmark::State& state, const char* script) {
    Veteran player;
    player.play(script);
    l_assets->dropTextures();
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) return state.SkipWithError("there is no OpenGL ES");
    const auto draw = [&] {
        surface->renderer().draw(player.stage().engine().render(), {0, 0, kWindow.width, kWindow.height});
        benchmark::DoNotOptimize(surface->renderer().readPixels({1, 1}));
    };
    draw();
    for (auto _ : state) {
        player.frame();
        draw();
    }
    const DrawList& frame = player.stage().engine().render();
    const FrameCost cost = fillOf(frame, kWindow);
    state.counters["drawCalls"] = static_cast<double>(frame.batches().size());
    // What the renderer issued for them: a batch cut by covers, or drawn in runs, takes more than one.
    state.counters["callsIssued"] = static_cast<double>(surface->renderer().lastCost().drawCalls);
    state.counters["screensFilled"] = cost.pixelsFilled / cost.pixelsCleared;
    state.counters["screensBlended"] = cost.pixelsBlended / cost.pixelsCleared;
    // What the textures hold once the screen has settled.
    player.wait(Assets::kSettleSeconds + 1);
    draw();
    state.counters["textureMiB"] = static_cast<double>(l_assets->textureBytes()) / (1 << 20);
}
void timeEveryThread(benchmark::internal::Benchmark* timed) {
    timed->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(drawnFrame, home, "wait 2")->Apply(timeEveryThread);
BENCHMARK_CAPTURE(drawnFrame, panel, "open More\nwait 2")->Apply(timeEveryThread);
BENCHMARK_CAPTURE(drawnFrame, world, "tap HomeBottom/mainbtn\nwait 4")->Apply(timeEveryThread);

/// A frame as the window shows it: only what changed since the last is drawn again, over it. The last pixel
/// is read back, so that the renderer has finished. With a step, the ground moves by it each frame, back and
/// forth, as under a finger that drags it; the city's bars then slide away, as they do under the finger.
void shownFrame(benchmark::State& state, const char* script, Vec2 step = {}, bool barsAway = false) {
    Veteran player;
    player.play(script);
    if (barsAway) {
        l_framework->emit(g_signale_HIDE_HOME_TOP);
        l_framework->emit(g_signale_HIDE_HOME_BOTTOM);
    }
    l_assets->dropTextures();
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) return state.SkipWithError("there is no OpenGL ES");
    // The first frames read the pictures again.
    constexpr int kWarmUpFrames = 30;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        player.frame();
        surface->present(player.stage().engine().render(), {0, 0, kWindow.width, kWindow.height});
    }
    double shown = 0;
    double changed = 0;
    double redrawn = 0;
    double drawCalls = 0;
    double filled = 0;
    constexpr int kFramesEachWay = 60;
    int moved = 0;
    for (auto _ : state) {
        if (step != Vec2{}) test::moveTheGround(moved++ / kFramesEachWay % 2 == 0 ? step : -step);
        player.frame();
        if (surface->present(player.stage().engine().render(), {0, 0, kWindow.width, kWindow.height})) {
            ++shown;
            const FrameCost& cost = surface->renderer().lastCost();
            drawCalls += static_cast<double>(cost.drawCalls);
            filled += cost.pixelsFilled / (kWindow.width * kWindow.height);
        }
        changed += surface->damage().changedShare();
        redrawn += surface->damage().regionShare();
        benchmark::DoNotOptimize(surface->renderer().readPixels({1, 1}));
    }
    state.counters["shownFrames"] = {shown, benchmark::Counter::kAvgIterations};
    state.counters["changedTiles"] = {changed, benchmark::Counter::kAvgIterations};
    state.counters["redrawn"] = {redrawn, benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    state.counters["screensFilled"] = {filled, benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(shownFrame, home, "wait 2")->Apply(timeEveryThread);
BENCHMARK_CAPTURE(shownFrame, panel, "tap MainCity/viewItem7/Image_3\nwait 2")->Apply(timeEveryThread);
BENCHMARK_CAPTURE(shownFrame, settings, "tap HomeBottom/setingbtn\nwait 2")->Apply(timeEveryThread);
BENCHMARK_CAPTURE(shownFrame, world, "tap HomeBottom/mainbtn\nwait 4")->Apply(timeEveryThread);
BENCHMARK_CAPTURE(shownFrame, homeMoving, "wait 2", Vec2{3, 2}, true)->Apply(timeEveryThread);
BENCHMARK_CAPTURE(shownFrame, worldMoving, "tap HomeBottom/mainbtn\nwait 4", Vec2{3, 2})
    ->Apply(timeEveryThread);

/// What each animation of a still screen costs the window: the frames built and shown and the screens' worth
/// of pixels filled in a second, with everything playing and with every armature of one kind (its file and
/// movement) hidden, in turn, each against the whole measured just before it. The flights over the city,
/// which come at random moments, are hidden in all but their own pair of measurements, which is longer. Each
/// kind's figures go to the error stream, the dearest first.
void stillAnimations(benchmark::State& state, const char* script) {
    Veteran player;
    player.play(script);
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) return state.SkipWithError("there is no OpenGL ES");
    constexpr int kFrames = 600;
    struct Cost {
        double built = 0;
        double frames = 0;
        double screens = 0;
    };
    bool flights = false;
    const auto play = [&](int frames) {
        Cost cost;
        const double seconds = frames * Engine::kFrameSeconds;
        for (int frame = 0; frame < frames; ++frame) {
            player.frame();
            if (Node* city = l_director->runningScene()->find("MainCity")) {
                for (const auto& child : city->children()) {
                    if (child->name() == "flight") child->setVisible(flights);
                }
            }
            // As the window does, a frame that nothing asked for is not built.
            if (!l_director->needsRender()) continue;
            cost.built += 1 / seconds;
            if (!surface->present(player.stage().engine().render(), {0, 0, kWindow.width, kWindow.height})) {
                continue;
            }
            cost.frames += 1 / seconds;
            cost.screens +=
                surface->renderer().lastCost().pixelsFilled / (kWindow.width * kWindow.height) / seconds;
        }
        return cost;
    };
    std::map<std::string, std::vector<Weak<Armature>>> kinds;
    const auto collect = [&](const auto& self, Node& node) -> void {
        if (!node.visible()) return;
        if (auto* armature = dynamic_cast<Armature*>(&node)) {
            kinds[fmt::format("{} ({})", armature->stem(), armature->movement())].emplace_back(armature);
        }
        for (const auto& child : node.children())
            self(self, *child);
    };
    play(kFrames);
    for (auto _ : state) {
        kinds.clear();
        collect(collect, *l_director->runningScene());
        const auto hide = [&](const std::vector<Weak<Armature>>& armatures, bool hidden) {
            for (const Weak<Armature>& armature : armatures) {
                if (armature) armature->setVisible(!hidden);
            }
        };
        std::vector<std::pair<Cost, std::string>> costs;
        const auto compare = [&](const std::string& name, const Cost& with, const Cost& without) {
            costs.emplace_back(Cost{with.built - without.built, with.frames - without.frames,
                                    with.screens - without.screens},
                               name);
        };
        const Cost still = play(kFrames);
        for (const auto& [kind, armatures] : kinds) {
            const Cost all = play(kFrames);
            hide(armatures, true);
            play(kFrames / 20);
            const Cost without = play(kFrames);
            hide(armatures, false);
            compare(fmt::format("{} x{}", kind, armatures.size()), all, without);
        }
        flights = true;
        const Cost flown = play(10 * kFrames);
        flights = false;
        compare("the flights", flown, play(10 * kFrames));
        std::ranges::sort(costs, std::greater{}, [](const auto& each) { return each.first.screens; });
        for (const auto& [cost, name] : costs) {
            std::fprintf(stderr, "%6.1f built %6.1f shown a second, %6.3f screens filled  %s\n", cost.built,
                         cost.frames, cost.screens, name.c_str());
        }
        state.counters["builtPerSecond"] = still.built;
        state.counters["shownPerSecond"] = still.frames;
        state.counters["screensFilledPerSecond"] = still.screens;
        state.counters["kinds"] = static_cast<double>(kinds.size());
    }
}
BENCHMARK_CAPTURE(stillAnimations, home, "wait 2")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stillAnimations, settings, "tap HomeBottom/setingbtn\nwait 2")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stillAnimations, world, "tap HomeBottom/mainbtn\nwait 4")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// The yardstick for the frames above: one opaque picture over the whole window, drawn whole.
void quadFrame(benchmark::State& state) {
    test::TestEngine engine;
    auto& sky = engine.scene().add<Image>("image/world/space.jpg");
    sky.setFixedSize(Engine::kDefaultScreen);
    sky.setPosition(Rect::of(Engine::kDefaultScreen).center());
    const auto surface = Surface::open(Surface::Kind::OffScreen, {}, kWindow);
    if (!surface) return state.SkipWithError("there is no OpenGL ES");
    const DrawList& frame = engine.engine.render();
    for (auto _ : state) {
        surface->renderer().draw(frame, {0, 0, kWindow.width, kWindow.height});
        benchmark::DoNotOptimize(surface->renderer().readPixels({1, 1}));
    }
}
BENCHMARK(quadFrame)->Apply(timeEveryThread);

void openAndCloseEveryScreen(Veteran& player) {
    // Time for a panel to pop in, and for its requests to be answered.
    constexpr double kOpenSeconds = 0.6;
    constexpr double kClosingSeconds = 0.3;
    for (const std::string_view module : l_command->registry().names()) {
        l_command->createModuleByName(module);
        player.wait(kOpenSeconds);
        player.render();
        l_command->destoryModule(module);
        player.wait(kClosingSeconds);
    }
}

/// Textures are left out, since how many there are depends on the moment, and so is the sandbox's log.
double kilobytesAtRest(Veteran& player) {
    player.wait(Assets::kIdleSeconds);
    l_assets->dropTextures();
    benchmark::DoNotOptimize(player.stage().network()->takeTraffic());
    return kilobytesInUse();
}

/// What the heap gains in as many rounds as the argument says, once a few have filled the caches, and in
/// the second half of them: whatever a round keeps shows there, after the caches that fill slowly have.
void screenCycles(benchmark::State& state) {
    constexpr int kWarmUpRounds = 5;
    constexpr int kRestReadings = 5;
    for (auto _ : state) {
        Veteran player;
        for (int round = 0; round < kWarmUpRounds; ++round)
            openAndCloseEveryScreen(player);
        const double before = kilobytesAtRest(player);
        double halfWay = before;
        for (int round = 0; round < state.range(); ++round) {
            if (round == state.range() / 2) halfWay = kilobytesAtRest(player);
            openAndCloseEveryScreen(player);
        }
        const double after = kilobytesAtRest(player);
        state.counters["screens"] = static_cast<double>(l_command->registry().names().size());
        state.counters["kBBefore"] = before;
        state.counters["kBGained"] = after - before;
        state.counters["kBGainedLastHalf"] = after - halfWay;
        // What the heap at rest moves by with no screen opened in between.
        double least = after;
        double most = after;
        for (int again = 0; again < kRestReadings; ++again) {
            const double reading = kilobytesAtRest(player);
            least = std::min(least, reading);
            most = std::max(most, reading);
        }
        state.counters["kBAtRestSpread"] = most - least;
    }
}
BENCHMARK(screenCycles)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What makes the home: the city and the two bars over it. The other screens are opened over them.
constexpr std::array<std::string_view, 3> kHomeModules{modules::HomeBottom, modules::HomeTop,
                                                       modules::HomeMain};

bool isHomeModule(std::string_view module) {
    return std::ranges::find(kHomeModules, module) != kHomeModules.end();
}

/// Why a screen would be measured over something else than the city with both bars, if it would.
std::optional<std::string> homeMissing() {
    for (const std::string_view module : kHomeModules) {
        if (!l_command->getModuleByName(module)) return fmt::format("{} is not open", module);
    }
    if (drive::findShown("HomeMain/MainGround").empty()) return "the city is not shown";
    return std::nullopt;
}

/// The home, and every other screen opened over it with its default argument, as a frame drawn whole has it:
/// its draw calls and the screens' worth of pixels that its triangles fill. Each screen is opened over the
/// home as it stands after logging in, since what the texture pages hold, and so how the home's pictures
/// share draw calls, depends on the screens shown before. A screen that is not measured over the home fails
/// the benchmark. Each screen's figures go to the error stream, the most draw calls first.
///
/// The figure is the frame a second after the screen opened, when its pop-in has ended; the draw calls two
/// seconds later are given beside it, since they move: the animations show pictures that were not drawn at
/// the first moment, which land on other texture pages and split batches, or leave a page unused.
void screenDrawCalls(benchmark::State& state) {
    constexpr double kOpenSeconds = 1;
    constexpr double kLaterSeconds = 2;
    struct Figures {
        std::string module;
        std::size_t drawCalls;
        double fill;
        std::size_t drawCallsLater = 0;
    };
    const auto measure = [&state](Veteran& player, std::string_view module) -> std::optional<Figures> {
        if (const auto missing = homeMissing()) {
            state.SkipWithError(fmt::format("{} is not over the home: {}", module, *missing).c_str());
            return std::nullopt;
        }
        const DrawList& frame = player.stage().engine().render();
        const FrameCost cost = fillOf(frame, kWindow);
        Figures figures{std::string{module}, frame.batches().size(), cost.pixelsFilled / cost.pixelsCleared};
        player.wait(kLaterSeconds);
        figures.drawCallsLater = player.render();
        return figures;
    };
    for (auto _ : state) {
        std::vector<Figures> screens;
        std::vector<std::string> others;
        {
            Veteran player;
            player.wait(kOpenSeconds);
            const auto home = measure(player, "the home");
            if (!home) return;
            screens.push_back(*home);
            for (const std::string_view module : l_command->registry().names()) {
                if (l_command->registry().find(module)->isScreen && !isHomeModule(module))
                    others.emplace_back(module);
            }
        }
        for (const std::string& module : others) {
            Veteran player;
            player.wait(kOpenSeconds);
            l_command->createModuleByName(module);
            player.wait(kOpenSeconds);
            const auto figures = measure(player, module);
            if (!figures) return;
            screens.push_back(*figures);
        }
        std::ranges::sort(screens, std::greater{}, &Figures::drawCalls);
        for (const auto& [module, drawCalls, fill, later] : screens) {
            fmt::print(stderr, "{:<32} {:>3} draw calls, {:.2f} screens filled; {:>3} draw calls 2 s later\n",
                       module, drawCalls, fill, later);
        }
        state.counters["screens"] = static_cast<double>(screens.size());
        state.counters["mostDrawCalls"] = static_cast<double>(screens.front().drawCalls);
        state.counters["medianDrawCalls"] = static_cast<double>(screens[screens.size() / 2].drawCalls);
        state.counters["over45"] = static_cast<double>(
            std::ranges::count_if(screens, [](const Figures& each) { return each.drawCalls > 45; }));
        state.counters["mostFill"] = std::ranges::max(screens, {}, &Figures::fill).fill;
        state.counters["otherLater"] = static_cast<double>(std::ranges::count_if(
            screens, [](const Figures& each) { return each.drawCallsLater != each.drawCalls; }));
        state.counters["mostLater"] =
            static_cast<double>(std::ranges::max(screens, {}, &Figures::drawCallsLater).drawCallsLater);
    }
}
BENCHMARK(screenDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The largest tree page: its layout, its 53 node controls and their first feed, without the pop-in.
void techPageOpen(benchmark::State& state) {
    Veteran player;
    const TechPageArgs args{.kind = TecType::Defense};
    for (auto _ : state) {
        l_command->createModule(modules::TechTreelistPanel_3_4, args);
        l_command->getLogic<TechTreelistPanel_3_4Logic>(modules::TechTreelistPanel_3_4)->updateView(args);
        state.PauseTiming();
        l_command->destoryModule(modules::TechTreelistPanel_3_4);
        player.wait(0.5);
        state.ResumeTiming();
    }
}
BENCHMARK(techPageOpen)->Unit(benchmark::kMillisecond);

/// The alliance's page feeds all 32 nodes and its header on every change of tab.
void techTabChange(benchmark::State& state) {
    Veteran player;
    player.play("open TechTreelistPanel_4_1\nwait 1");
    auto* page = l_command->getLogic<TechTreelistPanel_4_1Logic>(modules::TechTreelistPanel_4_1);
    bool ships = false;
    for (auto _ : state) {
        page->showType((ships = !ships) ? TecType::UnionShip : TecType::UnionBattle);
    }
}
BENCHMARK(techTabChange)->Unit(benchmark::kMillisecond);

/// A frame up to the finished draw list, while the largest tree page scrolls.
void techPageScrollFrame(benchmark::State& state) {
    constexpr double kScrollStep = 7;
    Veteran player;
    l_command->createModule(modules::TechTreelistPanel_3_4, TechPageArgs{.kind = TecType::Defense});
    player.watch(1);
    ScrollView& tree =
        *l_command->getLogic<TechTreelistPanel_3_4Logic>(modules::TechTreelistPanel_3_4)->view->ScrollView_3;
    const double range = tree.innerSize().height - tree.size().height;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        tree.scrollTo({0, std::fmod(tree.scrollOffset().y + kScrollStep, range)});
        player.frame();
        drawCalls = std::max(drawCalls, player.render());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(techPageScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
