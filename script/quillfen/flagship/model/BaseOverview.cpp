/*
 * Computes the base overview's resource figures and ship counts from the player's profile and the
 * sheets. Resources are worked out at once from building and research effects, while ship counts
 * need design lists that may still have to be requested, so shipCounts can return nothing and has
 * to be called again later.
 */
#include "script/quillfen/flagship/model/BaseOverview.h"

#include "script/rules/city/Yields.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/ShipClasses.h"

namespace qf {
namespace {

/// Bonuses count in ten-thousandths.
constexpr double kBonusUnit = 10000;

// Building and research effects add up before use, so two bonuses are summed, not multiplied.
double effectOf(Effect effect) {
    return l_profile->building->getEffectValue(effect) + l_profile->tech->getEffectValue(effect);
}

Long stockOf(const CityRecord& city, ResourceType resource) {
    switch (resource) {
        case ResourceType::resourceA: return city.resourceA;
        case ResourceType::resourceB: return city.resourceB;
        case ResourceType::resourceC: return city.resourceC;
        case ResourceType::resourceD: return city.resourceD;
        default: return 0;
    }
}

// Adds idle ships and those in use: 3 free and 5 used count as 8. A missing free number counts as
// 0.
Long shipsOf(ShipType shipType) {
    Long count = 0;
    l_profile->ship->askForTemplateList(shipType);
    for (const auto& design : l_profile->ship->getTemplateList(shipType)) {
        count += design->ship.FreeNum.value_or(0) + design->ship.UseNum;
    }
    return count;
}

}  // namespace

ResourceOverview resourceOverview(ResourceType resource) {
    const YieldKind* kind = yieldKindOf(resource);
    // A resource with no yield kind gives zeros throughout.
    if (!kind) return {};
    // Unlike the mine's own panel, the overview counts neither buffs nor VIP, and cuts nothing off.
    const double bonus = effectOf(kind->bonus) / kBonusUnit;
    const double initial = l_cfg2profile->player_initial_role.numberAt(kInitialRole, kind->initialLimit);
    // An output of 1200 with a bonus effect of 2500 yields 1200 * 1.25 = 1500.
    return {.yield = effectOf(kind->output) * (1 + bonus),
            .stock = static_cast<double>(stockOf(l_profile->city->getCityData(), resource)),
            .capacity = effectOf(kind->capacity) + initial};
}

std::optional<ShipCounts> shipCounts() {
    bool held = true;
    for (const ShipType shipType : kOwnShipTypes) {
        // The loop runs on past a missing list, so one call requests all that are missing.
        if (l_profile->ship->hasTemplateList(shipType)) continue;
        held = false;
        l_profile->ship->askForTemplateList(shipType);
    }
    if (!held) return std::nullopt;
    return ShipCounts{.light = shipsOf(ShipType::Type1) + shipsOf(ShipType::Type2),
                      .heavy = shipsOf(ShipType::Type3) + shipsOf(ShipType::Type4)};
}

}  // namespace qf
