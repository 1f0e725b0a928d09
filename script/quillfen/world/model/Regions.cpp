/*
 * Sorts the territories' marks by region for display and scales the region chart to the screen.
 */
#include "script/quillfen/world/model/Regions.h"

#include <algorithm>

#include "script/sheets/Cfg2Profile.h"

namespace qf {

int regionOf(int galaxyId) {
    return l_cfg2profile->world_galaxy.getBelongGroup<int>(galaxyId);
}

std::vector<TerritoryArgs> territoriesInOrder(std::vector<WireBattleMarkStar> marks) {
    // The stable sort keeps marks of the same region in the order they came.
    std::ranges::stable_sort(marks, {},
                             [](const WireBattleMarkStar& mark) { return regionOf(mark.belongGalaxy); });
    std::vector<TerritoryArgs> territories;
    for (int number = 0; const WireBattleMarkStar& mark : marks) {
        // A mark without an alliance's short name counts as wild.
        const auto belong = mark.leagueShort.empty() ? Galaxy_Type_Enum::WILD : Galaxy_Type_Enum::NONWILD;
        territories.push_back({mark, belong, ++number});
    }
    return territories;
}

double regionChartScale(Size screen, double topBarHeight) {
    constexpr Size kDesign{640, 960};
    constexpr double kShortScreenShare = 0.9;
    const double byWidth = screen.width / kDesign.width;
    // On 640 by 1136 with a bar of 100, 1036 / 960 exceeds 1, so the width decides and gives 1. On
    // 640 by 960, 860 / 960 falls short, and the result is 0.9.
    if ((screen.height - topBarHeight) / kDesign.height > byWidth) return byWidth;
    return screen.height / kDesign.height * kShortScreenShare;
}

}  // namespace qf
