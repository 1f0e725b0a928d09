/*
 * Keeps the player's ship designs and the stacks of ships built from them. A design drawn by the
 * player is checked against the parts sheet, filed out of service, and can be changed there until
 * it takes the place of an active design of its class. Ships at rest enter the stacks through one
 * function, which other handlers use too, so that each design gathers them in one stack and the
 * client hears of each change. Ships in fleets are stacks of their own, told apart by their flag.
 */
#include "tools/sandbox/handlers/Ship.h"

#include <fmt/format.h>

#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Ship.h"
#include "script/rules/ship/PartsText.h"
#include "script/rules/ship/Replacement.h"
#include "script/rules/ship/Shipyard.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

constexpr int kBuiltIn = 1;
// Only designs of this kind can be edited or taken out of service; the built-in ones are fixed.
constexpr int kDrawn = toInt(DesignKind::Drawn);

/// FilesFull: a new design finds the design bureau's files full.
enum class SaveResult { Saved = 0, InService = 2, NotBuildable, NoSuchDesign, FilesFull };

using Part = PartCount;

bool isHull(const Cfg2Profile& sheets, const Part& part) {
    return PartsType{sheets.ship_Parts_Ship_Parts.getShipPartsType<int>(part.partId)} == PartsType::Body;
}

ReTemplateListMessage designList(Player& player, const GetTemplateListMessage& request) {
    // Classes beyond the platforms are not the player's own, and their designs come from the
    // league's state.
    const auto& designs = request.shipType > kPlatforms ? player.state<LeagueForces>().designs
                                                        : player.state<ShipsState>().designs;
    return {selectBy(designs, &WireSoldierTemplate::shipType, request.shipType)};
}

/// The hull of a parts text that suits the class, with every part researched and the loads within the hull's.
bool isBuildable(Player& player, int shipType, std::string_view parts) {
    const auto& sheet = player.sheets.ship_Parts_Ship_Parts;
    const auto entries = readPartsText(parts);
    const auto hullOf = [&](const Part& part) { return isHull(player.sheets, part); };
    const auto hull = std::ranges::find_if(entries, hullOf);
    // Refuses a text with no hull entry as well as one with several. The first test also guards
    // the use of `hull` below.
    if (hull == entries.end() || std::ranges::count_if(entries, hullOf) != 1) return false;
    if (sheet.getShipBranch<int>(hull->partId) != shipType || !isResearched(player, parts)) return false;
    double weapons = 0;
    double defenses = 0;
    for (const auto [id, count] : entries) {
        // A negative count would lower the sums and let other parts exceed the hull's limits.
        if (count < 0) return false;
        const double load = sheet.getLoadUse<double>(id) * count;
        (PartsType{sheet.getShipPartsType<int>(id)} == PartsType::Weapon ? weapons : defenses) += load;
    }
    return weapons <= sheet.getWeaponSet<double>(hull->partId) &&
           defenses <= sheet.getDefenseSet<double>(hull->partId);
}

// Only for parts that passed `isBuildable`, since the hull is used without a test. The number
// counts the drawn designs of the class before the new one is filed: with two there already, the
// third is named after its hull and "3".
std::string nameOfNewDesign(Player& player, int shipType, std::string_view parts) {
    const auto& designs = player.state<ShipsState>().designs;
    const auto drawn = std::ranges::count_if(designs, [&](const WireSoldierTemplate& each) {
        return each.shipType == shipType && each.templateType == kDrawn;
    });
    const auto entries = readPartsText(parts);
    const auto hull =
        std::ranges::find_if(entries, [&](const Part& part) { return isHull(player.sheets, part); });
    return fmt::format("{} {}", player.sheets.ship_Parts_Ship_Parts.getShipPartsName(hull->partId),
                       drawn + 1);
}

/// A new design is the player's, and waits inactive, where the design bureau has room on file for it; a drawn
/// one may change while it is not in service.
SaveResult saveDesign(Player& player, const ModifySoldierTemplateMessage& request) {
    // Comes first for new and old designs alike, because naming a new one relies on the hull being
    // there.
    if (!isBuildable(player, request.shipType, request.parts)) return SaveResult::NotBuildable;
    auto& designs = player.state<ShipsState>().designs;
    if (request.id == 0) {
        // The limit covers the drawn designs of all classes together, unlike the number in a new
        // design's name.
        const auto drawn = std::ranges::count(designs, kDrawn, &WireSoldierTemplate::templateType);
        if (static_cast<double>(drawn) >= buildingEffect(player, kDesignsOnFile))
            return SaveResult::FilesFull;
        const Long id = player.newId();
        designs.push_back({.id = id,
                           .templateId = id,
                           .templateType = kDrawn,
                           .templateName = nameOfNewDesign(player, request.shipType, request.parts),
                           .shipType = request.shipType,
                           .parts = request.parts});
    }
    // Taken only after the new design is in the list, as adding to it can move its elements. From
    // here on, new and old designs share the same steps, and a new one passes the test on kind,
    // service and class by the way it was filed.
    WireSoldierTemplate* design =
        request.id == 0 ? &designs.back() : findBy(designs, &WireSoldierTemplate::id, request.id);
    if (!design) return SaveResult::NoSuchDesign;
    // This one answer also covers built-in designs and a request that names another class than the
    // design has.
    if (design->templateType != kDrawn || design->isActive == 1 || design->shipType != request.shipType)
        return SaveResult::InService;
    design->parts = request.parts;
    design->lastUpdateTime = player.now();
    player.push(GC_SOLDIER_TEMPLATE_UPDATE, *design);
    return SaveResult::Saved;
}

/// The waiting design takes the place of one in service; that one's idle ships are refitted to it.
ReplaceResult replaceDesign(Player& player, const ActiveSoldierTemplateMessage& request) {
    auto& state = player.state<ShipsState>();
    WireSoldierTemplate* leaving = findBy(state.designs, &WireSoldierTemplate::id, request.oldId);
    WireSoldierTemplate* joining = findBy(state.designs, &WireSoldierTemplate::id, request.newId);
    // Comes before the comparison below, because two unknown ids would otherwise count as the same
    // design.
    if (!leaving || !joining) return ReplaceResult::NoSuchDesign;
    if (leaving == joining) return ReplaceResult::SameDesign;
    // The leaving design must be a drawn one in service; the joining one may be of either kind,
    // but has to be waiting.
    if (leaving->shipType != joining->shipType || leaving->isActive != 1 || joining->isActive == 1 ||
        leaving->templateType != kDrawn) {
        return ReplaceResult::NoSuchDesign;
    }
    // The yard only has to have a free slot; none is booked, and the exchange happens within this
    // request.
    if (!freeSlot(player, yardQueue(ShipType{leaving->shipType}))) return ReplaceResult::YardBusy;
    Long ships = 0;
    for (const WireSoldier& stack : state.stacks) {
        if (stack.templateId != leaving->id) continue;
        // A single ship in a fleet stops the exchange. Stacks in use that have run down to 0 do
        // not.
        if (stack.flag == toInt(StageType::Use) && stack.num > 0) return ReplaceResult::ShipsInFleets;
        ships += stack.num;
    }
    // Priced by the idle ships counted above, so a design without any is exchanged for 0 crystal.
    if (!pay(player, {.resourceA = kRefitCrystalPerShip * ships})) return ReplaceResult::TooLittleCrystal;

    // Both flags change together, which keeps the number of designs in service in the class the
    // same.
    leaving->isActive = 0;
    joining->isActive = 1;
    player.push(GC_SOLDIER_TEMPLATE_UPDATE, *leaving);
    player.push(GC_SOLDIER_TEMPLATE_UPDATE, *joining);
    for (WireSoldier& stack : state.stacks) {
        if (stack.templateId != leaving->id || stack.num == 0) continue;
        const Long refitted = std::exchange(stack.num, 0);
        player.push(GC_SOLDIER_UPDATE, stack);
        addFreeShips(player, *joining, refitted);
    }
    return ReplaceResult::Replaced;
}

ReSoldierListMessage stackList(Player& player, const GetSoldierListMessage& request) {
    // Selects by class alone, so stacks with 0 ships are listed too.
    return {selectBy(player.state<ShipsState>().stacks, &WireSoldier::shipType, request.shipType)};
}

}  // namespace

/// Every preset and defence platform that the player's research allows.
void ShipsState::seedNew(Player& player) {
    for (const int rowId : player.sheets.ship_Parts_Ship_Templet.sortedIds()) {
        WireSoldierTemplate design = fixedDesign(player, rowId);
        // Platforms are picked by their class and presets by their row number. Other rows of the
        // sheet, such as the raiders', stay out.
        const bool offered = design.shipType == kPlatforms || (rowId >= kFirstPreset && rowId <= kLastPreset);
        if (offered && isResearched(player, design.parts)) designs.push_back(std::move(design));
    }
}

/// Besides the presets with ships at rest, three corvette designs of the player's own: one waiting, one in
/// service with ships in a fleet and at rest, one with ships at rest only.
void ShipsState::seedVeteran(Player& player) {
    constexpr std::array<Long, kPlatforms> kShipsOfADesignByClass{160, 90, 24, 12, 20};
    // Runs before the player's own designs are added, so that only the built-in ones get these
    // numbers: 160 ships for class 1, down to 12 for class 4, and 20 platforms.
    for (const WireSoldierTemplate& design : designs) {
        addFreeShips(player, design,
                     kShipsOfADesignByClass.at(static_cast<std::size_t>(design.shipType - 1)));
    }
    // Returns a reference into the list of designs, good only until the next design is added.
    const auto drawn = [&](const char* name, int presetRow, int isActive) -> WireSoldierTemplate& {
        const Long id = player.newId();
        return designs.emplace_back(WireSoldierTemplate{
            .id = id,
            .templateId = id,
            .templateType = kDrawn,
            .templateName = name,
            .isActive = isActive,
            .shipType = toInt(ShipType::Type1),
            .parts = std::string{player.sheets.ship_Parts_Ship_Templet.getParts(presetRow)},
            .lastUpdateTime = player.now()});
    };
    constexpr int kDart = 40'101;
    constexpr int kMule = 40'111;
    drawn("Skirmisher", kMule, 0);
    // A copy, which stays valid when the list grows.
    const WireSoldierTemplate inFleet = drawn(kDesignInFleet, kDart, 1);
    addFreeShips(player, inFleet, 40);
    // Added by hand, because `addFreeShips` makes only stacks at rest. While this stack has ships,
    // `replaceDesign` refuses to retire the design.
    stacks.push_back({.id = player.newId(),
                      .templateId = inFleet.id,
                      .shipType = inFleet.shipType,
                      .num = kShipsOfDesignInFleet,
                      .flag = toInt(StageType::Use)});
    addFreeShips(player, drawn("Sparrow", kMule, 1), 60);
}

// The sheet's row number serves as both ids, so the same built-in design has the same id for every
// player. It is in service from the start.
WireSoldierTemplate fixedDesign(Player& player, int rowId) {
    const auto& rows = player.sheets.ship_Parts_Ship_Templet;
    return {.id = rowId,
            .templateId = rowId,
            .templateType = kBuiltIn,
            .templateName = std::string{rows.getTemplateName(rowId)},
            .isActive = 1,
            .shipType = rows.getShipType<int>(rowId),
            .parts = std::string{rows.getParts(rowId)},
            .lastUpdateTime = player.now()};
}

// True for a text without parts; `isBuildable` therefore looks for the hull before it asks this.
bool isResearched(Player& player, std::string_view parts) {
    return std::ranges::all_of(readPartsText(parts), [&](const Part& part) {
        return hasTech(player, player.sheets.ship_Parts_Ship_Parts.getTecNeed<int>(part.partId));
    });
}

// Adds the column's value times the count for each part: three parts of 10 and one of 50 give 80.
double partsTotal(const Cfg2Profile& sheets, std::string_view parts, std::string_view column) {
    double total = 0;
    for (const auto [id, count] : readPartsText(parts))
        total += sheets.ship_Parts_Ship_Parts.numberAt(id, column) * count;
    return total;
}

void addFreeShips(Player& player, const WireSoldierTemplate& design, Long count) {
    auto& stacks = player.state<ShipsState>().stacks;
    const auto isAtRest = [&](const WireSoldier& stack) {
        return stack.templateId == design.id && stack.flag == toInt(StageType::Free);
    };
    // Matches on design and flag together, so ships in a fleet never gain from ships added at
    // rest. A stack that was emptied earlier is found and filled again.
    WireSoldier* stack = findBy(stacks, isAtRest, true);
    if (!stack) {
        stack = &stacks.emplace_back(WireSoldier{.id = player.newId(),
                                                 .templateId = design.id,
                                                 .shipType = design.shipType,
                                                 .flag = toInt(StageType::Free)});
    }
    // The push follows the addition, so the client receives the stack's new total and not the
    // number added.
    stack->num += count;
    player.push(GC_SOLDIER_UPDATE, *stack);
}

void addShip(Features& features) {
    features.keep<ShipsState>();
    features.on(CG_GET_TEMPLATE_LIST, designList);
    features.on(CG_GET_SOLDIER_LIST, stackList);
    features.on(CG_MODIFY_SOLDIER_TEMPLATE, saveDesign);
    features.on(CG_ACTIVE_SOLDIER_TEMPLATE, replaceDesign);
}

}  // namespace qf::sandbox
