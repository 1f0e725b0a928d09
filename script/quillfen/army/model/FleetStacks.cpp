/*
 * Computes a fleet's stacks and ship limits from the arguments alone and picks the request that
 * sends them. Only the sendComposition defined here acts, through l_msgSender.
 */
#include "script/quillfen/army/model/FleetStacks.h"

#include <algorithm>
#include <cmath>

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"

namespace qf {

std::vector<ShipStack> unloadSomeShips(std::span<const ShipStack> stacks, double tonnage,
                                       const WeighDesign& weigh) {
    std::vector<ShipStack> kept;
    double useTonnage = 0;
    for (const ShipStack& stack : stacks) {
        const std::optional<double> perShip = stack.num > 0 ? weigh(stack.templateId) : std::nullopt;
        if (!perShip) {
            kept.push_back(stack);
            continue;
        }
        const double weight = *perShip * static_cast<double>(stack.num);
        if (useTonnage + weight > tonnage) {
            // For 100 tons with 60 used, five ships of 10 weigh too much, so 4 stay. The break
            // then drops all later stacks.
            const double fits = std::max(0.0, divideOrZero(tonnage - useTonnage, *perShip));
            kept.push_back({stack.templateId, std::min(stack.num, floorToInt64(fits))});
            break;
        }
        kept.push_back(stack);
        useTonnage += weight;
    }
    return kept;
}

std::vector<ShipStack> withStack(std::vector<ShipStack> stacks, int index, ShipStack stack) {
    // An index below 1 counts as 1. Index 3 on a list of one stack makes it three long.
    const auto slot = static_cast<std::size_t>(std::max(index, 1) - 1);
    if (stacks.size() <= slot) stacks.resize(slot + 1);
    stacks[slot] = stack;
    return stacks;
}

Long maxShipCount(double limit, double otherStacks, double perShip, Long available) {
    const Long atHand = std::max<Long>(available, 0);
    if (perShip <= 0) return atHand;
    const double fits = std::floor((limit - otherStacks) / perShip);
    // Other stacks already over the limit make fits negative, which gives 0. With 60 tons left,
    // ships of 7 give 8.
    if (!(fits > 0)) return 0;
    return std::min(atHand, floorToInt64(fits));
}

FleetRequest fleetRequestFor(KJ_TYPE kind, bool exists) {
    // For this kind, exists makes no difference: one request both creates and changes.
    if (kind == KJ_TYPE::Own) return FleetRequest::CreateArmy;
    return exists ? FleetRequest::UpdateLeagueArmy : FleetRequest::CreateLeagueArmy;
}

void sendComposition(KJ_TYPE kind, bool exists, const CreateArmyMessage& fleet) {
    sendComposition(kind, exists, fleet,
                    [](auto request, const auto& message) { l_msgSender->sendMessage(request, message); });
}

}  // namespace qf
