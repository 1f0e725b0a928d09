/*
 * Joins the server's galaxy gifts with the rows of the gift and item sheets, and reads the
 * recharge rewards and the welfare package from the sheets alone. A server list is turned into
 * records once, on arrival, and replaces the one before. The recharge tiers are built at the first
 * call and kept until clear().
 */
#include "script/stores/Profile_Gift.h"

#include <algorithm>
#include <limits>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

/// Gifts of these kinds wait for a condition that their card states.
constexpr int kFirstKindWithoutCondition = 4;
constexpr int kTotalRecharge = 2;

int chestContentsOf(int itemId) {
    return l_cfg2profile->item_Item_Use.getEffectValue1A<int>(itemId);
}

/// A key that is no whole number sorts after all that are.
long long keyNumber(const std::string& key) {
    return toInt64(key).value_or(std::numeric_limits<long long>::max());
}

}  // namespace

GalaxyGift galaxyGiftOf(const WireGalaxyGift& entry) {
    const auto& gifts = l_cfg2profile->gift_Gift;
    GalaxyGift gift{.giftId = entry.giftId,
                    .flag = entry.flag,
                    .itemId = gifts.getChestID<int>(entry.giftId),
                    .giftType = gifts.getGiftType<int>(entry.giftId),
                    .giftValue = gifts.getGiftValue<int>(entry.giftId)};
    // Both lookups go by the chest's item id and not by the gift id, so itemId has to be filled in
    // first.
    gift.name = Profile_Item::getItemName(gift.itemId);
    gift.effectId = chestContentsOf(gift.itemId);
    // A giftType of 3 asks for the text GIFT_CANGET_COND_3 with giftValue; 4 and above leave desc
    // without a value.
    if (gift.giftType < kFirstKindWithoutCondition) {
        gift.desc =
            l_lang->getClientText("GIFT_CANGET_COND_" + std::to_string(gift.giftType), gift.giftValue);
    }
    return gift;
}

Profile_Gift::Profile_Gift() {
    listen(GC_REQUEST_GALAXY_GIFT_LIST, &Profile_Gift::setGalaxyGiftList);
}

void Profile_Gift::clear() {
    galaxyGifts_.reset();
    totalRewards_.reset();
}

void Profile_Gift::setGalaxyGiftList(const GetRequestGalaxyGiftListBackMessage& message) {
    // Built aside and then moved in whole. If an id comes twice, the later entry wins. An empty
    // list leaves an empty map, which differs from the nothing held before the first list.
    std::map<int, Shared<GalaxyGift>> gifts;
    for (const WireGalaxyGift& entry : message.giftList) {
        gifts.insert_or_assign(entry.giftId, std::make_shared<const GalaxyGift>(galaxyGiftOf(entry)));
    }
    galaxyGifts_ = std::move(gifts);
}

WelfarePackage Profile_Gift::getWelfarePackage() const {
    const int itemId = l_cfg2profile->gift_Gift.getChestID<int>(kWelfarePackageGift);
    return {.itemId = itemId, .effectId = chestContentsOf(itemId)};
}

const std::vector<Shared<RechargeTier>>& Profile_Gift::getTotalRewards() const {
    // The reference is good until clear() destroys the vector, so a caller must not keep it beyond
    // that.
    if (totalRewards_) return *totalRewards_;
    const auto& sheet = l_cfg2profile->recharge_recharge;
    std::vector<std::string> keys = sheet.getKeyList();
    // By number "2" comes before "10", which text order would reverse. Keys that are no number
    // share one sort value, so the stable sort leaves them in the sheet's order at the end.
    std::ranges::stable_sort(keys, {}, keyNumber);
    auto& tiers = totalRewards_.emplace();
    for (const std::string& key : keys) {
        if (sheet.getRechargeType<int>(key) != kTotalRecharge) continue;
        const int itemId = sheet.getChestID<int>(key);
        tiers.push_back(
            std::make_shared<const RechargeTier>(RechargeTier{.id = key,
                                                              .recharget_value = sheet.getRechargetValue(key),
                                                              .recharget_money = sheet.getRechargetMoney(key),
                                                              .itemId = itemId,
                                                              .name = Profile_Item::getItemName(itemId),
                                                              .effectId = chestContentsOf(itemId)}));
    }
    return tiers;
}

}  // namespace qf
