/*
 * Uses an item from the player's bag, or one bought for gold on the spot, and answers with how
 * that went. A request passes through three steps: planUse() checks it against the sheets and the
 * player's state and returns a closure, payFor() takes the item or the gold, and then the closure
 * makes the change. A refusal at either of the first two steps ends the use with its effect not
 * applied.
 */
#include <limits>

#include "script/base/enum/Enum_Item.h"
#include "script/base/util/Number.h"
#include "script/network/client2server/City.h"
#include "script/rules/city/BuildingEffects.h"
#include "script/rules/item/ItemEffects.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/vip/Privileges.h"
#include "script/stores/Profile_Vip.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Rules.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

// The client gets these as numbers in UseItemBackMessage, from Ok as 1 to NoBerth as 7, so their
// order matters.
enum class UseResult { Ok = 1, NotOwned, TooPoor, NotUsable, JobEnded, AlreadyFull, NoBerth };

/// A use that has been checked, to be carried out once it is paid for; or the reason why not.
struct Use {
    UseResult result = UseResult::Ok;
    // Empty when `result` is a refusal; calling an empty std::function throws, so test `result`
    // first.
    std::function<void()> apply;
};

ReItemListMessage itemList(Player& player) {
    return {player.state<Wallet>().items};
}

Use give(Player& player, const Goods& goods, int times) {
    return {.apply = [&player, goods, times] {
        for (int each = 0; each < times; ++each) {
            grant(player, goods);
        }
    }};
}

/// The chest's contents go to the bag, and the client hears what they were.
Use openChest(Player& player, int chestId, int times) {
    // Read once, while planning, so that the list sent to the client and the grants come from the
    // same contents.
    const Goods contents = chestContents(player.sheets, chestId);
    return {.apply = [&player, contents, times] {
        BoxOpenResultMessage opened;
        for (const WireItem& item : contents.items) {
            opened.itemIds += std::to_string(item.itemId) + "|";
            // Widened before the product, which could overflow an int. The totals cover all the
            // chests: 5 of an item in each of 3 chests is written as "15|".
            opened.itemNums += std::to_string(Long{item.num} * times) + "|";
        }
        for (int each = 0; each < times; ++each) {
            grant(player, contents);
        }
        player.push(GC_BOX_OPEN_RESULT, opened);
    }};
}

/// Points raise the level as far as the sheet's thresholds allow.
void addVipPoints(Player& player, Long points) {
    auto& vip = player.state<VipState>();
    // The sum is taken as a Long and held at the int maximum, so a huge gift can't wrap to a
    // negative score.
    vip.vipScore = static_cast<int>(std::min<Long>(vip.vipScore + points, std::numeric_limits<int>::max()));
    const auto& levels = player.sheets.vIP_vip_privilege;
    while (vip.vipLv < kMaxVipLevel && levels.hasRow(vip.vipLv + 1) &&
           vip.vipScore >= levels.getVipPoint<int>(vip.vipLv + 1)) {
        ++vip.vipLv;
    }
}

void addVipTime(Player& player, Long milliseconds) {
    auto& vip = player.state<VipState>();
    // A running term is extended, while a lapsed one starts from now: with now at 800, adding 100
    // to an end of 1000 gives 1100, and to an end of 500 gives 900.
    vip.vipEndTime = std::max(vip.vipEndTime, player.now()) + milliseconds;
}

Goods rewardOf(AwardType type, Long amount) {
    Goods reward;
    // Types from Award4 on map in order to kResources. A type below Award4 turns into a huge
    // unsigned index, so one bound check covers both sides; a type that is neither a resource nor
    // Award2 gives empty goods.
    const auto resource = static_cast<std::size_t>(toInt(type) - toInt(AwardType::Award4));
    if (resource < kResources.size()) reward.*kResources.at(resource) = amount;
    if (type == AwardType::Award2) reward.gold = amount;
    return reward;
}

Use speedUp(Player& player, const UseItemMessage& request, ItemEffect effect, double value) {
    QueueSlot* job = runningJob(player, request.targetId);
    if (!job) return {UseResult::JobEnded};
    if (!std::ranges::count(idList(player.sheets.queue_queue.getSpeedItem(job->type)), request.itemId)) {
        return {UseResult::NotUsable};
    }
    const double secondsLeft = static_cast<double>(job->endtime - player.now()) / kSecond;
    // ShortenJob takes its value as seconds, the other effect as a share of the time left. With
    // 600 seconds left and a value of half kWholeEffect, one item saves 300 and two save 600,
    // since both are reckoned from the same 600.
    const double saved = effect == ItemEffect::ShortenJob ? value : secondsLeft * value / kWholeEffect;
    return {.apply = [&player, job, seconds = saved * request.num] { shortenJob(player, *job, seconds); }};
}

bool isFull(const Cfg2Profile& sheets, const WireHero& hero, ItemEffect effect) {
    switch (effect) {
        case ItemEffect::FlagshipExperience: return hasFullExperience(sheets, hero);
        case ItemEffect::FlagshipEnergy: return hero.energy >= maxEnergyOf(sheets, hero);
        default: return hero.hp >= maxHullOf(sheets, hero);
    }
}

/// Raises one of the flagship's bars up to its maximum; a repaired flagship is no longer injured.
void raise(Player& player, WireHero& hero, ItemEffect effect, Long amount) {
    const Cfg2Profile& sheets = player.sheets;
    switch (effect) {
        case ItemEffect::FlagshipExperience:
            addExperience(sheets, hero,
                          raisedBy(static_cast<double>(amount), effectValue(player, kFlagshipExperience)));
            break;
        case ItemEffect::FlagshipEnergy:
            hero.energy =
                static_cast<int>(std::min<Long>(Long{hero.energy} + amount, maxEnergyOf(sheets, hero)));
            break;
        default:
            hero.hp = std::min(hero.hp + amount, maxHullOf(sheets, hero));
            // A partial repair leaves the injured flag in place.
            if (hero.hp >= maxHullOf(sheets, hero) && hero.flag == toInt(SHHIP_FLAG_TYPE::INJURED))
                hero.flag = toInt(SHHIP_FLAG_TYPE::FREE);
    }
    player.push(GC_HERO_UPDATE, {hero});
}

/// Experience, energy or hull for the flagship that `targetId` names.
Use feedFlagship(Player& player, const UseItemMessage& request, ItemEffect effect, int value) {
    const WireHero* hero = findHero(player, request.targetId);
    if (!hero) return {UseResult::NotUsable};
    if (isFull(player.sheets, *hero, effect)) return {UseResult::AlreadyFull};
    // The flagship is looked up again by id when the use is carried out, and raise() stops at the
    // maximum: at energy 90 of 100, three items of 20 bring it to 100 and all three are spent.
    return {.apply = [&player, id = hero->id, effect, amount = Long{value} * request.num] {
        if (WireHero* fed = findHero(player, id)) raise(player, *fed, effect, amount);
    }};
}

/// A new flagship takes a berth of the command centre: none joins a command whose berths are full.
Use commission(Player& player, int templateId, int times) {
    const auto flagships = static_cast<double>(player.state<HeroesState>().heroes.size());
    const double berths = buildingEffect(player, BuildingType::CommandCenter, kFlagshipBerths);
    if (!player.sheets.hero_Hero.hasRow(templateId)) return {UseResult::NotUsable};
    // With 3 flagships and 5 berths, two more fit, while an order for three is refused as a whole.
    if (flagships + times > berths) return {UseResult::NoBerth};
    return {.apply = [&player, templateId, times] {
        for (int each = 0; each < times; ++each)
            grantHero(player, templateId);
    }};
}

Use planUse(Player& player, const UseItemMessage& request) {
    const auto& items = player.sheets.item_Item_Use;
    const int effect = items.getEffectID1<int>(request.itemId);
    const int value = items.getEffectValue1A<int>(request.itemId);
    const int detail = items.getEffectValue1B<int>(request.itemId);
    // The count multiplies amounts, times and the price further on, so zero or less is turned away
    // before anything is planned.
    if (request.num < 1) return {UseResult::NotUsable};

    switch (ItemEffect{effect}) {
        case ItemEffect::OpenChest: return openChest(player, value, request.num);
        case ItemEffect::VipPoints:
            return {.apply = [&player, points = Long{value} * request.num] { addVipPoints(player, points); }};
        case ItemEffect::VipTime:
            return {.apply = [&player, time = kSecond * value * request.num] { addVipTime(player, time); }};
        case ItemEffect::GrantFlagship: return commission(player, value, request.num);
        case ItemEffect::Rename:
        case ItemEffect::Relocate: return {UseResult::NotUsable};
        case ItemEffect::Reward: return give(player, rewardOf(AwardType{detail}, value), request.num);
        case ItemEffect::ShortenJob:
        case ItemEffect::ShortenJourney: return speedUp(player, request, ItemEffect{effect}, value);
        case ItemEffect::FlagshipExperience:
        case ItemEffect::FlagshipEnergy:
        case ItemEffect::FlagshipHull: return feedFlagship(player, request, ItemEffect{effect}, value);
    }
    // An effect without a case above is taken as the id of a buff, and `detail` is then its length
    // in seconds.
    if (!player.sheets.buff_buff.hasRow(effect)) return {UseResult::NotUsable};
    return {.apply = [=, &player] { extendBuff(player, effect, value, kSecond * detail * request.num); }};
}

/// A gold offer has its item's id.
UseResult payFor(Player& player, const UseItemMessage& request) {
    if (request.needBuy == 0) {
        return pay(player, {.items = {{request.itemId, request.num}}}) ? UseResult::Ok : UseResult::NotOwned;
    }
    const auto price = player.sheets.shop_Shop.getSalePrice<Long>(request.itemId);
    // No price means no offer; without this test such an item would cost nothing.
    if (price <= 0) return UseResult::NotOwned;
    return pay(player, {.gold = price * request.num}) ? UseResult::Ok : UseResult::TooPoor;
}

UseItemBackMessage useItem(Player& player, const UseItemMessage& request) {
    // Planning changes nothing, and payment comes before the effect, so a use that can't be paid
    // for does nothing.
    const Use use = planUse(player, request);
    const UseResult result = use.result == UseResult::Ok ? payFor(player, request) : use.result;
    if (result == UseResult::Ok) use.apply();
    return {.itemId = request.itemId, .num = request.num, .result = toInt(result)};
}

}  // namespace

void addItem(Features& features) {
    features.keep<Wallet>();
    features.on(CG_GET_ITEM_LIST, itemList);
    features.on(CG_USE_ITEM, useItem);
}

}  // namespace qf::sandbox
