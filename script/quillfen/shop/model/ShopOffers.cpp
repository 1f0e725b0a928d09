/*
 * Picks the shop's gold offers out of the sheet, groups and orders them for the tabs, and bounds
 * the count that one purchase can ask for.
 */
#include "script/quillfen/shop/model/ShopOffers.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr long long kFewestOffered = 10;
constexpr long long kMostOffered = 100;

}  // namespace

std::map<int, std::vector<int>> goldOffersByTab() {
    const auto& sheet = l_cfg2profile->shop_Shop;
    std::map<int, std::vector<int>> tabs;
    for (const std::string& key : sheet.getKeyList()) {
        const auto id = toInteger<int>(key);
        // Keys that are no integer name no offer and are passed over.
        if (!id) continue;
        // The entry is made before the price type is tested, so a tab with no gold offers is still
        // present, with an empty list.
        auto& tab = tabs[sheet.getShopType<int>(*id)];
        if (PriceType{sheet.getPriceType<int>(*id)} == PriceType::Gold) tab.push_back(*id);
    }
    return tabs;
}

// The order of `items` does not matter: offers of items 7, 5, 9 with {9, 7} wanted become 7, 9, 5.
void putFirst(std::vector<int>& offers, const std::vector<int>& items) {
    const auto& sheet = l_cfg2profile->shop_Shop;
    std::ranges::stable_partition(
        offers, [&](int offer) { return std::ranges::count(items, sheet.getItemID<int>(offer)) > 0; });
}

std::optional<int> goldOfferTab(int itemId) {
    const auto tabs = goldOffersByTab();
    // The map runs through its tabs in ascending order, so the lowest tab wins when several sell
    // the item.
    for (const auto& [tab, offers] : tabs) {
        if (std::ranges::any_of(
                offers, [&](int offer) { return l_cfg2profile->shop_Shop.getItemID<int>(offer) == itemId; }))
            return tab;
    }
    return std::nullopt;
}

long long mostToBuy(long long gold, long long salePrice) {
    // Nothing to divide by, so the upper bound applies.
    if (salePrice <= 0) return kMostOffered;
    // At a price of 20, 250 gold gives 12, 5 gold gives 0 and is raised to 10, and 5000 gold gives
    // 250 and is cut to 100. Negative gold counts as 0.
    return std::clamp(std::max(gold, 0LL) / salePrice, kFewestOffered, kMostOffered);
}

}  // namespace qf
