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

enum class FuelResult { Ok = 1, BadAmount, QueueBusy, TooPoor, TooLittleGold };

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
    std::vector<Long> plants;
    for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
        if (building.buildingId == toInt(BuildingType::FuelPlant)) plants.push_back(levelKey(building));
    }
    return refiningLimit(player.sheets.building_Building_LvUp, plants);
}

FuelResult produceFuel(Player& player, const ProduceFuelMessage& request) {
    if (request.num <= 0 || request.num > orderLimit(player)) return FuelResult::BadAmount;
    const FuelDetails order{request.num};
    const RefiningPrice price = refiningPrice(player.sheets.coeffic_Coeffic, order.num);

    if (WorkMode{request.proType} == WorkMode::ForGold) {
        if (!pay(player, {.gold = price.gold})) return FuelResult::TooLittleGold;
        completeFuel(player, order);
        return FuelResult::Ok;
    }

    QueueSlot* slot = freeSlot(player, QueueType::Fuel_production);
    if (!slot) return FuelResult::QueueBusy;
    const Long each = floorToInt64(price.eachResource);
    if (!pay(player, {each, each, each, each})) return FuelResult::TooPoor;
    startJob(player, *slot, price.seconds, order);
    return FuelResult::Ok;
}

}  // namespace

void addFuel(Features& features) {
    features.on(CG_PRODUCEFUEL, produceFuel);
    features.onJobDone(QueueType::Fuel_production, completeFuel);
}

}  // namespace qf::sandbox
