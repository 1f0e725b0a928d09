#include <cmath>

#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/Number.h"
#include "script/network/client2server/Ship.h"
#include "script/quillfen/common/GoldPrice.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Ship.h"

namespace qf::sandbox {
namespace {

constexpr int kPlatformCapacityEffect = 18;

enum class ProductionResult { Ok = 1, NoSuchDesign, QueueBusy, TooPoor, TooLittleGold = 6, NoRoom };

struct ProductionDetails {
    Long soldierTemplateId{};
    int shipType{};
    Long num{};
    WIRE_FIELDS(soldierTemplateId, shipType, num)
};

WireSoldierTemplate platformOf(Player& player, const ProductionDetails& order) {
    return fixedDesign(player, static_cast<int>(order.soldierTemplateId));
}

Long roomForPlatforms(Player& player) {
    Long room = floorToInt64(buildingEffect(player, kPlatformCapacityEffect));
    for (const WireSoldier& stack : player.state<ShipsState>().stacks) {
        if (stack.shipType == kPlatforms) room -= stack.num;
    }
    return room;
}

/// A column of the parts sheet, summed over the whole order.
double total(Player& player, const ProductionDetails& order, std::string_view column) {
    return partsTotal(player.sheets, platformOf(player, order).parts, column) *
           static_cast<double>(order.num);
}

void completePlatforms(Player& player, const ProductionDetails& order) {
    addFreeShips(player, platformOf(player, order), order.num);
}

ProductionResult produceAtOnce(Player& player, const ProductionDetails& order) {
    const Long gold = goldToSkip(total(player, order, "Time_Use"));
    if (!pay(player, {.gold = gold})) return ProductionResult::TooLittleGold;
    completePlatforms(player, order);
    return ProductionResult::Ok;
}

ProductionResult produceOnQueue(Player& player, const ProductionDetails& order) {
    const auto cost = [&](std::string_view column) { return floorToInt64(total(player, order, column)); };
    QueueSlot* slot = freeSlot(player, QueueType::Defense_platform);
    if (!slot) return ProductionResult::QueueBusy;
    if (!pay(player,
             {cost("ResourceA_Use"), cost("ResourceB_Use"), cost("ResourceC_Use"), cost("ResourceD_Use")})) {
        return ProductionResult::TooPoor;
    }
    startJob(player, *slot, total(player, order, "Time_Use"), order);
    return ProductionResult::Ok;
}

/// Builds defense platforms only.
ProductionResult produce(Player& player, const CreateSoldierMessage& request) {
    const ProductionDetails order{request.id, request.shipType, request.num};
    const WireSoldierTemplate design = platformOf(player, order);
    if (design.shipType != kPlatforms || !isResearched(player, design.parts))
        return ProductionResult::NoSuchDesign;
    if (order.num <= 0 || order.num > roomForPlatforms(player)) return ProductionResult::NoRoom;
    return request.createType == toInt(WorkMode::ForGold) ? produceAtOnce(player, order)
                                                          : produceOnQueue(player, order);
}

}  // namespace

void addProduction(Features& features) {
    features.on(CG_CREATE_SOLDIER, produce);
    features.onJobDone(QueueType::Defense_platform, completePlatforms);
}

}  // namespace qf::sandbox
