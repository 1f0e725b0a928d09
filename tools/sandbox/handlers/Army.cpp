#include "tools/sandbox/handlers/Army.h"

#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/network/client2server/Army.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Ship.h"

namespace qf::sandbox {
namespace {

/// Moves ships of a design from rest into the fleet.
void embark(Player& player, WireArmy& army, const WireSoldierTemplate& design, int count) {
    auto stacks = wire::fromJson<std::vector<FleetStack>>(army.soldiers).value_or(std::vector<FleetStack>{});
    stacks.push_back({longText(design.id), count});
    army.soldiers = wire::toJson(stacks);
    army.ton += floorToInt64(partsTotal(player.sheets, design.parts, "Store")) * count;

    addFreeShips(player, design, -count);
    const WireSoldier stack{.id = player.newId(),
                            .templateId = design.id,
                            .shipType = design.shipType,
                            .num = count,
                            .position = static_cast<int>(stacks.size()),
                            .flag = toInt(StageType::Use),
                            .param = longText(army.id)};
    player.push(GC_SOLDIER_UPDATE, player.state<ShipsState>().stacks.emplace_back(stack));
}

/// Shares most of the flagship's tonnage evenly among the first designs of the classes.
WireArmy formSampleFleet(Player& player, WireHero& hero, std::string name,
                         const std::vector<ShipType>& classes) {
    constexpr double kLoad = 0.9;
    hero.flag = toInt(HeroFlag::InFleet);
    WireArmy army{.id = player.newId(),
                  .heroId = hero.id,
                  .soldiers = "[]",
                  .flag = toInt(ArmyStateType::Free),
                  .name = std::move(name),
                  .lastUpdateTime = player.now()};
    const double share = tonnageOf(player.sheets, hero) * kLoad / static_cast<double>(classes.size());
    for (const ShipType type : classes) {
        const auto* design =
            findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::shipType, toInt(type));
        if (!design) continue;
        const int count =
            floorToInt(divideOrZero(share, partsTotal(player.sheets, design->parts, "Tonnage")));
        if (count > 0) embark(player, army, *design, count);
    }
    return army;
}

ReArmyListMessage armyList(Player& player) {
    return {player.state<ArmiesState>().armies};
}

}  // namespace

void ArmiesState::seedVeteran(Player& player) {
    using enum ShipType;
    const std::pair<const char*, std::vector<ShipType>> fleets[] = {{"First Light", {Type1, Type2, Type3}},
                                                                    {"Iron Tide", {Type2, Type3, Type4}},
                                                                    {"Outriders", {Type1, Type2}}};
    for (const auto& [name, classes] : fleets) {
        WireHero* hero = findBy(player.state<HeroesState>().heroes, &WireHero::flag, toInt(HeroFlag::Free));
        if (!hero) return;
        armies.push_back(formSampleFleet(player, *hero, name, classes));
        armies.back().createArmyTime = player.identity.createTime + std::ssize(armies) * kDay;
    }
}

void addArmy(Features& features) {
    features.keep<ArmiesState>();
    features.on(CG_GET_ARMY_LIST, GC_RE_ARMY_LIST, armyList);
}

}  // namespace qf::sandbox
