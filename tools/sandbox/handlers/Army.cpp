/*
 * Forms, changes and breaks up the player's fleets. A fleet is spread over three records that must
 * agree: the army with its composition as JSON text, the ship stacks that carry the army's id, and
 * the flag of its flagship. composeFleet() checks a request in full, returns the old ships to rest
 * with disembark() and takes the new ones with load(). keepShips() writes losses into the same
 * records, and refreshCargo() corrects the cargo room on each tick.
 */
#include "tools/sandbox/handlers/Army.h"

#include <algorithm>
#include <utility>

#include "platform/core/ParseExactly.h"
#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/network/client2server/Army.h"
#include "script/rules/tech/Bonuses.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

// The values count up from 1, so a result inserted in the middle would shift the numbers of those
// after it.
enum class ArmyResult {
    Ok = 1,
    NoSuchFleet,
    NotAtHome,
    NoSuchFlagship,
    FlagshipBusy,
    TooFewShips,
    TooHeavy,
    BadStacks,
    BadName
};

/// The stack that holds the fleet's ships of a design.
WireSoldier* fleetStack(Player& player, Long armyId, Long designId) {
    // A stack belongs to a fleet by its flag together with the army's id, written as text in
    // `param`. The pointer is good until the vector of stacks changes.
    for (WireSoldier& stack : player.state<ShipsState>().stacks) {
        if (stack.flag == toInt(StageType::Use) && stack.param == longText(armyId) &&
            stack.templateId == designId)
            return &stack;
    }
    return nullptr;
}

/// Moves ships of a design from rest into the fleet, into the slot at `position`.
void embark(Player& player, const WireArmy& army, const WireSoldierTemplate& design, Long count,
            int position) {
    // The ships leave rest first, then appear as a new stack. No existing stack of the fleet is
    // looked for, so a recomposed fleet must have been emptied by disembark() before. Growing the
    // vector may invalidate pointers to stacks.
    addFreeShips(player, design, -count);
    const WireSoldier stack{.id = player.newId(),
                            .templateId = design.id,
                            .shipType = design.shipType,
                            .num = count,
                            .position = position,
                            .flag = toInt(StageType::Use),
                            .param = longText(army.id)};
    player.push(GC_SOLDIER_UPDATE, player.state<ShipsState>().stacks.emplace_back(stack));
}

/// Sends every ship of the fleet back to rest.
void disembark(Player& player, const WireArmy& army) {
    auto& stacks = player.state<ShipsState>().stacks;
    for (const FleetStack& entry : stacksOf(army)) {
        const WireSoldierTemplate* design = designOf(player, entry.templateId);
        WireSoldier* held = design ? fleetStack(player, army.id, design->id) : nullptr;
        if (!held) continue;
        // What the fleet holds, whatever entry named the design: an emptied slot may name it too.
        WireSoldier emptied = *held;
        std::erase_if(stacks, [&](const WireSoldier& stack) { return stack.id == emptied.id; });
        // The client is sent the stack with a count of 0, and then the ships go back to rest. The
        // copy is needed because the erase has already removed the original. A second entry naming
        // this design finds no stack and is skipped, so ships are not returned twice.
        const Long ships = std::exchange(emptied.num, 0);
        player.push(GC_SOLDIER_UPDATE, emptied);
        addFreeShips(player, *design, ships);
    }
}

void setHeroFlag(Player& player, Long heroId, SHHIP_FLAG_TYPE flag) {
    WireHero* hero = findBy(player.state<HeroesState>().heroes, &WireHero::id, heroId);
    if (!hero) return;
    hero->flag = toInt(flag);
    player.push(GC_HERO_UPDATE, {*hero});
}

/// Counts `ships` of the design in the fleet's pace and load.
void addStack(const Player& player, FleetShips& fleet, const WireSoldierTemplate& design, double ships) {
    fleet.add(partsTotal(player.sheets, design.parts, "Speed"),
              partsTotal(player.sheets, design.parts, "Tonnage"), ships);
}

/// Fills the fleet with the stacks, which the caller has checked; the cargo follows the ships.
void load(Player& player, WireArmy& army, const std::vector<FleetStack>& stacks) {
    for (std::size_t slot = 0; slot < stacks.size(); ++slot) {
        const FleetStack& entry = stacks[slot];
        if (entry.num <= 0) continue;
        // Positions count from 1 and keep gaps: entries of 5, 0 and 3 ships land in positions 1
        // and 3. The design is dereferenced without a test, which is why unknown designs have to
        // be refused earlier.
        embark(player, army, *designOf(player, entry.templateId), entry.num, static_cast<int>(slot) + 1);
    }
    army.ton = cargoOf(player, stacks);
    // The whole list is stored, with its empty entries, so that the slots keep their order.
    army.soldiers = wire::toJson(stacks);
    army.lastUpdateTime = player.now();
}

/// Checks a composition against the ships at rest (and those the fleet holds already) and the flagship.
ArmyResult checkStacks(Player& player, const std::vector<FleetStack>& stacks, const WireArmy* army,
                       const WireHero& hero) {
    if (stacks.size() > CreateArmyMessage::kStackSlots) return ArmyResult::BadStacks;
    FleetShips ships;
    for (const FleetStack& entry : stacks) {
        if (entry.num < 0) return ArmyResult::BadStacks;
        // Comes before the design is looked up, so an empty slot may name a design that does not
        // exist.
        if (entry.num == 0) continue;
        const WireSoldierTemplate* design = designOf(player, entry.templateId);
        if (!design) return ArmyResult::BadStacks;
        // A slot that was emptied may name a design that another slot now holds.
        const auto sameDesign = [&](const FleetStack& other) {
            return other.num > 0 && other.templateId == entry.templateId;
        };
        // Each entry is measured against the same ships. With 10 available, two entries of 6 would
        // both pass on their own, so a repeated design is refused.
        if (std::ranges::count_if(stacks, sameDesign) > 1) return ArmyResult::BadStacks;
        const auto* atRest = findBy(
            player.state<ShipsState>().stacks,
            [&](const WireSoldier& stack) {
                return stack.templateId == design->id && stack.flag == toInt(StageType::Free);
            },
            true);
        const WireSoldier* held = army ? fleetStack(player, army->id, design->id) : nullptr;
        // Ships already in the fleet count as available because disembark() frees them before
        // load() runs: 30 at rest and 20 aboard allow 50.
        const Long available = (atRest ? atRest->num : 0) + (held ? held->num : 0);
        if (entry.num > available) return ArmyResult::TooFewShips;
        addStack(player, ships, *design, entry.num);
    }
    // The load is summed over all entries, and one that exactly equals the flagship's tonnage is
    // accepted.
    if (ships.load > tonnageOf(player.sheets, hero)) return ArmyResult::TooHeavy;
    return ArmyResult::Ok;
}

/// An id of 0 forms a fleet; another recomposes that fleet, freeing a flagship that it replaces.
ArmyResult composeFleet(Player& player, const CreateArmyMessage& request) {
    const auto stacks = wire::fromJson<std::vector<FleetStack>>(request.soldiers);
    if (!stacks) return ArmyResult::BadStacks;
    auto& armies = player.state<ArmiesState>().armies;
    WireArmy* army = nullptr;
    if (request.id != 0) {
        army = findBy(armies, &WireArmy::id, request.id);
        if (!army) return ArmyResult::NoSuchFleet;
        if (army->flag != toInt(ArmyStateType::Free)) return ArmyResult::NotAtHome;
    }
    const WireHero* hero = findBy(player.state<HeroesState>().heroes, &WireHero::id, request.heroId);
    if (!hero) return ArmyResult::NoSuchFlagship;
    // The fleet's present flagship is not free, yet it may go on leading, so it is exempt from the
    // next test.
    const bool leads = army && army->heroId == hero->id;
    if (!leads && hero->flag != toInt(SHHIP_FLAG_TYPE::FREE)) return ArmyResult::FlagshipBusy;
    // The last check that can refuse. Nothing has been changed up to here, so a refused request
    // leaves fleets, ships and flagships as they were.
    if (const ArmyResult checked = checkStacks(player, *stacks, army, *hero); checked != ArmyResult::Ok)
        return checked;

    if (army) {
        disembark(player, *army);
        // Must run before heroId is overwritten below, since it is the old flagship that is
        // released.
        if (!leads) setHeroFlag(player, army->heroId, SHHIP_FLAG_TYPE::FREE);
    } else {
        // The name is built before the fleet is added: with two fleets present the new one is
        // "Squadron 3".
        army = &armies.emplace_back(WireArmy{.id = player.newId(),
                                             .flag = toInt(ArmyStateType::Free),
                                             .name = "Squadron " + std::to_string(armies.size() + 1),
                                             .createArmyTime = player.now()});
    }
    army->heroId = hero->id;
    load(player, *army, *stacks);
    player.push(GC_ARMY_UPDATE, *army);
    if (!leads) setHeroFlag(player, hero->id, SHHIP_FLAG_TYPE::FORMATION);
    return ArmyResult::Ok;
}

ArmyResult rename(Player& player, const RenameArmyMessage& request) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, request.id);
    if (!army) return ArmyResult::NoSuchFleet;
    // The length is measured in bytes, and an empty name is refused.
    if (request.name.empty() || request.name.size() > RenameArmyMessage::kNameBytes)
        return ArmyResult::BadName;
    army->name = request.name;
    player.push(GC_ARMY_UPDATE, *army);
    return ArmyResult::Ok;
}

/// Only a fleet at home breaks up; the answer's id of 0 says that it did not.
DisbandArmyResultMessage disband(Player& player, const DisbandArmyMessage& request) {
    auto& armies = player.state<ArmiesState>().armies;
    WireArmy* army = findBy(armies, &WireArmy::id, request.id);
    if (!army || army->flag != toInt(ArmyStateType::Free)) return {0};
    // Ships and flagship are released while the army still exists, as both steps read from it. The
    // erase leaves `army` dangling, so the answer takes its id from the request.
    disembark(player, *army);
    setHeroFlag(player, army->heroId, SHHIP_FLAG_TYPE::FREE);
    std::erase_if(armies, [&](const WireArmy& each) { return each.id == request.id; });
    return {request.id};
}

/// Shares most of the flagship's tonnage evenly among the first designs of the classes.
WireArmy formSampleFleet(Player& player, WireHero& hero, std::string name,
                         const std::vector<ShipType>& classes) {
    constexpr double kLoad = 0.9;
    hero.flag = toInt(SHHIP_FLAG_TYPE::FORMATION);
    WireArmy army{.id = player.newId(),
                  .heroId = hero.id,
                  .soldiers = "[]",
                  .flag = toInt(ArmyStateType::Free),
                  .name = std::move(name),
                  .lastUpdateTime = player.now()};
    // A tonnage of 1000 and three classes give 900 / 3 = 300 for each. A design of 40 then fits 7
    // times, if that many are at rest. The share of a class without a design is not passed on to
    // the others.
    const double share = tonnageOf(player.sheets, hero) * kLoad / static_cast<double>(classes.size());
    std::vector<FleetStack> stacks;
    for (const ShipType type : classes) {
        const auto* design =
            findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::shipType, toInt(type));
        if (!design) continue;
        const auto* atRest = findBy(
            player.state<ShipsState>().stacks,
            [&](const WireSoldier& stack) {
                return stack.templateId == design->id && stack.flag == toInt(StageType::Free);
            },
            true);
        const int fits = floorToInt(divideOrZero(share, partsTotal(player.sheets, design->parts, "Tonnage")));
        const int count = std::min<int>(fits, atRest ? static_cast<int>(atRest->num) : 0);
        if (count > 0) stacks.push_back({longText(design->id), count});
    }
    // Entries without ships were left out above, so the positions have no gaps here, and each
    // entry names a design that was just found, as load() requires.
    load(player, army, stacks);
    return army;
}

ReArmyListMessage armyList(Player& player) {
    return {player.state<ArmiesState>().armies};
}

/// The lightest flagship of all, which no fleet of the veteran's could follow with all its ships: of a
/// template not held yet where one is as light, so that the copies of the others stay as they were seeded.
void grantLightFlagship(Player& player) {
    const auto& rows = player.sheets.hero_Hero;
    const auto& held = player.state<HeroesState>().heroes;
    const auto isHeld = [&](int id) { return findBy(held, &WireHero::heroTemplateId, id) != nullptr; };
    std::optional<int> lightest;
    for (const int id : rows.sortedIds()) {
        if (rows.getHeroType<int>(id) == kAllianceHeroType || rows.getHeroType<int>(id) == kFodderHeroType)
            continue;
        // A lower cost limit wins; at equal limits a template not yet held displaces a held one.
        // Any other tie keeps the earlier candidate in the order of the ids.
        const auto better = [&](int than) {
            if (rows.getHeroCostLimit(id) != rows.getHeroCostLimit(than))
                return rows.getHeroCostLimit(id) < rows.getHeroCostLimit(than);
            return isHeld(than) && !isHeld(id);
        };
        if (!lightest || better(*lightest)) lightest = id;
    }
    if (lightest) grantHero(player, *lightest);
}

}  // namespace

std::vector<FleetStack> stacksOf(const WireArmy& army) {
    // Text that cannot be read counts as a fleet without ships.
    return wire::fromJson<std::vector<FleetStack>>(army.soldiers).value_or(std::vector<FleetStack>{});
}

WireSoldierTemplate* designOf(Player& player, std::string_view templateId) {
    // An id that does not parse gives null, just like an unknown one, so callers have a single
    // case to handle. The result points into the player's designs and lasts until that vector
    // changes.
    const auto id = parseExactly<Long>(templateId);
    return id ? findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::id, *id) : nullptr;
}

FleetShips shipsOf(Player& player, const WireArmy& army) {
    FleetShips ships;
    for (const FleetStack& stack : stacksOf(army)) {
        if (const WireSoldierTemplate* design = designOf(player, stack.templateId))
            addStack(player, ships, *design, stack.num);
    }
    return ships;
}

Long cargoOf(Player& player, const std::vector<FleetStack>& stacks) {
    Long room = 0;
    for (const FleetStack& entry : stacks) {
        const WireSoldierTemplate* design = designOf(player, entry.templateId);
        if (design && entry.num > 0)
            room += floorToInt64(partsTotal(player.sheets, design->parts, "Store")) * entry.num;
    }
    return floorToInt64(raisedBy(static_cast<double>(room), effectValue(player, kFleetCargo)));
}

void keepShips(Player& player, WireArmy& army, const std::vector<FleetStack>& left) {
    auto& stacks = player.state<ShipsState>().stacks;
    std::vector<FleetStack> kept = stacksOf(army);
    for (FleetStack& entry : kept) {
        const WireSoldierTemplate* design = designOf(player, entry.templateId);
        WireSoldier* held = design ? fleetStack(player, army.id, design->id) : nullptr;
        if (!held || entry.num <= 0) continue;
        const auto* survivors = findBy(left, &FleetStack::templateId, entry.templateId);
        // The fleet can shrink here but not grow. Of 20 ships, a report of 12 leaves 12, a report
        // of 25 leaves 20, and a design that the report does not mention keeps all 20. Lost ships
        // do not return to rest.
        entry.num = std::clamp<int>(survivors ? survivors->num : entry.num, 0, entry.num);
        held->num = entry.num;
        player.push(GC_SOLDIER_UPDATE, *held);
        // The stack goes after its count of 0 has been pushed. The id is copied first because the
        // erase moves elements while it runs, and `held` may then point at another stack. The
        // entry itself stays in `kept` with 0 ships, which preserves the slot order.
        if (held->num == 0) {
            const Long id = held->id;
            std::erase_if(stacks, [&](const WireSoldier& stack) { return stack.id == id; });
        }
    }
    army.ton = cargoOf(player, kept);
    army.soldiers = wire::toJson(kept);
    army.lastUpdateTime = player.now();
    player.push(GC_ARMY_UPDATE, army);
}

/// Three fleets: one at home, one flying out and one gathering (the marches send those two). A light flagship
/// stays free.
void ArmiesState::seedVeteran(Player& player) {
    using enum ShipType;
    const std::pair<const char*, std::vector<ShipType>> fleets[] = {{"First Light", {Type1, Type2, Type3}},
                                                                    {"Iron Tide", {Type2, Type3, Type4}},
                                                                    {"Outriders", {Type1, Type2}}};
    const auto isLeader = [&](const WireHero& hero) {
        return hero.flag == toInt(SHHIP_FLAG_TYPE::FREE) &&
               player.sheets.hero_Hero.getHeroType<int>(hero.heroTemplateId) != kFodderHeroType;
    };
    // formSampleFleet() takes the hero out of the free ones, so each round finds the next leader.
    // When none is left, the remaining fleets are not formed.
    for (const auto& [name, classes] : fleets) {
        WireHero* hero = findBy(player.state<HeroesState>().heroes, isLeader, true);
        if (!hero) break;
        armies.push_back(formSampleFleet(player, *hero, name, classes));
        // The size already includes the new fleet, so the first dates from one day after the
        // role's creation and the third from three days after.
        armies.back().createArmyTime = player.identity.createTime + std::ssize(armies) * kDay;
    }
    // Granted after the loop, or one of the fleets above could have taken it as its leader.
    grantLightFlagship(player);
}

void refreshCargo(Player& player) {
    for (WireArmy& army : player.state<ArmiesState>().armies) {
        const Long ton = cargoOf(player, stacksOf(army));
        // Runs on each tick, so an unchanged fleet is passed over without a message. A difference
        // arises when the cargo bonus changes while the ships stay the same.
        if (ton == army.ton) continue;
        army.ton = ton;
        army.lastUpdateTime = player.now();
        player.push(GC_ARMY_UPDATE, army);
    }
}

void addArmy(Features& features) {
    features.keep<ArmiesState>();
    features.onTick(refreshCargo);
    features.on(CG_GET_ARMY_LIST, armyList);
    features.on(CG_CREATE_ARMY, composeFleet);
    features.on(CG_RENAME_ARMY, rename);
    features.on(CG_DISBAND_ARMY, disband);
}

}  // namespace qf::sandbox
