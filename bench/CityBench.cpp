/*
 * Times one frame of a crowded city, from the update to the draw list, at several screen sizes and
 * zooms. The server messages for queues and buildings are pushed before the city layer is added,
 * and a warm-up runs before timing starts. The highest count of draw calls over the timed frames
 * is both reported and held to a limit, so the benchmark can fail as well as measure.
 */
#include <benchmark/benchmark.h>

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "script/base/util/Number.h"
#include "script/mvc/instance/model/cfg2profile/Cfg2Profile.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/enum/Enum_Build.h"
#include "script/quillfen/enum/Enum_Queue.h"
#include "script/quillfen/home/logic/MainCityLayer.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// Exactly this many still passes; one more in a single timed frame fails the run.
constexpr int kMostDrawCalls = 30;
/// By then the first ships are over the city.
constexpr double kWarmUpSeconds = 3;

/// A building on every slot, of every kind in turn, each being upgraded.
GetBuildingBackMessage fullCity() {
    GetBuildingBackMessage city;
    for (const int slot : l_cfg2profile->building_Location_Building_Location.sortedIds()) {
        // The list's size before the push serves as the running index: the first slot gets kind 1,
        // and after the last kind the count starts again at 1.
        const int kind = static_cast<int>(city.buildingList.size()) % toInt(BuildingType::Type17) + 1;
        city.buildingList.push_back({slot, kind, 1, toInt(BuildingState::type2)});
    }
    return city;
}

// One queue for each listed type, with the type's number as its id, so no two share an id.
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

/// The update and the draw list of one frame with every animation running.
void cityFrame(benchmark::State& state, Size screen, double zoom) {
    test::TestClient game{screen};
    game.server.push(GC_RE_QUEUE_LIST, busyQueues());
    game.server.push(GC_GETBUILDING, fullCity());
    auto& city = game.scene().add<MainCityLayer>(Rect::of(screen));
    // The screen's centre is converted to the inner container's coordinates before it is passed on
    // with the zoom.
    city.setContainerScale(city.innerContainer().pointFromScene(Rect::of(screen).center()), zoom);
    game.wait(kWarmUpSeconds);

    DrawList list;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        game.frames();
        l_director->render(list);
        drawCalls = std::max(drawCalls, list.batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    // Checked after the loop, so the counter is set even when the run is marked as failed.
    if (drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
}
BENCHMARK_CAPTURE(cityFrame, start, Size{640, 960}, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cityFrame, zoomedOut, Size{640, 960}, -1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cityFrame, tallScreen, Size{640, 1400}, -1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
