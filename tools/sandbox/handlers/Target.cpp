#include "tools/sandbox/handlers/Target.h"

#include <algorithm>

#include "script/network/client2server/Mission.h"
#include "script/network/server2client/Mission.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

/// The medal offers on sale, and how many of each are left; one is sold out.
constexpr std::array kStock{std::pair{4001, 5}, std::pair{4002, 3}, std::pair{4003, 0}, std::pair{4004, 10},
                            std::pair{4005, 2}};

struct TargetState {
    static constexpr auto kKey = "targets";

    int personalScore{};
    Long personalRefresh{};
    int worldScore{};
    int medals{};
    std::vector<WireShopStock> stock;
    WIRE_FIELDS(personalScore, personalRefresh, worldScore, medals, stock)

    void seedNew(Player& player) {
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

constexpr int kWorldTotal = 260'000;
constexpr int kBranch = 1;
constexpr int kChapterReached = 1;
constexpr int kChapters = 3;

GetPersonalTargetBackMessage personalTarget(Player& player) {
    const auto& target = player.state<TargetState>();
    return {.personalScore = target.personalScore,
            .missionIds = "1,2,3",
            .lastRefreshTime = target.personalRefresh};
}

GetWorldTargetBackMessage worldTarget(Player& player) {
    const auto& target = player.state<TargetState>();
    // The player ranks after every neighbour who scored more.
    const int rank = 1 + static_cast<int>(std::ranges::count_if(kNeighbours, [&](const Neighbour& each) {
                         return each.fightPower / 10 > target.worldScore;
                     }));
    return {.missionIds = "1,2,3",
            .selfWorldScore = target.worldScore,
            .selfWorldMedal = target.medals,
            .worldTotalScore = kWorldTotal,
            .rank = rank,
            .branchNum = kBranch,
            .nowChapterNum = kChapterReached,
            .chapterNum = kChapters,
            .nextRefreshTime = player.now() + kDay};
}

/// Last period's ranking of the scripted neighbours, best first.
GetWorldHisrankBackMessage worldRanking(Player& player) {
    std::vector<const Neighbour*> ranked;
    for (const Neighbour& each : kNeighbours)
        ranked.push_back(&each);
    std::ranges::sort(ranked, std::greater{}, &Neighbour::fightPower);
    GetWorldHisrankBackMessage reply;
    const Long end = player.now() - kDay;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const Alliance* alliance = ranked[i]->alliance();
        reply.rankList.push_back({.leagueShort = alliance ? std::string{alliance->tag} : std::string{},
                                  .roleName = std::string{ranked[i]->name},
                                  .rank = static_cast<int>(i) + 1,
                                  .rankScore = ranked[i]->fightPower / 10,
                                  .beginTime = end - 7 * kDay,
                                  .endTime = end});
    }
    return reply;
}

GetWorldTargetShopBackMessage worldShop(Player& player) {
    return {player.state<TargetState>().stock};
}

}  // namespace

BuyShopItemResult buyWithMedals(Player& player, const BuyShopItemMessage& request) {
    auto& target = player.state<TargetState>();
    const auto offer = std::ranges::find(target.stock, request.shopItemId, &WireShopStock::shopBeanId);
    if (offer == target.stock.end()) return BuyShopItemResult::NoSuchOffer;
    if (request.num > offer->remainNum) return BuyShopItemResult::BadCount;
    const Long price =
        std::max<Long>(player.sheets.shop_Shop.getSalePrice<Long>(request.shopItemId), 1) * request.num;
    if (price > target.medals) return BuyShopItemResult::TooPoor;
    target.medals -= static_cast<int>(price);
    offer->remainNum -= request.num;
    grant(player, {.items = {{player.sheets.shop_Shop.getItemID<int>(request.shopItemId), request.num}}});
    player.push(GC_GET_WORLD_TARGET, worldTarget(player));
    player.push(GC_GET_WORLD_TARGET_SHOP, worldShop(player));
    return BuyShopItemResult::Bought;
}

void addTarget(Features& features) {
    features.keep<TargetState>();
    features.on(CG_GET_PERSONAL_TARGET, personalTarget);
    features.on(CG_GET_WORLD_TARGET, worldTarget);
    features.on(CG_GET_WORLD_HISRANK, worldRanking);
    features.on(CG_GET_WORLD_TARGET_SHOP, worldShop);
}

}  // namespace qf::sandbox
