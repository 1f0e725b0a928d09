/*
 * Answers the client's technology requests: it lists the levels reached, reports the open lab
 * tiles, and researches the next level of a technology. Levels live in TechState, where a
 * technology without an entry counts as level 0. A level-up request first gathers the facts and
 * the payment for the rules, and only a request they do not refuse is charged. Normal research
 * then occupies a slot of the science queue and raises the level when the job ends, while instant
 * research raises it at once. Alliance technologies share that state and queue but are paid from
 * the alliance's stock.
 */
#include "tools/sandbox/handlers/Tech.h"

#include <set>

#include "script/network/client2server/City.h"
#include "script/network/server2client/League.h"
#include "script/rules/city/Resources.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/tech/Effects.h"
#include "script/rules/tech/Research.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/TechData.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Rules.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Mission.h"

namespace qf::sandbox {
namespace {

// Travels with a science job until it ends. `nowLv` is the level held when the research started,
// not the one it leads to.
struct ResearchDetails {
    int techId{};
    int nowLv{};
    WIRE_FIELDS(techId, nowLv)
};

// The id and the level become text, which lets techList join several of them into one entry.
WireTechLevels toWire(const Cfg2Profile& sheets, const Research& research) {
    return {sheets.technology_Tech.getTecType<int>(research.techId), std::to_string(research.techId),
            std::to_string(research.level)};
}

// Folds the researched technologies into one entry for each tree type, in the order the types
// first appear.
GetTechInfoBackMessage techList(Player& player) {
    GetTechInfoBackMessage reply;
    for (const Research& research : player.state<TechState>().researched) {
        const WireTechLevels entry = toWire(player.sheets, research);
        if (WireTechLevels* tree = findBy(reply.techList, &WireTechLevels::techType, entry.techType)) {
            // An id and its level are paired only by position, so both lists must grow together.
            // 701 at level 1 and 725 at level 2, if of one type, become "701,725" and "1,2".
            tree->techId += ',' + entry.techId;
            tree->techLevel += ',' + entry.techLevel;
        } else {
            reply.techList.push_back(entry);
        }
    }
    return reply;
}

// Takes the level from the job, not from the state: a job started at level 2 stores 3, whatever
// the state says by then.
void completeResearch(Player& player, const ResearchDetails& job) {
    const Research reached{job.techId, job.nowLv + 1};
    player.state<TechState>().setLevel(reached.techId, reached.level);
    player.push(GC_UPDATETECH, toWire(player.sheets, reached));
    countDeed(player, MissionGoal::ResearchesToday);
}

// `next` holds the level to be reached, and its row names up to four earlier technologies. A level
// without a row, such as one past the last, is never open.
bool meetsRequirements(Player& player, const Research& next) {
    const auto& techs = player.sheets.technology_Tech;
    const auto& levels = player.sheets.technology_Tech_Level;
    const Long key = next.levelKey();
    const int needed = techs.getTecBuilding<int>(next.techId);
    // Relies on the order of the enum: types from UnionShip upwards belong to the alliance. For
    // them `needed` is compared with the alliance's level, for the others it is a building
    // requirement.
    const bool ofAlliance = techs.getTecType<int>(next.techId) >= toInt(TecType::UnionShip);
    const std::array earlier{levels.getTecRequire1<int>(key), levels.getTecRequire2<int>(key),
                             levels.getTecRequire3<int>(key), levels.getTecRequire4<int>(key)};
    return levels.hasRow(key) &&
           (ofAlliance ? player.state<LeagueState>().info.leagueLevel >= needed
                       : hasBuilding(player, needed)) &&
           std::ranges::all_of(earlier, [&](int requirement) { return hasTech(player, requirement); });
}

/// A lab's tiles open from the best lab's level: one up to level 7, then one more a level.
constexpr int kLevelsBeforeTheSecondTile = 7;
constexpr std::array kLabs{BuildingType::Lab1, BuildingType::Lab2, BuildingType::Lab3};

// The best of all the labs decides; levels of several labs do not add up. Without a lab the list
// stays empty.
OpenTechBackMessage openTiles(Player& player) {
    int best = 0;
    for (const WireBuilding& building : player.state<BuildingsState>().buildings) {
        if (std::ranges::find(kLabs, BuildingType{building.buildingId}) != kLabs.end()) {
            best = std::max(best, building.level);
        }
    }
    OpenTechBackMessage reply;
    // A best level of 7 gives 7 - 7 + 1 = 1 tile, 8 gives 2 and 10 gives 4. Below 7 the difference
    // is 0 or less, and the maximum keeps the one tile.
    const int open = best > 0 ? std::max(1, best - kLevelsBeforeTheSecondTile + 1) : 0;
    for (int position = 1; position <= open; ++position)
        reply.techOpenTypeList.push_back({position});
    return reply;
}

// The shares from buildings and from technologies are added first and reduce the time once. A type
// without a time effect keeps the sheet's time.
double researchSeconds(Player& player, const Research& next) {
    const double time = player.sheets.technology_Tech_Level.getNeedTime(next.levelKey());
    const auto effect =
        researchTimeEffect(TecType{player.sheets.technology_Tech.getTecType<int>(next.techId)});
    return effect ? reducedTime(time, buildingEffect(player, *effect) + techEffect(player, *effect)) : time;
}

// Filled by position, so the columns must stay in the order of the members of Goods.
Goods cityPrice(const Cfg2Profile& sheets, Long key) {
    const auto& levels = sheets.technology_Tech_Level;
    const auto need = [&](std::string_view column) { return levels.numberAt<Long>(key, column); };
    return {need("Need_ResourceA"),     need("Need_ResourceB"),      need("Need_ResourceC"),
            need("Need_ResourceD"),     need("Need_Tech_ResourceA"), need("Need_Tech_ResourceB"),
            need("Need_Tech_ResourceC")};
}

/// The alliance's stock and the price of a level from it, part by part.
std::array<std::pair<Long*, Long>, 7> alliancePrice(Player& player, Long key) {
    const auto& levels = player.sheets.technology_Tech_Level;
    const auto need = [&](std::string_view column) { return levels.numberAt<Long>(key, column); };
    // The pointers lead into the player's own LeagueState, so whoever writes through them changes
    // the stored stock, not a copy.
    GetLeagueInfoBackMessage& stock = player.state<LeagueState>().info;
    return {{
        {&stock.resourceA, need("Need_ResourceA")},
        {&stock.resourceB, need("Need_ResourceB")},
        {&stock.resourceC, need("Need_ResourceC")},
        {&stock.resourceD, need("Need_ResourceD")},
        {&stock.leagueResourceA, need("Need_League_Tech_ResourceA")},
        {&stock.leagueResourceB, need("Need_League_Tech_ResourceB")},
        {&stock.leagueResourceC, need("Need_League_Tech_ResourceC")},
    }};
}

/// Takes the price from the alliance's stock, all of it or nothing.
bool payFromAlliance(Player& player, Long key) {
    const auto parts = alliancePrice(player, key);
    // Every part is checked before the first is taken, so a shortage in the last leaves the others
    // whole. A negative price is refused too, as subtracting it would add to the stock.
    if (std::ranges::any_of(parts,
                            [](const auto& part) { return part.second < 0 || *part.first < part.second; })) {
        return false;
    }
    for (const auto& [held, price] : parts)
        *held -= price;
    return true;
}

// Gathers what the rules judge apart from the payment. The membership and the permission are
// filled in for city technologies as well; `ofAlliance` tells the two kinds apart.
ResearchAsk askOf(Player& player, const Research& next) {
    const LeagueState& league = player.state<LeagueState>();
    const auto& techs = player.sheets.technology_Tech;
    return {.level = next.level,
            .levelLimit = techs.getLevelLimit<int>(next.techId),
            .requirementsMet = meetsRequirements(player, next),
            .instantAllowed = hasInstantResearch(TecType{techs.getTecType<int>(next.techId)}),
            .ofAlliance = isAllianceTech(next.techId),
            .member = league.isMember(),
            .permitted = hasPermission(POWER::Research, JobType{league.membership.leagueJob})};
}

/// What the research costs and what there is to pay it with, from the alliance's stock or the city's.
ResearchPayment paymentOf(Player& player, const Research& next, LevelUpTechType type) {
    // The price in gold is set only for instant research, and the held and needed resources only
    // for normal research.
    ResearchPayment payment{.atOnce = type == LevelUpTechType::Instant,
                            .queueFree = freeSlot(player, QueueType::Science) != nullptr,
                            .gold = static_cast<double>(player.state<Wallet>().gold)};
    if (payment.atOnce) {
        payment.price = static_cast<double>(
            instantResearchPrice(player.sheets.coeffic_Coeffic, researchSeconds(player, next)));
    } else if (isAllianceTech(next.techId)) {
        for (std::size_t part = 0; const auto& [held, price] : alliancePrice(player, next.levelKey())) {
            payment.held[part] = static_cast<double>(*held);
            payment.need[part++] = static_cast<double>(price);
        }
    } else {
        const Goods price = cityPrice(player.sheets, next.levelKey());
        const Wallet& wallet = player.state<Wallet>();
        for (std::size_t part = 0; part < payment.held.size(); ++part) {
            // The same member pointer reads the wallet and the price, so a given part is the same
            // resource in `held` and in `need`.
            payment.held[part] = static_cast<double>(wallet.*kResourceFields<Goods>[part]);
            payment.need[part] = static_cast<double>(price.*kResourceFields<Goods>[part]);
        }
    }
    return payment;
}

// Needs a free science slot, which levelUpTech has reported to the rules as `queueFree`. The price
// is taken before the job starts, so a failed payment leaves the slot untouched.
LevelUpTechResult researchNormally(Player& player, const Research& next) {
    QueueSlot* slot = freeSlot(player, QueueType::Science);
    if (isAllianceTech(next.techId)) {
        if (!payFromAlliance(player, next.levelKey())) return LevelUpTechResult::TooPoor;
        // payFromAlliance changes the stock without telling the client, so the new figures are
        // sent here.
        player.push(GC_GETLEAGUEINFO, player.state<LeagueState>().info);
    } else if (!pay(player, cityPrice(player.sheets, next.levelKey()))) {
        return LevelUpTechResult::TooPoor;
    }
    // The job carries the level before the research, since completeResearch adds the one: research
    // towards level 3 stores 2.
    startJob(player, *slot, researchSeconds(player, next), ResearchDetails{next.techId, next.level - 1});
    return LevelUpTechResult::Ok;
}

/// Ignores the queue and the resources, as the client does; the alliance's trees have no instant research.
LevelUpTechResult researchAtOnce(Player& player, const Research& next) {
    // Uses the same formula as paymentOf, so the price the rules judged is the price charged.
    const Long price = instantResearchPrice(player.sheets.coeffic_Coeffic, researchSeconds(player, next));
    if (!pay(player, {.gold = price})) return LevelUpTechResult::NoGold;
    // Does at once what completeResearch does at the end of a job; a change to one usually belongs
    // in the other.
    player.state<TechState>().setLevel(next.techId, next.level);
    player.push(GC_UPDATETECH, toWire(player.sheets, next));
    countDeed(player, MissionGoal::ResearchesToday);
    return LevelUpTechResult::Ok;
}

// The client names only the technology and the way of paying. The level comes from the state, so a
// request cannot skip one.
LevelUpTechBackMessage levelUpTech(Player& player, const LevelUpTechMessage& request) {
    const Research next{request.techId, player.state<TechState>().levelOf(request.techId) + 1};
    const auto& techs = player.sheets.technology_Tech;
    const LevelUpTechType type{request.levelUpType};
    // The type is cast from a plain number and may hold any value, so it is compared with both
    // known ones before the price is worked out.
    if (!techs.hasRow(next.techId) || (type != LevelUpTechType::Normal && type != LevelUpTechType::Instant))
        return {toInt(LevelUpTechResult::UnknownTech)};
    if (const auto refusal = unaffordedResearch(askOf(player, next), paymentOf(player, next, type)))
        return {toInt(*refusal)};
    return {toInt(type == LevelUpTechType::Normal ? researchNormally(player, next)
                                                  : researchAtOnce(player, next))};
}

/// So that every page shows a technology at its limit.
void finishFirstOfEachGroup(Player& player, TechState& state) {
    const auto& techs = player.sheets.technology_Tech;
    std::set<std::pair<int, int>> done;
    for (const int techId : techs.sortedIds()) {
        const std::pair group{techs.getTecType<int>(techId), techs.getTecLittleType<int>(techId)};
        // The level is tested before the insertion, so an unresearched technology does not use up
        // its group. With levels 0, 2 and 1 in one group, the second goes to its limit and the
        // third stays at 1.
        if (state.levelOf(techId) > 0 && done.insert(group).second) {
            state.setLevel(techId, techs.getLevelLimit<int>(techId));
        }
    }
}

/// The alliance's trees whatever the order of seeding: a ship design granted and one to come, one technology
/// part-way, and two ready to research.
void seedAllianceResearch(TechState& state) {
    constexpr std::array<std::pair<int, int>, 9> kLevels{
        {{701, 1}, {702, 1}, {707, 1}, {725, 2}, {728, 2}, {729, 0}, {730, 0}, {731, 0}, {732, 0}}};
    // Overwrites whatever the rounds of seedVeteran reached. Those set to 0 still get an entry, so
    // techList sends them with level 0.
    for (const auto& [techId, level] : kLevels)
        state.setLevel(techId, level);
}

}  // namespace

// Each key is technology x 1000 + level: 701001 sets technology 701 to level 1.
void TechState::seedNew(Player& player) {
    for (const int key : idList(player.sheets.player_initial_role.getInitTec(kInitialRole))) {
        const auto [techId, level] = LevelKey::split(key);
        setLevel(techId, level);
    }
}

/// Goes over the trees a few times, taking whatever level is open, and leaves the next one under way.
void TechState::seedVeteran(Player& player) {
    constexpr int kRounds = 4;
    constexpr double kResearchSeconds = 2 * 60 * 60;
    constexpr double kShareDone = 0.25;

    const std::vector<int> techIds = player.sheets.technology_Tech.sortedIds();
    // Looks at the alliance's level and the buildings as they stand now, so what is seeded later
    // opens nothing here.
    const auto isOpen = [&](int techId) { return meetsRequirements(player, {techId, levelOf(techId) + 1}); };
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> open;
        // The open ones are collected before any is raised. A technology thus gains at most one
        // level a round, and what it unlocks waits for the next round, which makes four levels the
        // most the rounds can give.
        std::ranges::copy_if(techIds, std::back_inserter(open), isOpen);
        for (const int techId : open)
            setLevel(techId, levelOf(techId) + 1);
    }
    // The alliance's levels are set after this step, so its limits do not survive for the
    // technologies listed there.
    finishFirstOfEachGroup(player, *this);
    seedAllianceResearch(*this);
    // The first id in sorted order that is still open after all the changes above; if none is, the
    // queue stays empty.
    if (const int* next = findBy(techIds, isOpen, true)) {
        QueueSlot& slot = *freeSlot(player, QueueType::Science);
        startJob(player, slot, kResearchSeconds, ResearchDetails{*next, levelOf(*next)});
        backdateJob(player, slot, kShareDone);
    }
}

int TechState::levelOf(int techId) const {
    const Research* research = findBy(researched, &Research::techId, techId);
    return research ? research->level : 0;
}

// Sets the level outright, lower or higher, without checking the limit, and keeps one entry for
// each technology. Adding an entry may move the vector, so hold no pointer into `researched`
// across a call.
void TechState::setLevel(int techId, int level) {
    Research* research = findBy(researched, &Research::techId, techId);
    (research ? *research : researched.emplace_back()) = {techId, level};
}

// 701002 asks for technology 701 at level 2 or more. A requirement of 0 splits into level 0, which
// is met without any research.
bool hasTech(Player& player, int requirement) {
    const auto [techId, level] = LevelKey::split(requirement);
    return player.state<TechState>().levelOf(techId) >= level;
}

// Only the row of the level reached counts, not those below it, so a row must state the
// technology's whole effect at that level. Different technologies add up.
double techEffect(Player& player, Effect effect) {
    const auto& levels = player.sheets.technology_Tech_Level;
    double total = 0;
    for (const Research& research : player.state<TechState>().researched) {
        const Long key = research.levelKey();
        if (levels.getEffectID<int>(key) == toInt(effect)) total += levels.getEffectValue(key);
    }
    return total;
}

// completeResearch receives every finished job of the science queue, so whatever is started there
// must carry ResearchDetails.
void addTech(Features& features) {
    features.keep<TechState>();
    features.on(CG_GETTECHINFO, techList);
    features.on(CG_OPENTECH, openTiles);
    features.on(CG_LEVELUPTECH, levelUpTech);
    features.onJobDone(QueueType::Science, completeResearch);
}

}  // namespace qf::sandbox
