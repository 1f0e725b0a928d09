// The ship picker's strip of designs, scrolled by hand.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/widget/ScrollView.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/logic/Army_selectShipLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr double kScrollStep = 7;

/// The picker of a new fleet's first slot, over `cards` designs of the first class with ships at rest.
struct Picker : test::TestClient {
    explicit Picker(int cards) {
        // One set of parts serves all the designs, which differ only in their ids.
        const std::string parts{l_cfg2profile->ship_Parts_Ship_Templet.getParts(40101)};
        ReTemplateListMessage designs;
        ReSoldierListMessage stock;
        for (int i = 0; i < cards; ++i) {
            // The same id ties a design to its ships: the third card, i = 2, is 50002 in both
            // lists.
            const Long id = 50'000 + i;
            designs.soldierTemplateList.push_back({.id = id,
                                                   .templateId = id,
                                                   .templateName = "Dart",
                                                   .isActive = 1,
                                                   .shipType = 1,
                                                   .parts = parts});
            stock.soldierTemplateList.push_back(
                {.id = id, .templateId = id, .shipType = 1, .num = 40, .flag = 1});
        }
        server.push(GC_RE_TEMPLATE_LIST, designs);
        server.push(GC_RE_SOLDIER_LIST, stock);
        // The picker is opened for flagship 7, so it is pushed before the module is created.
        server.push(GC_RE_HERO_LIST,
                    {{{.id = 7, .heroTemplateId = firstTemplate(), .star = 1, .level = 1, .flag = 1}}});
        l_command->createModule(modules::Army_selectShip, {.heroId = 7, .index = 1});
        settle();
    }

    // The lowest id whose hero type is 1, or 0 if the sheet has none.
    static int firstTemplate() {
        const auto& sheet = l_cfg2profile->hero_Hero;
        for (const int id : sheet.sortedIds()) {
            if (sheet.getHeroType<int>(id) == 1) return id;
        }
        return 0;
    }

    // Casting to a reference throws std::bad_cast if the node is not a ScrollView, so a changed
    // layout stops the run here.
    ScrollView& strip() const { return dynamic_cast<ScrollView&>(*shown("Army_selectShip/ScrollView_Ship")); }
};

/// A frame up to the finished draw list, while the strip scrolls: the cards near the centre line scale,
/// reorder and fade on each scroll event.
void pickerScrollFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Picker picker(static_cast<int>(count));
    const std::size_t cards =
        l_command->getLogic<Army_selectShipLogic>(modules::Army_selectShip)->cardCount();
    // Checked before timing, since a strip with fewer cards would give a better figure for less
    // work.
    if (!took(state, cards == count, fmt::format("the strip holds {} cards of {}", cards, count))) return;
    ScrollView& strip = picker.strip();
    const double range = strip.innerSize().height - strip.size().height;
    for (auto _ : state) {
        // Steps from where the strip stands now, not from a running total. Over a range of 100, an
        // offset of 98 is followed by 5.
        strip.scrollTo({0, std::fmod(strip.scrollOffset().y + kScrollStep, range)});
        picker.frames();
        // Rendering is part of the timed work, and DoNotOptimize keeps its result in use.
        benchmark::DoNotOptimize(picker.engine.render().batches().size());
    }
    // Counted again after the loop, so the counter shows what the strip held at the end of the
    // scrolling.
    state.counters["cards"] =
        static_cast<double>(l_command->getLogic<Army_selectShipLogic>(modules::Army_selectShip)->cardCount());
    // The draw calls of the final position only, not the most seen on the way as in the flagship
    // benchmarks.
    state.counters["drawCalls"] = static_cast<double>(picker.engine.render().batches().size());
}
BENCHMARK(pickerScrollFrame)->Arg(10)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
