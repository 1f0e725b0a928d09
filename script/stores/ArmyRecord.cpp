/*
 * Turns the server's fleet entry into a record with summed stats. assign reads the stacks from
 * their JSON text and adds up each design's stats times its number of ships into param;
 * setFlagship then builds the fleet's own stats from param and the hero. So assign comes first,
 * and after each further assign setFlagship must run again, or the totals still describe the old
 * ships. The designs come from the ship store of the global l_profile.
 */
#include "script/stores/ArmyRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/ParseExactly.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/Json.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"

namespace qf {
namespace {

/// Always decimal here, even at the length at which other identifiers are hexadecimal.
Long readDesignId(const Json& value) {
    // An id that does not parse as decimal text is read as a JSON number, and as 0 if that fails
    // too.
    return parseExactly<Long>(value.text().value_or("")).value_or(value.longValue().value_or(0));
}

/// What one ship brings to a fleet.
FleetStats statsOf(const ShipBuild& ship, ResearchBonus research) {
    const auto total = [research](double base, double bonus) {
        return research == ResearchBonus::Counted ? base + bonus : base;
    };
    FleetStats stats{.Combat_Power = total(ship.Combat_Power, ship.AddCombat_Power),
                     .Store = total(ship.Store, ship.AddStore),
                     .Shield = total(ship.Shield, ship.AddShield),
                     .Armor = total(ship.Armor, ship.AddArmor),
                     .Air_Defense = total(ship.Air_Defense, ship.AddAir_Defense),
                     .Anti_Missile = total(ship.Anti_Missile, ship.AddAnti_Missile),
                     .Air_Action = total(ship.Air_Action, ship.AddAir_Action)};
    std::ranges::transform(ship.Param, ship.AddParam, stats.attack.begin(), total);

    // In a fleet, the air branch counts its bombing in place of its air action.
    double& air = stats.attack.back();
    // Drops the sum that the transform has just stored for this branch, so that the loop builds it
    // from the ship's parts alone.
    air = 0;
    for (const ShipPart& part : ship.shipparts) {
        // Lower counts whether or not research does: Damage 30, AddDamage 5 and Lower 10 add 45
        // with research and 40 without.
        if (part.Parts_Branch == PartsAttType::Air) air += total(part.Damage, part.AddDamage) + part.Lower;
    }
    return stats;
}

FleetStats statsOf(const HeroRecord& hero) {
    return {.Combat_Power = hero.CombatPower,
            .Store = hero.Store,
            .Shield = hero.Shield,
            .Armor = hero.Armor,
            .Air_Defense = hero.AirDefense,
            .Anti_Missile = hero.AntiMissile,
            .Air_Action = hero.AirAction,
            .attack = hero.Param};
}

void add(FleetStats& sum, const FleetStats& each, double count) {
    sum.Combat_Power += each.Combat_Power * count;
    sum.Store += each.Store * count;
    sum.Shield += each.Shield * count;
    sum.Armor += each.Armor * count;
    sum.Air_Defense += each.Air_Defense * count;
    sum.Anti_Missile += each.Anti_Missile * count;
    sum.Air_Action += each.Air_Action * count;
    for (std::size_t branch = 0; branch < kWeaponBranches; ++branch) {
        sum.attack[branch] += each.attack[branch] * count;
    }
}

ArmyParam sumStacks(std::span<const ShipStack> stacks, ResearchBonus research) {
    ArmyParam sum;
    FleetShips ships;
    for (const ShipStack& stack : stacks) {
        // The design is requested before the lookup, but the loop takes only what the store holds
        // at that moment. A stack without a design is skipped, so the sums can fall short of the
        // whole fleet.
        l_profile->ship->askForTemplateDateById(stack.templateId);
        const auto design = l_profile->ship->getTemplateDateById(stack.templateId);
        if (!design) continue;
        const auto count = static_cast<double>(stack.num);
        add(sum, statsOf(*design, research), count);
        // Speed cannot be multiplied by the count and summed like the other stats, so it goes to
        // FleetShips together with the weight, and both results are copied over after the loop.
        ships.add(design->Speed, design->Tonnage, count);
    }
    sum.Tonnage = ships.load;
    sum.Speed = ships.pace;
    return sum;
}

}  // namespace

std::vector<ShipStack> readSoldiers(std::string_view text) {
    std::vector<ShipStack> stacks;
    for (const Json& element : Json::parse(text).elements()) {
        // An element without a readable id or number still becomes a stack, with 0 in its place,
        // so stacks match the array's elements one for one.
        stacks.push_back({readDesignId(element["templateId"]), element["num"].longValue().value_or(0)});
    }
    return stacks;
}

std::string soldiersText(std::span<const ShipStack> stacks) {
    std::vector<std::string> elements;
    for (const ShipStack& stack : stacks) {
        // The id is quoted and the number is not, which readSoldiers accepts. Doubled braces are
        // how fmt writes a literal brace.
        elements.push_back(fmt::format(R"({{"templateId":"{}","num":{}}})", stack.templateId, stack.num));
    }
    return fmt::format("[{}]", fmt::join(elements, ","));
}

void ArmyRecord::assign(const WireArmy& entry, ResearchBonus research) {
    id = entry.id;
    heroId = entry.heroId;
    soldiers = readSoldiers(entry.soldiers);
    flag = ArmyStateType{entry.flag};
    name = entry.name;
    createArmyTime = entry.createArmyTime;
    lastUpdateTime = entry.lastUpdateTime;
    ton = entry.ton;
    // Counts every stack, also those that the sums skip for want of a design.
    curSeleNum = static_cast<int>(soldiers.size());
    // Needs the new soldiers, so it follows them. The sums are replaced as a whole, so repeated
    // updates do not pile up.
    param = sumStacks(soldiers, research);
}

void ArmyRecord::setFlagship(const HeroRecord& hero) {
    // Starts over from the ships' sums, so a second call does not add a flagship twice: with 500
    // Armor in ships and 20 in the hero, each call gives 520.
    static_cast<FleetStats&>(*this) = param;
    add(*this, statsOf(hero), 1);
    icon = hero.icon;
    Speed = fleetPace(hero.Speed, param.Speed);
    // The limit comes from the flagship and the used weight from the ships alone.
    Tonnage = hero.tonnage;
    UseTonnage = param.Tonnage;
}

}  // namespace qf
