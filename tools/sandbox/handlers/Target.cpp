#include "tools/sandbox/handlers/Target.h"

#include <algorithm>
#include <limits>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/Mission.h"
#include "script/rules/shop/Purchase.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

/// The medal offers on sale, and how many of each are left; one is sold out.
constexpr std::array kStock{std::pair{4001, 5}, std::pair{4002, 3}, std::pair{4003, 0}, std::pair{4004, 10},
                            std::pair{4005, 2}};

constexpr int kWorldTotal = 260'000;
/// The target missions on offer, the same rows of each sheet for every player.
constexpr auto kMissionIds = "1,2,3";

/// How far a target mission has counted towards its next points.
struct TargetCount {
    std::string mission;
    Long count{};
    WIRE_FIELDS(mission, count)
};

struct TargetState {
    static constexpr auto kKey = "targets";

    int personalScore{};
    Long personalRefresh{};
    int worldScore{};
    int medals{};
    int worldTotal{};
    std::vector<WireShopStock> stock;
    std::vector<TargetCount> personalCounts;
    std::vector<TargetCount> worldCounts;
    WIRE_FIELDS(personalScore, personalRefresh, worldScore, medals, worldTotal, stock, personalCounts,
                worldCounts)

    void seedNew(Player& player) {
        worldTotal = kWorldTotal;
        personalRefresh = player.now();
        for (const auto& [offer, left] : kStock)
            stock.push_back({offer, left});
    }
    // Between two stages of each target, with medals to spend.
    void seedVeteran(Player& player) {
        personalScore = 5200;
        personalRefresh = player.now() - 5 * kHour;
        worldScore = 9000;
        medals = 105;
    }
};

constexpr int kBranch = 1;
constexpr int kChapterReached = 1;
constexpr int kChapters = 3;

/// The personal target runs for a day: once one has passed, its points and counts start over, from the start
/// of the last whole day since it began, so a player away for a week comes back to a day that is already
/// running.
bool startPersonalPeriod(Player& player, TargetState& target) {
    const Long now = player.now();
    if (now < target.personalRefresh || now - target.personalRefresh < kDay) return false;
    target.personalRefresh += (now - target.personalRefresh) / kDay * kDay;
    target.personalScore = 0;
    target.personalCounts.clear();
    return true;
}

GetPersonalTargetBackMessage personalTarget(Player& player) {
    auto& target = player.state<TargetState>();
    startPersonalPeriod(player, target);
    return {.personalScore = target.personalScore,
            .missionIds = kMissionIds,
            .lastRefreshTime = target.personalRefresh};
}

/// A place on the world target's ranking.
struct Standing {
    std::string tag;
    std::string name;
    int score = 0;
};

/// The neighbours and the player, best first; the player stands before the neighbours of an equal score.
std::vector<Standing> worldStandings(Player& player) {
    const LeagueState& league = player.state<LeagueState>();
    std::vector<Standing> standings{{.tag = league.isMember() ? league.info.leagueShort : std::string{},
                                     .name = player.identity.roleName,
                                     .score = player.state<TargetState>().worldScore}};
    for (const Neighbour& each : kNeighbours) {
        const Alliance* alliance = each.alliance();
        standings.push_back({.tag = alliance ? std::string{alliance->tag} : std::string{},
                             .name = std::string{each.name},
                             .score = static_cast<int>(each.fightPower / 10)});
    }
    std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
    return standings;
}

GetWorldTargetBackMessage worldTarget(Player& player) {
    const auto& target = player.state<TargetState>();
    // The rank is the player's place on the ranking that the Ranking tab lists.
    const auto standings = worldStandings(player);
    const auto self = std::ranges::find(standings, player.identity.roleName, &Standing::name);
    return {.missionIds = kMissionIds,
            .selfWorldScore = target.worldScore,
            .selfWorldMedal = target.medals,
            .worldTotalScore = target.worldTotal,
            .rank = static_cast<int>(self - standings.begin()) + 1,
            .branchNum = kBranch,
            .nowChapterNum = kChapterReached,
            .chapterNum = kChapters,
            .nextRefreshTime = player.now() + kDay};
}

/// The ranking of the period that ends with the next refresh: the neighbours and the player, best first.
GetWorldHisrankBackMessage worldRanking(Player& player) {
    GetWorldHisrankBackMessage reply;
    const Long end = player.now() + kDay;
    const auto standings = worldStandings(player);
    for (std::size_t i = 0; i < standings.size(); ++i) {
        reply.rankList.push_back({.leagueShort = standings[i].tag,
                                  .roleName = standings[i].name,
                                  .rank = static_cast<int>(i) + 1,
                                  .rankScore = standings[i].score,
                                  .beginTime = end - 7 * kDay,
                                  .endTime = end});
    }
    return reply;
}

GetWorldTargetShopBackMessage worldShop(Player& player) {
    return {player.state<TargetState>().stock};
}

/// Counts `amount` more towards the mission, and returns how many whole `per` it has newly reached.
Long awardsFor(std::vector<TargetCount>& counts, const std::string& mission, Long amount, Long per) {
    TargetCount* held = findBy(counts, &TargetCount::mission, mission);
    if (!held) held = &counts.emplace_back(TargetCount{mission, 0});
    const Long step = std::max<Long>(per, 1);
    const Long before = held->count / step;
    held->count = addSaturating(held->count, amount);
    return held->count / step - before;
}

int addPoints(int score, Long awards, Long each) {
    const Long points =
        std::clamp<Long>(awards * std::max<Long>(each, 0), 0, std::numeric_limits<int>::max());
    return addSaturating(score, static_cast<int>(points));
}

/// True when one of the personal target's missions counted the deed.
bool scorePersonal(Player& player, TargetState& target, MissionGoal goal, Long amount) {
    const auto& sheet = player.sheets.target_personal_target;
    bool moved = false;
    for (const std::string& id : StringUtil::split(kMissionIds, ',')) {
        if (!sheet.hasRow(id) || sheet.getGoal<int>(id) != toInt(goal)) continue;
        const Long awards = awardsFor(target.personalCounts, id, amount, sheet.getGoalNum<Long>(id));
        if (awards == 0) continue;
        target.personalScore =
            addPoints(target.personalScore, awards, toWholeNumber(sheet.getRewards(id)).value_or(0));
        moved = true;
    }
    return moved;
}

/// True when one of the world target's missions counted the deed. The world's total grows by the same.
bool scoreWorld(Player& player, TargetState& target, MissionGoal goal, Long amount) {
    const auto& sheet = player.sheets.target_world_target;
    bool moved = false;
    for (const std::string& id : StringUtil::split(kMissionIds, ',')) {
        if (!sheet.hasRow(id) || sheet.getGoal<int>(id) != toInt(goal)) continue;
        const Long awards = awardsFor(target.worldCounts, id, amount, sheet.getGoalNum<Long>(id));
        if (awards == 0) continue;
        const Long points = sheet.getRewards<Long>(id);
        target.worldScore = addPoints(target.worldScore, awards, points);
        target.worldTotal = addPoints(target.worldTotal, awards, points);
        target.medals = addPoints(target.medals, awards, sheet.getRewardsMedal<Long>(id));
        moved = true;
    }
    return moved;
}

/// An open target screen hears the new day as it starts.
void startPersonalDay(Player& player) {
    if (startPersonalPeriod(player, player.state<TargetState>()))
        player.push(GC_GET_PERSONAL_TARGET, personalTarget(player));
}

}  // namespace

void scoreTargets(Player& player, MissionGoal goal, Long amount) {
    if (amount <= 0) return;
    auto& target = player.state<TargetState>();
    const bool restarted = startPersonalPeriod(player, target);
    if (scorePersonal(player, target, goal, amount) || restarted)
        player.push(GC_GET_PERSONAL_TARGET, personalTarget(player));
    if (scoreWorld(player, target, goal, amount)) player.push(GC_GET_WORLD_TARGET, worldTarget(player));
}

BuyShopItemResult buyWithMedals(Player& player, const BuyShopItemMessage& request) {
    auto& target = player.state<TargetState>();
    const auto offer = std::ranges::find(target.stock, request.shopItemId, &WireShopStock::shopBeanId);
    if (offer == target.stock.end()) return BuyShopItemResult::NoSuchOffer;
    const Long unit = medalPriceOf(player.sheets.shop_Shop, request.shopItemId);
    if (const auto refusal = unaffordedPurchase({.count = request.num,
                                                 .left = offer->remainNum,
                                                 .held = static_cast<double>(target.medals),
                                                 .price = static_cast<double>(unit)}))
        return *refusal;
    const Long price = unit * request.num;
    target.medals -= static_cast<int>(price);
    offer->remainNum -= request.num;
    grant(player, {.items = {{player.sheets.shop_Shop.getItemID<int>(request.shopItemId), request.num}}});
    player.push(GC_GET_WORLD_TARGET, worldTarget(player));
    player.push(GC_GET_WORLD_TARGET_SHOP, worldShop(player));
    return BuyShopItemResult::Bought;
}

void addTarget(Features& features) {
    features.keep<TargetState>();
    features.onTick(startPersonalDay);
    features.on(CG_GET_PERSONAL_TARGET, personalTarget);
    features.on(CG_GET_WORLD_TARGET, worldTarget);
    features.on(CG_GET_WORLD_HISRANK, worldRanking);
    features.on(CG_GET_WORLD_TARGET_SHOP, worldShop);
}

}  // namespace qf::sandbox
