// A chapter's map with the mid-game player: twelve stage nodes of four armatures each, the marker and the
// star boxes that can be claimed, jumping.

#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/VeteranPlayer.h"
#include "platform/widget/ScrollView.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/logic/Pve_Level_PopLogic.h"

namespace qf {
namespace {

using Veteran = VeteranPlayer;

/// A frame up to the finished draw list while the first chapter's map, all of it won, scrolls sideways.
void chapterFrame(benchmark::State& state) {
    constexpr double kScrollStep = 7;
    Veteran player;
    player.play(
        "tap HomeBottom/mainbtn\ntap World/pve_battle\ntap Ship_Expedition/viewItem1/Button_Expedition\n"
        "until Pve_Section/Button_zuo\ntap Pve_Section/Button_zuo\ntap Pve_Section/PageView_1\n"
        "until Pve_Level_Pop/Image_273/Text_6\nwait 1");
    player.watch(1);
    ScrollView& map = *l_command->getLogic<Pve_Level_PopLogic>(modules::Pve_Level_Pop)->view->ScrollView_1;
    const double range = map.innerSize().width - map.size().width;
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        map.scrollTo({std::fmod(map.scrollOffset().x + kScrollStep, range), 0});
        player.frame();
        drawCalls = std::max(drawCalls, player.render());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(chapterFrame)->Unit(benchmark::kMicrosecond);

/// The same map standing still, with its loops playing.
void chapterIdleFrame(benchmark::State& state) {
    Veteran player;
    player.play(
        "tap HomeBottom/mainbtn\ntap World/pve_battle\ntap Ship_Expedition/viewItem1/Button_Expedition\n"
        "until Pve_Section/Button_zuo\ntap Pve_Section/Button_zuo\ntap Pve_Section/PageView_1\n"
        "until Pve_Level_Pop/Image_273/Text_6\nwait 1");
    player.watch(1);
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        player.frame();
        drawCalls = std::max(drawCalls, player.render());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(chapterIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
