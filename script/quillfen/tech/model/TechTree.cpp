/*
 * Answers what the technology views ask: which tiles a lab has, what state a technology is in,
 * what its next level costs and why an order would be refused. It joins sheet rows with the live
 * stores and keeps no state of its own between calls, so an answer is as current as the stores.
 * Costs and refusals both go through stockFor and researchCosts, and so agree on whether the city
 * or the alliance pays. Amounts needed, amounts held and resource types are parallel arrays, in
 * which one index stands for one resource.
 */
#include "script/quillfen/tech/model/TechTree.h"

#include <algorithm>
#include <map>

#include "script/base/enum/Enum_Queue.h"
#include "script/base/util/Number.h"
#include "script/network/server2client/City.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

bool isAllianceKind(TecType kind) {
    return kind == TecType::UnionShip || kind == TecType::UnionBattle;
}

// Tec_Building has two readings: for a city technology it is a building that the player must have,
// for an alliance kind the lowest alliance level. A value of 3 thus lets an alliance of level 3
// pass and one of level 2 fail. Zero or less asks for nothing. The kind is taken from the record,
// so the caller must have set it.
bool buildingMet(const TechData& tech) {
    if (tech.Tec_Building <= 0) return true;
    if (isAllianceKind(tech.Tec_Type)) {
        return l_profile->union_->isHaveLeague() &&
               l_profile->union_->getUnionInfo().leagueLevel >= tech.Tec_Building;
    }
    return l_profile->building->hasBuilding(tech.Tec_Building);
}

// The up to four technologies that a level asks for, from that level's own row. A slot of zero or
// less is unused, which prerequisitesMet relies on.
std::array<int, 4> requirementsOf(int techId, int level) {
    const auto& sheet = l_cfg2profile->technology_Tech_Level;
    const RowKey key = LevelKey{techId, level}.key();
    return {sheet.getTecRequire1<int>(key), sheet.getTecRequire2<int>(key), sheet.getTecRequire3<int>(key),
            sheet.getTecRequire4<int>(key)};
}

/// The city's stock, or the alliance's, of each resource that a level can cost.
struct Stock {
    std::array<Long, 4> resources{};
    std::array<Long, 3> research{};
    std::array<int, 4> resourceTypes{};
    std::array<int, 3> researchTypes{};
};

Stock stockFor(TechStock whose) {
    if (whose == TechStock::Alliance) {
        const auto& alliance = l_profile->union_->getUnionInfo();
        using enum ResourceType;
        // Filled by position, in the order of Stock's fields. The amounts and the types must list
        // the resources in the same order, or a cost would be shown with another resource's stock.
        return {
            {alliance.resourceA, alliance.resourceB, alliance.resourceC, alliance.resourceD},
            {alliance.leagueResourceA, alliance.leagueResourceB, alliance.leagueResourceC},
            {toInt(leagueresourceA), toInt(leagueresourceB), toInt(leagueresourceC), toInt(leagueresourceD)},
            {toInt(leagueresourceTechA), toInt(leagueresourceTechB), toInt(leagueresourceTechC)}};
    }
    const auto& city = l_profile->city->getCityData();
    using enum ResourceType;
    return {{city.resourceA, city.resourceB, city.resourceC, city.resourceD},
            {city.resourceTechA, city.resourceTechB, city.resourceTechC},
            {toInt(resourceA), toInt(resourceB), toInt(resourceC), toInt(resourceD)},
            {toInt(resourceTechA), toInt(resourceTechB), toInt(resourceTechC)}};
}

// Returns a reference into `next`, so the record must outlive the result; do not pass a temporary
// and keep what comes back.
const std::array<double, 3>& researchCosts(const TechData& next) {
    return stockOf(next.techId) == TechStock::Alliance ? next.Need_League_Tech_Resource
                                                       : next.Need_Tech_Resource;
}

}  // namespace

std::optional<TecType> researchKindOf(int buildingId) {
    switch (BuildingType{buildingId}) {
        case BuildingType::Lab1: return TecType::Production;
        case BuildingType::Lab2: return TecType::Weapon;
        case BuildingType::Lab3: return TecType::Defense;
        default: return std::nullopt;
    }
}

TechStock stockOf(int techId) {
    return isAllianceTech(techId) ? TechStock::Alliance : TechStock::City;
}

std::vector<TechData> subTreeTiles(TecType kind) {
    const auto& sheet = l_cfg2profile->technology_Tech;
    // The map sorts by group, which gives the tiles their order. try_emplace keeps the entry
    // already there, so the first id met stands for its group: if 7 and then 9 belong to group 2,
    // its tile is 7.
    std::map<int, int> firstOfGroup;
    for (const int id : sheet.sortedIds()) {
        if (TecType{sheet.getTecType<int>(id)} != kind) continue;
        firstOfGroup.try_emplace(sheet.getTecLittleType<int>(id), id);
    }
    std::vector<TechData> tiles;
    for (const auto& [group, id] : firstOfGroup) {
        // A group whose first id has no level 0 row gets no tile.
        if (auto row = readTechData(id, 0)) tiles.push_back(std::move(*row));
    }
    return tiles;
}

std::vector<bool> openTiles(std::span<const WireOpenTech> open, std::size_t count) {
    std::vector<bool> opened(count, false);
    for (const WireOpenTech& each : open) {
        // openType counts from 1, the result from 0: with three tiles, 2 opens the entry at index
        // 1, while 0 and 4 are ignored. The lower test is needed because 0 would pass the upper
        // one and then index before the start. A repeated entry changes nothing.
        if (each.openType >= 1 && static_cast<std::size_t>(each.openType) <= count)
            opened[each.openType - 1] = true;
    }
    return opened;
}

// `level` is the level to be reached, not the one held. The building is tested first, and the
// sheet is not read if it fails.
bool prerequisitesMet(const TechData& tech, int level) {
    if (!buildingMet(tech)) return false;
    const auto required = requirementsOf(tech.techId, level);
    return std::ranges::all_of(required,
                               [](int each) { return each <= 0 || l_profile->tech->hasTech(each); });
}

TechState techState(const TechData& tech) {
    // Tested first, so a technology with a limit of 0 is finished at level 0 and never ready.
    if (tech.level == tech.Level_Limit) return TechState::Finished;
    // A started technology stays so whatever its next level needs: level 2 of 5 is Started even
    // while the science queue is busy.
    if (tech.level > 0 && tech.level < tech.Level_Limit) return TechState::Started;
    // Requirements and the queue count only at level 0. With all requirements met but the queue
    // taken, the technology still shows as Locked.
    if (tech.level == 0 && prerequisitesMet(tech, 1) &&
        l_profile->queue->getQueueIsFree(QueueType::Science)) {
        return TechState::Ready;
    }
    return TechState::Locked;
}

std::optional<TechData> nextLevel(const TechData& tech) {
    // With a limit of 5, level 4 leads to the row of level 5, and level 5 leads to nothing.
    // Callers must also expect nothing when the sheets lack the row.
    if (tech.level < 0 || tech.level >= tech.Level_Limit) return std::nullopt;
    auto next = readTechData(tech.techId, tech.level + 1);
    // The kind given by the page replaces whatever the sheet row brings, so both levels of a
    // technology carry the same one.
    if (next) next->Tec_Type = tech.Tec_Type;
    return next;
}

double researchSeconds(const TechData& tech, const TechData& next) {
    return l_profile->tech->getBuindTime(next.Need_Time, tech.Tec_Type);
}

Long instantPrice(double seconds) {
    return instantResearchPrice(l_cfg2profile->coeffic_Coeffic, seconds);
}

bool hasInstantResearch(const TechData& next) {
    // Read from the sheet by id and not from the record, whose kind nextLevel has overwritten with
    // the caller's.
    return hasInstantResearch(TecType{l_cfg2profile->technology_Tech.getTecType<int>(next.techId)});
}

std::vector<TechCost> techCosts(const TechData& next) {
    const Stock stock = stockFor(stockOf(next.techId));
    std::vector<TechCost> costs;
    for (std::size_t index = 0; index < next.Need_resource.size(); ++index) {
        // Resources that the level does not cost are left out. Needs of 100, 0, 50 and 0 give two
        // entries, from indexes 0 and 2, each with the stock and type at its own index.
        if (next.Need_resource[index] > 0) {
            costs.push_back({next.Need_resource[index], stock.resources[index], stock.resourceTypes[index]});
        }
    }
    const auto& research = researchCosts(next);
    for (std::size_t index = 0; index < research.size(); ++index) {
        if (research[index] > 0)
            costs.push_back({research[index], stock.research[index], stock.researchTypes[index]});
    }
    return costs;
}

// Gathers the facts about the technology, the player and the payment, and leaves the verdict to
// unaffordedResearch. Callers take an empty result to mean that the order may go ahead.
std::optional<LevelUpTechResult> researchRefusal(const TechData& tech, const TechData& next,
                                                 LevelUpTechType type, double price) {
    // The requirements checked are those of the level ordered: from level 2, the row of level 3.
    const int level = tech.level + 1;
    const ResearchAsk ask{
        .level = level,
        .levelLimit = tech.Level_Limit,
        .requirementsMet = prerequisitesMet(tech, level),
        .instantAllowed = hasInstantResearch(next),
        .ofAlliance = stockOf(next.techId) == TechStock::Alliance,
        .member = l_profile->union_->isHaveLeague(),
        .permitted = hasPermission(POWER::Research, JobType{l_profile->union_->getUnionInfo().leagueJob})};
    ResearchPayment payment{.atOnce = type == LevelUpTechType::Instant,
                            .queueFree = l_profile->queue->getQueueIsFree(QueueType::Science),
                            .gold = static_cast<double>(l_profile->role->getRoleStone()),
                            .price = price};
    // An order at once is paid in gold, so its resource amounts are left as they were initialised.
    if (!payment.atOnce) {
        const Stock stock = stockFor(stockOf(next.techId));
        const auto& research = researchCosts(next);
        // Both kinds of resource share one list: the four basic ones take indexes 0 to 3 and the
        // research ones follow, so research index 1 lands at 5. `held` and `need` must use the
        // same shift, or an amount would be compared with another resource's stock.
        const std::size_t basic = stock.resources.size();
        for (std::size_t index = 0; index < basic; ++index) {
            payment.held[index] = static_cast<double>(stock.resources[index]);
            payment.need[index] = next.Need_resource[index];
        }
        for (std::size_t index = 0; index < stock.research.size(); ++index) {
            payment.held[basic + index] = static_cast<double>(stock.research[index]);
            payment.need[basic + index] = research[index];
        }
    }
    return unaffordedResearch(ask, payment);
}

}  // namespace qf
