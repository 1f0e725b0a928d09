/*
 * Reads offers from the recharge sheet: offerOf copies one row by its id, and rechargeOffers goes
 * through the keys, keeps the month cards and gold packs and sorts them.
 */
#include "script/quillfen/recharge/model/Offer.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

std::optional<Offer> offerOf(std::string_view id) {
    const auto& sheet = l_cfg2profile->recharge_recharge_num;
    if (!sheet.hasRow(id)) return std::nullopt;
    return Offer{.id = std::string{id},
                 .recharge_Type = std::string{sheet.textAt(id, "recharge_Type")},
                 .recharget_value = std::string{sheet.textAt(id, "recharget_value")},
                 .rmb_stone = std::string{sheet.textAt(id, "rmb_stone")},
                 .recharge_des = std::string{sheet.textAt(id, "recharge_des")}};
}

std::vector<Offer> rechargeOffers() {
    const auto& sheet = l_cfg2profile->recharge_recharge_num;
    // The id is kept as a number beside the offer, because as text "10" would sort before "9".
    std::vector<std::pair<long long, Offer>> offers;
    for (const std::string& key : sheet.getKeyList()) {
        const auto id = toWholeNumber(key);
        if (!id) continue;
        // The key comes from the sheet's own list, so the row is expected to be there.
        Offer offer = *offerOf(key);
        const auto type = toWholeNumber(offer.recharge_Type);
        // A type that is no whole number equals neither and is left out too.
        if (type != toInt(OfferType::MonthCard) && type != toInt(OfferType::GoldPack)) continue;
        offers.emplace_back(*id, std::move(offer));
    }
    std::ranges::stable_sort(offers, {}, &std::pair<long long, Offer>::first);
    std::vector<Offer> sorted;
    for (auto& [id, offer] : offers) {
        sorted.push_back(std::move(offer));
    }
    return sorted;
}

}  // namespace qf
