#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "script/network/client2server/Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/stores/ArmyRecord.h"
#include "script/stores/Tools.h"

namespace qf {

/// The tons of one ship of a design, or nothing when the stores do not hold the design.
using WeighDesign = std::function<std::optional<double>(Long templateId)>;

/// Cuts a fleet's stacks down to what a flagship of `tonnage` carries, in slot order: the stacks that fit
/// stay whole, the first that does not keeps the ships that still fit (perhaps none), and every later one is
/// dropped. Empty slots stay, and so does a stack whose design cannot be weighed, which counts as nothing.
[[nodiscard]] std::vector<ShipStack> unloadSomeShips(std::span<const ShipStack> stacks, double tonnage,
                                                     const WeighDesign& weigh);

/// The stacks with `stack` in slot `index` (from 1), in place of what stood there. Slots before it that the
/// list does not reach yet are added empty.
[[nodiscard]] std::vector<ShipStack> withStack(std::vector<ShipStack> stacks, int index, ShipStack stack);

/// The most ships of a design that a slot may take: as many as fit in the tons left, but no more than are
/// at hand, and never fewer than none. A design that weighs nothing is held back by the ships at hand only.
[[nodiscard]] Long maxShipCount(double limit, double otherStacks, double perShip, Long available);

/// The request that sends a fleet's composition: the player's own fleets have one for creating and changing,
/// the alliance's one for each.
enum class FleetRequest { CreateArmy, UpdateLeagueArmy, CreateLeagueArmy };

[[nodiscard]] FleetRequest fleetRequestFor(KJ_TYPE kind, bool exists);

/// Hands `send` the request that fits and its message, for the caller to send or to ask with:
///
///     sendComposition(kind, exists, {.id = id, .heroId = hero, .soldiers = text},
///                     [&](auto request, const auto& message) { ask(request, message, &X::onResult); });
template <class Send>
void sendComposition(KJ_TYPE kind, bool exists, const CreateArmyMessage& fleet, Send&& send) {
    switch (fleetRequestFor(kind, exists)) {
        case FleetRequest::CreateArmy: return send(CG_CREATE_ARMY, fleet);
        case FleetRequest::UpdateLeagueArmy:
            return send(
                CG_UPDATE_LEAGUEARMY,
                UpdateLeagueArmyMessage{.id = fleet.id, .heroId = fleet.heroId, .soldiers = fleet.soldiers});
        case FleetRequest::CreateLeagueArmy:
            return send(CG_CREATE_LEAGUEARMY,
                        CreateLeagueArmyMessage{.heroId = fleet.heroId, .soldiers = fleet.soldiers});
    }
}

/// The same, sent with no one waiting for the answer.
void sendComposition(KJ_TYPE kind, bool exists, const CreateArmyMessage& fleet);

}  // namespace qf
