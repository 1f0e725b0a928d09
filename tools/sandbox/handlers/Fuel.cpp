/*
 * Turns the basic resources into fuel, either over time in the production queue or at once for
 * gold. An order is priced, checked against the plants' limit and the wallet, and then paid. Both
 * ways end in completeFuel, called directly for gold and by the job queue otherwise, so the fuel
 * and the mission progress are the same.
 */
#include "script/base/enum/Enum_Build.h"
#include "script/base/util/Number.h"
#include "script/network/client2server/City.h"
#include "script/rules/fuel/Refinery.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Mission.h"

namespace qf::sandbox {
namespace {

// The part of an order that the job carries until it is done, when completeFuel reads the amount
// back from it.
struct FuelDetails {
    int num{};
    WIRE_FIELDS(num)
};

void completeFuel(Player& player, const FuelDetails& order) {
    grant(player, {.fuel = order.num});
    countDeed(player, MissionGoal::FuelRefinedToday, order.num);
}

/// The limit of the first fuel plant that has one, as the refinery's screen offers it.
Long orderLimit(Player& player) {
    // Holds one level key for each fuel plant, in the order of the buildings, and stays empty
    // without a plant.
    std::vector<Long> plants;
    for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
        if (building.buildingId == toInt(BuildingType::FuelPlant)) plants.push_back(levelKey(building));
    }
    return refiningLimit(player.sheets.building_Building_LvUp, plants);
}

RefiningResult produceFuel(Player& player, const ProduceFuelMessage& request) {
    const FuelDetails order{request.num};
    const RefiningPrice price = refiningPrice(player.sheets.coeffic_Coeffic, order.num);
    const bool atOnce = WorkMode{request.proType} == WorkMode::ForGold;
    // Null when no slot is free. The use of the slot at the end relies on the check below refusing
    // a queued order in that case.
    QueueSlot* slot = freeSlot(player, QueueType::Fuel_production);
    // At once, only the gold is paid.
    const double each = atOnce ? 0 : price.eachResource;
    const Wallet& wallet = player.state<Wallet>();
    if (const auto refusal = unaffordedRefining({.amount = order.num,
                                                 .limit = orderLimit(player),
                                                 .payment = {.atOnce = atOnce,
                                                             .queueFree = slot != nullptr,
                                                             .held = basicResources(wallet),
                                                             .need = {each, each, each, each},
                                                             .gold = static_cast<double>(wallet.gold),
                                                             .price = static_cast<double>(price.gold)}}))
        return *refusal;

    // Needs no slot, so gold works while the queue is busy.
    if (atOnce) {
        if (!pay(player, {.gold = price.gold})) return RefiningResult::TooLittleGold;
        completeFuel(player, order);
        return RefiningResult::Done;
    }
    // The check above compares the unrounded price, while whole units are paid: at 12.7 each, 12
    // of each resource are taken.
    const Long resources = floorToInt64(each);
    if (!pay(player, {resources, resources, resources, resources})) return RefiningResult::TooPoor;
    // Started after the payment has succeeded, so an unpaid order never occupies the slot.
    startJob(player, *slot, price.seconds, order);
    return RefiningResult::Done;
}

}  // namespace

void addFuel(Features& features) {
    features.on(CG_PRODUCEFUEL, produceFuel);
    features.onJobDone(QueueType::Fuel_production, completeFuel);
}

}  // namespace qf::sandbox
