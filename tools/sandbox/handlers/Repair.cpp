/*
 * Turns damaged ships back into free ones, either at once for gold or through the repair queue for
 * resources. A request is first cut down to what is really damaged, and that order, not the
 * request, is then measured against the berths, priced, timed and taken from the damaged stacks.
 * On the queue the order travels as the job's details and ends in the same completing function
 * that the instant path calls directly.
 */
#include "script/rules/repair/Repair.h"

#include <cmath>

#include <fmt/core.h>

#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Ship.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/tech/Effects.h"
#include "script/rules/vip/Privileges.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

struct RepairState {
    static constexpr auto kKey = "repair";
    /// One stack for each design.
    std::vector<WireSoldier> damaged;
    WIRE_FIELDS(damaged)

    /// Some ships of the first design of each class.
    void seedVeteran(Player& player) {
        // The class number is raised inside the lookup, so it keeps pace with the counts even when
        // a class without a design is skipped: class 1 gets 24 ships, class 2 gets 12, class 3
        // gets 3 and class 4 gets 1. The designs must be in place before this runs, or no stack is
        // added.
        constexpr std::array<Long, 4> kShipsByClass{24, 12, 3, 1};
        for (int shipType = 0; const Long count : kShipsByClass) {
            const auto* design =
                findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::shipType, ++shipType);
            if (!design) continue;
            damaged.push_back(
                {.id = player.newId(), .templateId = design->id, .shipType = shipType, .num = count});
        }
    }
};

struct RepairDetails {
    /// The stacks under repair, each with the number taken from it.
    std::vector<WireSoldier> ships;
    // The counts of `ships` in the same order, each followed by a comma: stacks of 5 and 12 give
    // "5,12,".
    std::string repairNumStr;
    WIRE_FIELDS(ships, repairNumStr)
};

// Points into the player's own list of designs, so the result must not be kept while that list may
// grow. Null when the stack's design is not in it.
const WireSoldierTemplate* designOf(Player& player, const WireSoldier& stack) {
    return findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::id, stack.templateId);
}

/// The damaged ships that the request names, and never more of them than there are.
RepairDetails readOrder(Player& player, const RepairShipMessage& request) {
    // The two lists belong together by position: the third count is for the third id.
    const auto ids = StringUtil::split(request.id, ',');
    const auto counts = StringUtil::split(request.num, ',');
    RepairDetails order;
    // Walks the damaged stacks rather than the request, so an id named twice still counts once,
    // with the count at its first place. Each stack is a copy, and cutting its number leaves the
    // plant as it is.
    for (WireSoldier stack : player.state<RepairState>().damaged) {
        const auto index = static_cast<std::size_t>(std::ranges::find(ids, longText(stack.id)) - ids.begin());
        // An id that is not named gives an index equal to the size of `ids`, which the test turns
        // away, as it does an id without a count. Dropping stacks without a design here is what
        // lets `total` use the design without a test.
        if (index >= std::min(ids.size(), counts.size()) || !designOf(player, stack)) continue;
        // With 12 ships damaged, a request for 20 takes 12. A count that cannot be read becomes 0,
        // and the stack is left out.
        stack.num = std::min(stack.num, toCount<Long>(counts[index]).value_or(0));
        if (stack.num <= 0) continue;
        order.repairNumStr += fmt::format("{},", stack.num);
        order.ships.push_back(stack);
    }
    return order;
}

/// A column of the parts sheet, summed over all ships of the order.
double total(Player& player, const RepairDetails& order, std::string_view column) {
    double sum = 0;
    for (const WireSoldier& stack : order.ships) {
        sum += partsTotal(player.sheets, designOf(player, stack)->parts, column) *
               static_cast<double>(stack.num);
    }
    return sum;
}

Goods resourcesFor(Player& player, const RepairDetails& order) {
    const auto cost = [&](std::string_view column) {
        // Rounded down once for the whole order, not for each ship, so fractions of single ships
        // still add up.
        return floorToInt64(kRepairResourceShare * total(player, order, column));
    };
    return {cost("ResourceA_Use"), cost("ResourceB_Use"), cost("ResourceC_Use"), cost("ResourceD_Use")};
}

// The bonuses of technology and of the VIP level are added together before the rule applies them.
// Both ways of repair use this time, one to wait for it and one to price it.
double secondsFor(Player& player, const RepairDetails& order) {
    return repairSeconds(total(player, order, "Time_Use"),
                         techEffect(player, kRepairSpeed) + vipEffect(player.sheets.vIP_vip_privilege,
                                                                      activeVipLevel(player), kRepairSpeed));
}

// Must run in the same request that read the order, because it relies on each id still being among
// the damaged. A stack taken whole stays in the list with 0 ships, and `readOrder` passes over it.
void takeFromPlant(Player& player, const RepairDetails& order) {
    for (const WireSoldier& stack : order.ships) {
        findBy(player.state<RepairState>().damaged, &WireSoldier::id, stack.id)->num -= stack.num;
    }
}

// Looks the designs up again, since a queued order ends later than `readOrder` checked them. A
// stack whose design is not found then is skipped.
void completeRepair(Player& player, const RepairDetails& order) {
    for (const WireSoldier& stack : order.ships) {
        if (const auto* design = designOf(player, stack)) addFreeShips(player, *design, stack.num);
    }
}

// Costs gold by the time it saves, but no resources and no queue slot. The stacks are touched only
// after the payment has gone through.
RepairResult repairAtOnce(Player& player, const RepairDetails& order) {
    const Long price = goldToSkip(secondsFor(player, order));
    if (!pay(player, {.gold = price})) return RepairResult::TooLittleGold;
    takeFromPlant(player, order);
    completeRepair(player, order);
    return RepairResult::Ok;
}

RepairResult repairOnQueue(Player& player, const RepairDetails& order) {
    QueueSlot* slot = freeSlot(player, QueueType::Ship_Repair);
    // Tested before the payment, so that a busy queue costs the player nothing.
    if (!slot) return RepairResult::QueueBusy;
    if (!pay(player, resourcesFor(player, order))) return RepairResult::TooPoor;
    takeFromPlant(player, order);
    // The ships have left the damaged stacks already; until the job is done they exist only in its
    // details.
    startJob(player, *slot, secondsFor(player, order), order);
    return RepairResult::Ok;
}

RepairResult repair(Player& player, const RepairShipMessage& request) {
    const RepairDetails order = readOrder(player, request);
    // Also the answer when ids were sent but none of them led to a ship that can be repaired.
    if (order.ships.empty()) return RepairResult::NoShips;
    Long ships = 0;
    for (const WireSoldier& stack : order.ships)
        ships += stack.num;
    // Counts the ships of this order alone. An order that fills the berths exactly is accepted.
    if (static_cast<double>(ships) > buildingEffect(player, kRepairBerths)) return RepairResult::NoBerth;
    // Every type other than `Instant` goes to the queue.
    return request.repairType == toInt(RepairType::Instant) ? repairAtOnce(player, order)
                                                            : repairOnQueue(player, order);
}

GetRepairShipBackMessage damagedShips(Player& player) {
    return {player.state<RepairState>().damaged};
}

}  // namespace

void addRepair(Features& features) {
    features.keep<RepairState>();
    features.on(CG_GETREPAIRSHIP, damagedShips);
    features.on(CG_REPAIRSHIP, repair);
    // The type of details that `completeRepair` takes must stay the one that `repairOnQueue` gives
    // to `startJob`.
    features.onJobDone(QueueType::Ship_Repair, completeRepair);
}

}  // namespace qf::sandbox
