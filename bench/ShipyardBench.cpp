// A shipyard's tab with hundreds of designs, rebuilt on every stock message.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/ship/logic/ShipyardInfoLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr int kFirstPreset = 40'001;

/// A light yard whose corvette tab lists that many presets, each a hull with two kinds of part.
struct FullYard : test::TestClient {
    explicit FullYard(int designs) {
        log::setLevel(log::Level::Error);
        std::string sheet = "id@Parts@Ship_Type@Tech_Homologous@Template_Name@Template_Type";
        for (int id = kFirstPreset; id < kFirstPreset + designs; ++id) {
            sheet += fmt::format("#{}@10101=1|10201=4|10111=2@1@0@Design {}@1", id, id);
        }
        addFile("config/Ship_Parts_Ship_Templet.txt", sheet);
        BuildingData building;
        building.buildingId = toInt(BuildingType::LightShipyard);
        yard = &addView<ShipyardInfoControl>(scene(), building);
        // The player has built the first preset, whose stock the messages below count anew.
        server.push(GC_SOLDIER_TEMPLATE_UPDATE, {.id = kFirstPreset,
                                                 .templateId = kFirstPreset,
                                                 .templateType = 1,
                                                 .templateName = "Design",
                                                 .shipType = 1,
                                                 .parts = "10101=1|10201=4|10111=2"});
        frames();
    }

    /// A count of the built preset, which the ship store keeps and tells of.
    void stockMessage() {
        server.push(GC_SOLDIER_UPDATE, {.templateId = kFirstPreset, .shipType = 1, .num = ++ships_});
    }

    [[nodiscard]] std::size_t rows() const { return yard->logic->view->list->itemCount(); }

    ShipyardInfoControl* yard = nullptr;

private:
    Long ships_ = 0;
};

/// A stock message on a settled tab of that many designs: the frame that rebuilds the list and adds its first
/// row. Reports the most rows that one frame of the fill built.
void shipyardRebuild(benchmark::State& state) {
    const auto designs = static_cast<std::size_t>(state.range(0));
    FullYard yard(static_cast<int>(designs));
    yard.wait(static_cast<double>(designs) / 20 + 1);
    std::size_t mostInAFrame = 0;
    for (auto _ : state) {
        yard.stockMessage();
        yard.frames();
        state.PauseTiming();
        // The message empties the list, and the rows come back a frame each.
        if (!took(state, yard.rows() < designs, "the stock message did not rebuild the tab")) break;
        int idle = 0;
        for (std::size_t before = yard.rows(); yard.rows() < designs && idle < 60; before = yard.rows()) {
            yard.frames();
            mostInAFrame = std::max(mostInAFrame, yard.rows() - before);
            idle = yard.rows() == before ? idle + 1 : 0;
        }
        if (!took(state, yard.rows() == designs,
                  fmt::format("the tab stopped at {} rows of {}", yard.rows(), designs)))
            break;
        state.ResumeTiming();
    }
    state.counters["rowsInAFrame"] = static_cast<double>(mostInAFrame);
}
BENCHMARK(shipyardRebuild)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

/// The same message and frame with the yard closed: what the rebuild adds is the difference.
void shipyardStockAlone(benchmark::State& state) {
    FullYard yard(static_cast<int>(state.range(0)));
    yard.yard->node().remove();
    yard.frames();
    for (auto _ : state) {
        yard.stockMessage();
        yard.frames();
    }
}
BENCHMARK(shipyardStockAlone)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
