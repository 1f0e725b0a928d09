#include <benchmark/benchmark.h>

#include "bench/Heap.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "script/quillfen/world/model/MapGeometry.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using test::WorldClient;

/// Some 20 chevrons within the home galaxy, and some 2,800 to the far side of the world.
constexpr StarPlace kNearTarget{WorldClient::kHome.galaxy, 1};
constexpr StarPlace kFarTarget{{55, 25}, 1};
constexpr double kMarchSeconds = 1e6;
constexpr Size kTallScreen{640, 1400};

/// Gives every galaxy that has been asked about a star on each slot, and a fleet under way.
void answerRequests(WorldClient& client) {
    for (const auto& [galaxyId] : client.server.sent(CG_GET_STARLIGATURE_LIST)) {
        const auto [x, y] = galaxyXYOf(galaxyId);
        client.server.push(GC_GET_STARLIGATURE_LIST, {{{.galaxyId = galaxyId,
                                                        .curPosX = x,
                                                        .curPosY = y,
                                                        .curPosZ = 1,
                                                        .posX = x,
                                                        .posY = y,
                                                        .posZ = 2}}});
    }
    const auto requests = client.server.sent(CG_GETGALAXYSTARS);
    client.server.clearSent();
    for (const auto& [galaxyId] : requests) {
        client.reveal(WorldClient::crowd(galaxyId));
    }
}

void openOnMarch(WorldClient& client, StarPlace target, double zoom) {
    client.march("DEPARTURE", target, kMarchSeconds);
    client.openWorld();
    answerRequests(client);
    client.zoomTo(zoom);
}

void drawFrames(benchmark::State& state, WorldClient& client) {
    DrawList list;
    for (auto _ : state) {
        client.clock.advance(Engine::kFrameSeconds);
        l_scheduler->update();
        l_director->render(list);
    }
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
}

/// A frame up to the finished draw list. The argument is the zoom, in per cent.
void worldFrame(benchmark::State& state, StarPlace target) {
    WorldClient client;
    openOnMarch(client, target, static_cast<double>(state.range()) / 100);
    drawFrames(state, client);
}
BENCHMARK_CAPTURE(worldFrame, shortRoute, kNearTarget)->Arg(25)->Arg(70)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(worldFrame, longestRoute, kFarTarget)->Arg(25)->Arg(70)->Unit(benchmark::kMicrosecond);

/// What every queue update costs the open map.
void worldRouteRebuild(benchmark::State& state, StarPlace target) {
    WorldClient client;
    openOnMarch(client, target, 0.7);
    GalaxyWorldLayer& map = client.map();
    for (auto _ : state) {
        map.showAllArmyRoute();
        client.frames();
    }
}
BENCHMARK_CAPTURE(worldRouteRebuild, shortRoute, kNearTarget)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(worldRouteRebuild, longestRoute, kFarTarget)->Unit(benchmark::kMicrosecond);

/// The busiest view: a tall screen, with the stars of the home galaxy and of all its neighbours.
void worldCrowdedFrame(benchmark::State& state) {
    WorldClient client{kTallScreen};
    openOnMarch(client, kFarTarget, 0.7);
    for (const GalaxyXY cell : cellsAround(WorldClient::kHome.galaxy)) {
        const Vec2 away = getGalaxyPosition(cell) - getGalaxyPosition(WorldClient::kHome.galaxy);
        client.pan(away);
        answerRequests(client);
        client.pan(-away);
    }
    client.zoomTo(static_cast<double>(state.range()) / 100);
    drawFrames(state, client);
}
BENCHMARK(worldCrowdedFrame)
    ->Arg(25)
    ->Arg(36)
    ->Arg(50)
    ->Arg(70)
    ->Arg(100)
    ->Arg(150)
    ->Unit(benchmark::kMicrosecond);

/// Flies across as many galaxies as the argument says and back, and then counts what the map holds.
void worldTour(benchmark::State& state) {
    // Diagonally, so that no galaxy is met twice on the way out.
    constexpr Vec2 kStep{kColumnPitch, WorldItemHeight};
    for (auto _ : state) {
        WorldClient client;
        openOnMarch(client, kNearTarget, 0.7);
        for (const Vec2 step : {kStep, -kStep}) {
            for (int galaxy = 0; galaxy < state.range(); ++galaxy) {
                client.pan(step);
                answerRequests(client);
            }
        }
        state.counters["nodes"] = client.countNodes();
        state.counters["kBWithStarRecords"] = kilobytesInUse();
        l_profile->world->clear();
        state.counters["kB"] = kilobytesInUse();
    }
}
BENCHMARK(worldTour)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
