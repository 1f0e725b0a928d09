/*
 * Builds defence platforms and warships, either as a job on a queue or at once for gold. The ship
 * type of the request picks the path: types with a shipyard are built from the player's designs,
 * the rest are taken as platforms from fixed designs. Both paths work out time and price from the
 * design's parts, ask one shared check for a refusal, pay, and then start a job or complete the
 * order on the spot. A finished job runs the same completion as an order paid with gold, so both
 * deliver alike.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/ParseExactly.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/Number.h"
#include "script/network/client2server/Ship.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/ship/Shipyard.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

// Travels inside the queue's job and is all that completion gets, so it has to name the design and
// the number in full.
struct ProductionDetails {
    Long soldierTemplateId{};
    int shipType{};
    Long num{};
    WIRE_FIELDS(soldierTemplateId, shipType, num)
};

// The design is looked up from its template id each time, so the order need not carry its parts.
WireSoldierTemplate platformOf(Player& player, const ProductionDetails& order) {
    return fixedDesign(player, static_cast<int>(order.soldierTemplateId));
}

Long roomForPlatforms(Player& player) {
    // What the building allows, less the platforms in the player's stacks: room for 500 with
    // stacks of 120 and 80 leaves 300. The result falls below zero if the stacks exceed what the
    // building allows.
    Long room = floorToInt64(buildingEffect(player, kPlatformsBuilding, kPlatformRoom));
    for (const WireSoldier& stack : player.state<ShipsState>().stacks) {
        if (stack.shipType == kPlatforms) room -= stack.num;
    }
    return room;
}

/// A column of the parts sheet, summed over the whole order.
double total(Player& player, const ProductionDetails& order, std::string_view column) {
    // Parts that sum to 40 in a column make 400 for an order of 10.
    return partsTotal(player.sheets, platformOf(player, order).parts, column) *
           static_cast<double>(order.num);
}

void completePlatforms(Player& player, const ProductionDetails& order) {
    addFreeShips(player, platformOf(player, order), order.num);
}

/// Any other way than gold is the queue's.
WorkMode modeOf(const CreateSoldierMessage& request) {
    return request.createType == toInt(WorkMode::ForGold) ? WorkMode::ForGold : WorkMode::OnQueue;
}

/// What refuses an order of `count` that costs `price`, from the queue's `slot`, where one order may hold
/// `room`.
std::optional<ProductionResult> refusalOf(Player& player, WorkMode mode, Long count, double room,
                                          const QueueSlot* slot, const Goods& price) {
    // Judges nothing itself but gathers the figures for the shared rule. A null slot means that
    // the queue is busy, and the rule is told whether the order needs the queue at all.
    return unaffordedProduction(static_cast<double>(count), room,
                                {.atOnce = mode == WorkMode::ForGold,
                                 .queueFree = slot != nullptr,
                                 .held = basicResources(player.state<Wallet>()),
                                 .need = basicResources(price),
                                 .gold = static_cast<double>(player.state<Wallet>().gold),
                                 .price = static_cast<double>(price.gold)});
}

ProductionResult producePlatforms(Player& player, const ProductionDetails& order, WorkMode mode) {
    // Rounded down once, after the multiplication: 2.5 a piece for an order of 3 costs 7, not 6.
    const auto cost = [&](std::string_view column) { return floorToInt64(total(player, order, column)); };
    const double seconds = total(player, order, "Time_Use");
    // At once, only the gold is paid.
    const Goods price = mode == WorkMode::ForGold ? Goods{.gold = goldToSkip(seconds)}
                                                  : Goods{cost("ResourceA_Use"), cost("ResourceB_Use"),
                                                          cost("ResourceC_Use"), cost("ResourceD_Use")};
    // May be null. An order for gold does not touch the slot, but a queued one dereferences it
    // below and relies on the refusal in between.
    QueueSlot* slot = freeSlot(player, QueueType::Defense_platform);
    if (const auto refusal =
            refusalOf(player, mode, order.num, static_cast<double>(roomForPlatforms(player)), slot, price))
        return *refusal;
    // Nothing is built or queued until the payment has gone through.
    if (!pay(player, price)) return ProductionResult::TooPoor;
    if (mode == WorkMode::ForGold) {
        completePlatforms(player, order);
    } else {
        startJob(player, *slot, seconds, order);
    }
    return ProductionResult::Ordered;
}

// Warships

/// The design of that template, the player's own or one that a preset becomes on its first order.
const WireSoldierTemplate* designOf(Player& player, Long templateId, int shipType) {
    auto& designs = player.state<ShipsState>().designs;
    const auto ofTemplate = [&](const WireSoldierTemplate& each) {
        return each.templateId == templateId && each.shipType == shipType;
    };
    // The lambda takes the place of a member to compare, and true is the value looked for, so this
    // finds the first design that matches both template and ship type.
    if (const WireSoldierTemplate* own = findBy(designs, ofTemplate, true)) return own;
    const auto& presets = player.sheets.ship_Parts_Ship_Templet;
    // The range is checked as well as the row, since only templates within it count as presets
    // that a player may order.
    if (templateId < kFirstPreset || templateId > kLastPreset || !presets.hasRow(templateId)) return nullptr;
    WireSoldierTemplate preset = fixedDesign(player, static_cast<int>(templateId));
    // The type comes from the client and also picked the shipyard, so a mismatch would build the
    // ship in the wrong yard.
    if (preset.shipType != shipType) return nullptr;
    // Growing the list may move its elements, so pointers to designs taken earlier are no longer
    // good after this.
    player.push(GC_SOLDIER_TEMPLATE_UPDATE, designs.emplace_back(std::move(preset)));
    return &designs.back();
}

/// The job's details, as the queue shows them: the design's id is written in hexadecimal.
struct ShipOrder {
    // An id of 255 is written as "ff".
    std::string soldierTemplateId;
    int shipType{};
    Long num{};
    WIRE_FIELDS(soldierTemplateId, shipType, num)
};

void completeShips(Player& player, const ShipOrder& order) {
    const auto& designs = player.state<ShipsState>().designs;
    const std::string& hex = order.soldierTemplateId;
    // Reverses the formatting in produceShips, so "ff" is 255 again. Text that is not a
    // hexadecimal number through and through delivers nothing.
    const auto designId = parseExactly<std::uint64_t>(hex, kHexadecimal);
    if (!designId) return;
    // Looked up again by id, because the design may have left the player's list while the job ran.
    if (const auto* design = findBy(designs, &WireSoldierTemplate::id, static_cast<Long>(*designId))) {
        addFreeShips(player, *design, order.num);
        // The ship type goes along as the subject, so that a mission about one type of ship counts
        // only that type.
        countDeed(player, MissionGoal::ShipsBuilt, order.num, design->shipType);
    }
}

ProductionResult produceShips(Player& player, const CreateSoldierMessage& request, const Shipyard& yard) {
    const WireSoldierTemplate* design = designOf(player, request.id, request.shipType);
    // A missing design, an inactive one and one with parts not yet researched all get the same
    // answer.
    if (!design || design->isActive != 1 || !isResearched(player, design->parts))
        return ProductionResult::NoSuchDesign;
    const ShipOrder order{fmt::format("{:x}", design->id), design->shipType, request.num};
    const auto total = [&](std::string_view column) {
        return partsTotal(player.sheets, design->parts, column) * static_cast<double>(order.num);
    };
    // The yard's effect shortens the time before anything else uses it, so the gold price below is
    // for the shortened time.
    const double seconds = reducedTime(total("Time_Use"), effectValue(player, yard.timeReduction));
    const auto cost = [&](std::string_view column) { return floorToInt64(total(column)); };
    const WorkMode mode = modeOf(request);
    Goods price{cost("ResourceA_Use"), cost("ResourceB_Use"), cost("ResourceC_Use"), cost("ResourceD_Use")};
    // The gold buys the time; the resources are paid as for a queued order.
    if (mode == WorkMode::ForGold) price.gold = instantBuildGold(seconds);
    QueueSlot* slot = freeSlot(player, yardQueue(ShipType{design->shipType}));
    // This bounds a single order and takes no account of ships the player already has, unlike the
    // room for platforms.
    const auto room = static_cast<double>(floorToInt64(buildingEffect(player, yard.building, yard.capacity)));
    if (const auto refusal = refusalOf(player, mode, request.num, room, slot, price)) return *refusal;
    if (!pay(player, price)) return ProductionResult::TooPoor;
    if (mode == WorkMode::ForGold) {
        // Goes through the same text form of the id as a queued order, and counts as the same deed
        // for missions.
        completeShips(player, order);
        return ProductionResult::Built;
    }
    startJob(player, *slot, seconds, order);
    return ProductionResult::Ordered;
}

ProductionResult produce(Player& player, const CreateSoldierMessage& request) {
    if (const auto yard = shipyardOf(ShipType{request.shipType})) return produceShips(player, request, *yard);
    const ProductionDetails order{request.id, request.shipType, request.num};
    const WireSoldierTemplate design = platformOf(player, order);
    // The looked-up design's own type decides, not the one in the request, so a template that is
    // no platform is refused here.
    if (design.shipType != kPlatforms || !isResearched(player, design.parts))
        return ProductionResult::NoSuchDesign;
    return producePlatforms(player, order, modeOf(request));
}

}  // namespace

void addProduction(Features& features) {
    features.on(CG_CREATE_SOLDIER, produce);
    features.onJobDone(QueueType::Defense_platform, completePlatforms);
    // The two warship queues share one completion, since the order itself names the design.
    features.onJobDone(QueueType::Light_Ship, completeShips);
    features.onJobDone(QueueType::Heavy_ship, completeShips);
}

}  // namespace qf::sandbox
