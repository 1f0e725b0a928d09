#include "tools/sandbox/handlers/LeagueEconomy.h"

#include <algorithm>
#include <array>
#include <optional>

#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/Number.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/League.h"
#include "script/rules/shop/Purchase.h"
#include "script/rules/union/Economy.h"
#include "script/rules/union/League.h"
#include "script/rules/union/LevelUp.h"
#include "script/stores/Profile_Union.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Role.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Vip.h"

// The alliance's economy: donations, the shop with its stock, the level-up and the daily sign-in.
namespace qf::sandbox {
namespace {

/// What a member may still buy of each good for medals, until the alliance stocks it again; one is sold out.
constexpr std::array kStock{std::pair{3001, 5}, std::pair{3002, 3}, std::pair{3003, 0}, std::pair{3004, 10},
                            std::pair{3005, 2}, std::pair{3006, 1}, std::pair{3007, 4}, std::pair{3008, 1}};

/// What a purchase for the alliance adds to a good's stock.
constexpr int kStockedByPurchase = 1;

struct LeagueEconomyState {
    static constexpr auto kKey = "leagueEconomy";

    std::vector<WireShopStock> stock;
    WIRE_FIELDS(stock)

    void seedNew(Player&) {
        for (const auto& [good, left] : kStock)
            stock.push_back({good, left});
    }
};

int contributedPerDay(Player& player) {
    return donationsPerDay(player.sheets.vIP_vip_privilege, activeVipLevel(player));
}

void pushContributeTimes(Player& player) {
    player.push(GC_UPDALEAGUECONTRIBUTETIMES, {player.state<RoleState>().contributeTimes});
}

std::array<Long, 4> donatedOf(const LeagueContributeMessage& request) {
    return {request.resourceA, request.resourceB, request.resourceC, request.resourceD};
}

/// Within the level's caps and the city's stock, and as often a day as the VIP level allows.
Long contributionOf(const std::array<Long, 4>& amounts) {
    Long sum = 0;
    for (const Long amount : amounts)
        sum = addSaturating(sum, amount);
    return sum / 100;
}

int donate(Player& player, const LeagueContributeMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return toInt(LeagueResult::NotMember);
    auto& role = player.state<RoleState>();
    const std::array<Long, 4> amounts = donatedOf(request);
    Donation donation{
        .dailyLimit = contributedPerDay(player), .made = role.contributeTimes, .amounts = amounts};
    const Wallet& wallet = player.state<Wallet>();
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        donation.caps[k] = player.sheets.league_league_member.numberAt<Long>(
            league.info.leagueLevel, "donate_resource" + std::to_string(k + 1));
        donation.stock[k] = wallet.*kResourceFields<Goods>[k];
    }
    if (const auto refusal = unaffordedDonation(donation)) return toInt(*refusal);
    if (!pay(player, {.resourceA = amounts[0],
                      .resourceB = amounts[1],
                      .resourceC = amounts[2],
                      .resourceD = amounts[3]}))
        return toInt(EconomyResult::CityTooPoor);
    GetLeagueInfoBackMessage& info = league.info;
    info.resourceA = addSaturating(info.resourceA, amounts[0]);
    info.resourceB = addSaturating(info.resourceB, amounts[1]);
    info.resourceC = addSaturating(info.resourceC, amounts[2]);
    info.resourceD = addSaturating(info.resourceD, amounts[3]);
    info.roleContribution = addSaturating(info.roleContribution, contributionOf(amounts));
    ++role.contributeTimes;
    pushContributeTimes(player);
    countDeed(player, MissionGoal::DonationsToday);
    return toInt(LeagueResult::Done);
}

/// Ships at rest of one of the player's designs of the first four classes. The reply is the new stock and
/// the day's count, which is what the client rebuilds its list on.
void donateShips(Player& player, const LeagueShipContributeMessage& request) {
    auto& league = player.state<LeagueState>();
    const auto& ships = player.state<ShipsState>();
    const WireSoldierTemplate* design = findBy(ships.designs, &WireSoldierTemplate::id, request.templateId);
    const bool ownClass =
        design && design->shipType >= toInt(ShipType::Type1) && design->shipType <= toInt(ShipType::Type4);
    if (!league.isMember() || !ownClass || request.contributeNum <= 0) return pushContributeTimes(player);
    const auto isAtRest = [&](const WireSoldier& stack) {
        return stack.templateId == design->id && stack.flag == toInt(StageType::Free);
    };
    const WireSoldier* stack = findBy(ships.stacks, isAtRest, true);
    if (!stack || stack->num < request.contributeNum) return pushContributeTimes(player);
    addFreeShips(player, *design, -Long{request.contributeNum});
    league.info.roleContribution = addSaturating(league.info.roleContribution, Long{request.contributeNum});
    pushContributeTimes(player);
    countDeed(player, MissionGoal::DonationsToday);
}

GetLeagueShopBackMessage shopStock(Player& player) {
    return {player.state<LeagueEconomyState>().stock};
}

WireShopStock* stockOf(Player& player, int good) {
    return findBy(player.state<LeagueEconomyState>().stock, &WireShopStock::shopBeanId, good);
}

/// The alliance buys for itself: its deputy or leader pays from its four resources, and the good's stock for
/// the members grows.
int buyForAlliance(Player& player, const BuyLeagueItemMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return toInt(LeagueResult::NotMember);
    const auto& rows = player.sheets.shop_Shop;
    if (!rows.hasRow(request.shopItemId) ||
        ShopKind{rows.getBuyType<int>(request.shopItemId)} != ShopKind::Alliance)
        return toInt(BuyShopItemResult::NoSuchOffer);
    if (league.membership.leagueJob < toInt(JobType::DEPUTY)) return toInt(BuyShopItemResult::NotAllowed);
    if (league.info.leagueLevel < rows.getLeagueNeedlv<int>(request.shopItemId))
        return toInt(BuyShopItemResult::LevelTooLow);
    GetLeagueInfoBackMessage& info = league.info;
    const std::array<Long*, 4> held{&info.resourceA, &info.resourceB, &info.resourceC, &info.resourceD};
    std::array<Long, 4> needs{};
    for (std::size_t k = 0; k < needs.size(); ++k)
        needs[k] = rows.numberAt<Long>(request.shopItemId, "Supply_Need" + std::to_string(k + 1));
    if (const auto refusal = unaffordedForAlliance(
            {.count = request.num, .held = {*held[0], *held[1], *held[2], *held[3]}, .needs = needs}))
        return toInt(*refusal);
    for (std::size_t k = 0; k < needs.size(); ++k)
        *held[k] -= totalOf(request.num, std::max<Long>(needs[k], 0));
    if (WireShopStock* stock = stockOf(player, request.shopItemId))
        stock->remainNum = static_cast<int>(
            std::min<Long>(Long{stock->remainNum} + kStockedByPurchase * request.num, kMostOnWire));
    return toInt(BuyShopItemResult::Bought);
}

/// Against the next level's row of costs; the alliance hears its new level and stock.
int levelUp(Player& player, const LeagueLevelUpMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember() || request.leagueId != league.info.leagueId) return toInt(LeagueResult::NotMember);
    const int job = league.membership.leagueJob;
    if (job != toInt(JobType::LEADER) && job != toInt(JobType::DEPUTY))
        return toInt(LeagueResult::NotAllowed);
    const auto& levels = player.sheets.league_league_member;
    const std::optional<int> next = nextAllianceLevel(league.info.leagueLevel);
    if (!next || !levels.hasRow(*next)) return toInt(LeagueResult::TopLevel);
    GetLeagueInfoBackMessage& info = league.info;
    for (const LevelUpCost& cost : kLevelUpCosts) {
        if (levelUpNeed(levels, *next, cost) > info.*cost.held) return toInt(EconomyResult::StockTooLow);
    }
    for (const LevelUpCost& cost : kLevelUpCosts)
        info.*cost.held -= levelUpNeed(levels, *next, cost);
    info.leagueLevel = *next;
    player.push(GC_GETLEAGUEINFO, allianceInfo(player));
    return toInt(LeagueResult::Done);
}

/// Once a day: the chest of the cycle's day, and the new count.
int signIn(Player& player) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return toInt(LeagueResult::NotMember);
    GetRoleLeagueInfoBackMessage& membership = league.membership;
    if (membership.isSignAble != 1) return toInt(EconomyResult::SignedAlready);
    const int day = dayToClaim(membership.signNum);
    const auto& gifts = player.sheets.gift_Gift;
    for (const int row : gifts.sortedIds()) {
        if (gifts.getGiftType<int>(row) != kSignInGift || gifts.getGiftValue<int>(row) != day) continue;
        const int chest = player.sheets.item_Item_Use.getEffectValue1A<int>(gifts.getChestID<int>(row));
        grant(player, chestContents(player.sheets, chest));
        break;
    }
    membership.signNum = addSaturating(membership.signNum, 1);
    membership.isSignAble = 0;
    player.push(GC_GETROLELEAGUEINFO, membership);
    return toInt(LeagueResult::Done);
}

}  // namespace

BuyShopItemResult buyWithAllianceMedals(Player& player, const BuyShopItemMessage& request) {
    auto& league = player.state<LeagueState>();
    const auto& rows = player.sheets.shop_Shop;
    if (!league.isMember()) return BuyShopItemResult::NoSuchOffer;
    if (league.info.leagueLevel < rows.getLeagueNeedlv<int>(request.shopItemId))
        return BuyShopItemResult::LevelTooLow;
    WireShopStock* stock = stockOf(player, request.shopItemId);
    if (!stock) return BuyShopItemResult::SoldOut;
    const Long unit = medalPriceOf(rows, request.shopItemId);
    if (const auto refusal =
            unaffordedAllianceMedalPurchase({.count = request.num,
                                             .left = stock->remainNum,
                                             .held = static_cast<double>(league.info.roleMedel),
                                             .price = static_cast<double>(unit)}))
        return *refusal;
    league.info.roleMedel -= totalOf(request.num, unit);
    stock->remainNum -= request.num;
    grant(player, {.items = {{rows.getItemID<int>(request.shopItemId), request.num}}});
    return BuyShopItemResult::Bought;
}

void addLeagueEconomy(Features& features) {
    features.keep<LeagueEconomyState>();
    features.on(CG_LEAGUECONTRIBUTE, donate);
    features.on(CG_LEAGUESHIPCONTRIBUTE, donateShips);
    features.on(CG_GET_LEAGUE_SHOP, shopStock);
    features.on(CG_BUYLEAGUEITEM, buyForAlliance);
    features.on(CG_LEAGUELEVELUP, levelUp);
    features.on(CG_LEAGUESIGN, signIn);
}

}  // namespace qf::sandbox
