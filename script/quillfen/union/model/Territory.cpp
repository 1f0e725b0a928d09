/*
 * Chooses the texts, pictures, buttons and cost lines for territories and galaxy buffs, mostly
 * from the passed values alone. The exception is showTerritoryOnMap, which acts on the map. Both
 * buff texts take their percentage from buffPercent, and the resource numbers in the lines of
 * buffCostLines are those that buffCostIcon expects.
 */
#include "script/quillfen/union/model/Territory.h"

#include <algorithm>

#include "script/quillfen/world/WorldMap.h"
#include "script/quillfen/world/model/Contest.h"
#include "script/stores/Profile_World.h"

namespace qf {

std::optional<std::string_view> territoryStateKey(int status) {
    // 0, 20 and 21 are kNone, kWar and kPeace. galaxyInfoStateKey has its own keys for the same
    // states, and has one for kPrepare, which gets none here.
    switch (status) {
        case 0: return "Alliance_LingdiList_GalaxyItemLogic_STATE_0";
        case 20: return "Alliance_LingdiList_GalaxyItemLogic_STATE_20";
        case 21: return "Alliance_LingdiList_GalaxyItemLogic_STATE_21";
        // A state that the server names in no table, but this list does.
        case 22: return "Alliance_LingdiList_GalaxyItemLogic_STATE_22";
        default: return std::nullopt;
    }
}

void showTerritoryOnMap(int galaxyId) {
    // showGalaxy is both the attempt and the test: the world is opened only when it returns false.
    if (!WorldMap::showGalaxy(galaxyId)) Profile_World::gotoWorld(galaxyId);
}

std::string territoryBuffText(std::string_view name, double hundredths) {
    return std::string{name} + buffPercent(hundredths) + "%";
}

}  // namespace qf

namespace qf {

namespace {

/// Where the word begins in the name; nothing for an empty word or one that it lacks.
std::optional<std::size_t> find(std::string_view name, std::string_view word) {
    // A search for an empty word succeeds at 0, which would count it as present and cut the whole
    // name away.
    if (word.empty()) return std::nullopt;
    const std::size_t at = name.find(word);
    return at == std::string_view::npos ? std::nullopt : std::optional{at};
}

std::string_view trimEnd(std::string_view text) {
    // The emptiness test must come first, as back() of an empty view is undefined.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string signedBuffText(std::string_view name, std::string_view increase, std::string_view decrease,
                           double hundredths) {
    const auto up = find(name, increase);
    const auto down = find(name, decrease);
    const bool rises = up && !down;
    // Stays the whole name when neither word is found, and the sign is then a minus.
    std::string_view cut = name;
    if (!up) {
        if (down) cut = name.substr(0, *down);
    } else if (!down) {
        cut = name.substr(0, *up);
    } else {
        // Both words: the earlier one says which way it goes.
        cut = name.substr(0, std::min(*up, *down));
    }
    // With "Attack increase" and the word "increase", found at 7, the result begins "Attack +". If
    // both words start at the same place, the strict comparison makes it a minus.
    const bool plus = rises || (up && down && *up < *down);
    // The cut usually ends in the space before the word, so it is trimmed before the text adds its
    // own.
    return std::string{trimEnd(cut)} + " " + (plus ? "+" : "-") + buffPercent(hundredths) + "%";
}

}  // namespace qf

namespace qf {

std::vector<BuffCostLine> buffCostLines(const std::array<Long, 7>& costs, const std::array<Long, 7>& held) {
    constexpr std::size_t kCommon = 4;
    std::vector<BuffCostLine> lines;
    // These four get a line even at cost 0, so the rows 0 to 3 are fixed.
    for (std::size_t i = 0; i < kCommon; ++i)
        lines.push_back({static_cast<int>(i), static_cast<int>(i) + 1, costs[i], held[i]});
    // The last three share one row, so the search stops at the first that costs something: costs
    // 0, 20 and 30 for resources 5 to 7 give a single line with row 4, resource 6 and cost 20.
    for (std::size_t i = kCommon; i < costs.size(); ++i) {
        if (costs[i] == 0) continue;
        lines.push_back({static_cast<int>(kCommon), static_cast<int>(i) + 1, costs[i], held[i]});
        break;
    }
    return lines;
}

std::string buffCostIcon(int resource) {
    // The order is that of the resource numbers, with resource 1 at index 0.
    constexpr std::array kIcons{"shuijin",         "taijin",           "nengyuan",
                                "diguobi",         "NBhuijing_tubiao", "NBfanwuzhi_tubiao",
                                "NBanwuzhi_tubiao"};
    // Guards the index below: 0 or 8 gives an empty path instead of a read outside the array.
    if (resource < 1 || resource > static_cast<int>(kIcons.size())) return {};
    return std::string{"image/icon/"} + kIcons[static_cast<std::size_t>(resource - 1)] + ".png";
}

}  // namespace qf

namespace qf {

TerritoryButtons territoryButtons(const TerritorySide& side) {
    const bool prepare = side.status == TerritoryStatus::kPrepare;
    // `contest` and `open` exclude each other, so at most one of the two enter buttons shows. In
    // preparation, a player who may ally gets secondEnter and unite on another alliance's
    // territory, or dissolve in place of unite once allied. A held territory in state kNone gets
    // no button.
    const bool contest = prepare && side.mayAlly && !side.wild;
    const bool open = side.status == TerritoryStatus::kPeace || side.status == TerritoryStatus::kWar ||
                      side.wild || (prepare && !side.mayAlly);
    return {.firstEnter = open,
            .secondEnter = contest,
            .unite = contest && !side.ours && !side.allied,
            .dissolve = contest && !side.ours && side.allied};
}

std::optional<std::string_view> galaxyInfoStateKey(int status) {
    switch (status) {
        case TerritoryStatus::kNone: return "Alliance_GalaxyInfo_PopLogic_StateEnum_NONE";
        case TerritoryStatus::kPrepare: return "Alliance_GalaxyInfo_PopLogic_StateEnum_PREPARE";
        case TerritoryStatus::kWar: return "Alliance_GalaxyInfo_PopLogic_StateEnum_WAR";
        case TerritoryStatus::kPeace: return "Alliance_GalaxyInfo_PopLogic_StateEnum_PEACE";
        default: return std::nullopt;
    }
}

}  // namespace qf
