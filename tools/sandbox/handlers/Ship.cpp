#include "tools/sandbox/handlers/Ship.h"

#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Ship.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

constexpr int kBuiltIn = 1;
constexpr int kFirstPreset = 40'001;
constexpr int kLastPreset = 49'999;

struct Part {
    int id;
    int count;
};

std::vector<Part> parseParts(std::string_view parts) {
    std::vector<Part> parsed;
    for (const std::string& entry : StringUtil::split(parts, '|')) {
        const auto pair = StringUtil::split(entry, '=');
        if (pair.size() < 2) continue;
        parsed.push_back({toWholeNumber(pair[0]).value_or(0), toWholeNumber(pair[1]).value_or(0)});
    }
    return parsed;
}

ReTemplateListMessage designList(Player& player, const GetTemplateListMessage& request) {
    const auto& designs = request.shipType > kPlatforms ? player.state<LeagueForces>().designs
                                                        : player.state<ShipsState>().designs;
    return {selectBy(designs, &WireSoldierTemplate::shipType, request.shipType)};
}

ReSoldierListMessage stackList(Player& player, const GetSoldierListMessage& request) {
    return {selectBy(player.state<ShipsState>().stacks, &WireSoldier::shipType, request.shipType)};
}

}  // namespace

/// Every preset and defence platform that the player's research allows.
void ShipsState::seedNew(Player& player) {
    for (const int rowId : player.sheets.ship_Parts_Ship_Templet.sortedIds()) {
        WireSoldierTemplate design = fixedDesign(player, rowId);
        const bool offered = design.shipType == kPlatforms || (rowId >= kFirstPreset && rowId <= kLastPreset);
        if (offered && isResearched(player, design.parts)) designs.push_back(std::move(design));
    }
}

void ShipsState::seedVeteran(Player& player) {
    constexpr std::array<Long, kPlatforms> kShipsOfADesignByClass{160, 90, 24, 12, 20};
    for (const WireSoldierTemplate& design : designs) {
        addFreeShips(player, design,
                     kShipsOfADesignByClass.at(static_cast<std::size_t>(design.shipType - 1)));
    }
}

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

bool isResearched(Player& player, std::string_view parts) {
    return std::ranges::all_of(parseParts(parts), [&](const Part& part) {
        return hasTech(player, player.sheets.ship_Parts_Ship_Parts.getTecNeed<int>(part.id));
    });
}

double partsTotal(const Cfg2Profile& sheets, std::string_view parts, std::string_view column) {
    double total = 0;
    for (const auto [id, count] : parseParts(parts))
        total += sheets.ship_Parts_Ship_Parts.numberAt(id, column) * count;
    return total;
}

void addFreeShips(Player& player, const WireSoldierTemplate& design, Long count) {
    auto& stacks = player.state<ShipsState>().stacks;
    const auto isAtRest = [&](const WireSoldier& stack) {
        return stack.templateId == design.id && stack.flag == toInt(StageType::Free);
    };
    WireSoldier* stack = findBy(stacks, isAtRest, true);
    if (!stack) {
        stack = &stacks.emplace_back(WireSoldier{.id = player.newId(),
                                                 .templateId = design.id,
                                                 .shipType = design.shipType,
                                                 .flag = toInt(StageType::Free)});
    }
    stack->num += count;
    player.push(GC_SOLDIER_UPDATE, *stack);
}

void addShip(Features& features) {
    features.keep<ShipsState>();
    features.on(CG_GET_TEMPLATE_LIST, GC_RE_TEMPLATE_LIST, designList);
    features.on(CG_GET_SOLDIER_LIST, GC_RE_SOLDIER_LIST, stackList);
}

}  // namespace qf::sandbox
