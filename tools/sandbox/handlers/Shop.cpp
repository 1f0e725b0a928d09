/*
 * Answers a request to buy from the shop: the item's row in the shop sheet gives the kind of
 * purchase, and the request goes on to the handler for that kind. The item and the count are
 * checked first, so the handlers can read the row and multiply by the count. Purchases for gold
 * are settled here, with the payment taken before the goods are granted.
 */
#include "script/network/client2server/City.h"
#include "script/rules/shop/Purchase.h"
#include "script/rules/shop/ShopCodes.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/handlers/LeagueEconomy.h"
#include "tools/sandbox/handlers/Target.h"

namespace qf::sandbox {
namespace {

using Result = BuyShopItemResult;

/// The gold shop: the price of a unit is the row's sale price.
Result buyForGold(Player& player, const BuyShopItemMessage& request) {
    const auto& rows = player.sheets.shop_Shop;
    if (PriceType{rows.getPriceType<int>(request.shopItemId)} != PriceType::Gold) return Result::NoSuchOffer;
    const Long unit = rows.getSalePrice<Long>(request.shopItemId);
    if (const auto refusal = unaffordedPurchase({.count = request.num,
                                                 .held = static_cast<double>(player.state<Wallet>().gold),
                                                 .price = static_cast<double>(unit)}))
        return *refusal;
    if (!pay(player, {.gold = unit * request.num})) return Result::TooPoor;
    grant(player, {.items = {{rows.getItemID<int>(request.shopItemId), request.num}}});
    return Result::Bought;
}

Result buy(Player& player, const BuyShopItemMessage& request) {
    const auto& rows = player.sheets.shop_Shop;
    if (!rows.hasRow(request.shopItemId)) return Result::NoSuchOffer;
    // Must come before any price is worked out: a count of -2 at 50 gold would make a price of
    // -100.
    if (request.num < 1) return Result::BadCount;
    switch (ShopKind{rows.getBuyType<int>(request.shopItemId)}) {
        case ShopKind::Gold: return buyForGold(player, request);
        case ShopKind::Medal: return buyWithMedals(player, request);
        case ShopKind::Alliance: return buyWithAllianceMedals(player, request);
    }
    // Reached when the row's buy type matches none of the cases.
    return Result::NoSuchOffer;
}

}  // namespace

void addShop(Features& features) {
    features.on(CG_BUYSHOPITEM, buy);
}

}  // namespace qf::sandbox
