/*
 * Moves goods in and out of the player's wallet and reports the resulting totals to the client. A
 * payment runs through covers() first and then add() with a sign of -1; a grant goes straight to
 * add() with a sign of 1. Resources, gold and items travel in separate messages that carry the
 * amount after the change, not the difference. The seeds fill the wallet directly, and
 * chestContents() reads a reward from a sheet without touching any player.
 */
#include "tools/sandbox/core/Goods.h"

#include <fmt/core.h>

#include "script/base/enum/Enum_Item.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/network/server2client/Role.h"
#include "tools/sandbox/core/Rules.h"

namespace qf::sandbox {
namespace {

// Items are compared by their sum over the whole price, so a price that lists the same item as 2
// and as 3 needs 5 owned. The tests against negative parts matter because add() with a sign of -1
// would turn a negative price into a gain.
bool covers(const Goods& owned, const Goods& price) {
    const auto hasAmount = [&](Long Goods::*amount) {
        return price.*amount >= 0 && price.*amount <= owned.*amount;
    };
    const auto hasItem = [&](const WireItem& item) {
        return item.num >= 0 && price.countOf(item.itemId) <= owned.countOf(item.itemId);
    };
    return hasAmount(&Goods::gold) && std::ranges::all_of(kResources, hasAmount) &&
           std::ranges::all_of(price.items, hasItem);
}

void add(Player& player, const Goods& goods, int sign) {
    Wallet& wallet = player.state<Wallet>();
    // The index into kResources is also the resType that the client receives, so the order of that
    // array is part of the protocol.
    for (int resType = 0; resType < std::ssize(kResources); ++resType) {
        const auto resource = kResources[static_cast<std::size_t>(resType)];
        if (goods.*resource == 0) continue;
        wallet.*resource += sign * goods.*resource;
        player.push(GC_UPDATERES, {resType, wallet.*resource});
    }
    if (goods.gold != 0) {
        wallet.gold += sign * goods.gold;
        player.push(GC_UPDATE_ROLEINFO_STONE, {wallet.gold});
    }
    UpdateItemMessage changed;
    // An id listed twice is applied twice and reported twice; the later entry carries the final
    // total.
    for (const auto& [itemId, count] : goods.items) {
        wallet.addItem(itemId, sign * count);
        changed.UpdateItemList.push_back({itemId, wallet.countOf(itemId)});
    }
    if (!changed.UpdateItemList.empty()) player.push(GC_UPDATE_ITEM, changed);
}

}  // namespace

int Goods::countOf(int itemId) const {
    int count = 0;
    for (const WireItem& item : items)
        count += item.itemId == itemId ? item.num : 0;
    return count;
}

void Goods::addItem(int itemId, int count) {
    // A first entry is created on demand, and entries at zero or below are dropped afterwards, so
    // taking away an item that is not held leaves no trace. The pointer is not to be used after
    // the erase, which may shift the entries.
    WireItem* held = findBy(items, &WireItem::itemId, itemId);
    if (!held) held = &items.emplace_back(WireItem{itemId});
    held->num += count;
    std::erase_if(items, [](const WireItem& item) { return item.num <= 0; });
}

void Wallet::seedNew(Player& player) {
    // Paired with kResources by index: both lists must keep the same order, and this one must not
    // be the shorter.
    constexpr std::array kColumns{"ResourceA",      "ResourceB",      "ResourceC",      "ResourceD",
                                  "Resource_Tec_A", "Resource_Tec_B", "Resource_Tec_C", "Fuel"};
    const auto& initial = player.sheets.player_initial_role;
    for (std::size_t index = 0; index < kResources.size(); ++index) {
        this->*kResources[index] = initial.numberAt<Long>(kInitialRole, kColumns[index]);
    }
    gold = initial.getStone<Long>(kInitialRole);

    constexpr int kSpeedUps = 3;
    const auto speedUps = idList(player.sheets.queue_queue.getSpeedItem(QueueType::Build));
    if (!speedUps.empty()) addItem(speedUps.front(), kSpeedUps);
}

void Wallet::seedVeteran(Player& player) {
    constexpr int kOfEachItem = 5;
    constexpr int kDearestOwnedSupply = 200;
    // Assigns the whole Goods part, and the list of items left out here becomes empty.
    // Player::seed() runs seedNew() before this, so its amounts and speed-ups are replaced, not
    // added to.
    static_cast<Goods&>(*this) = {.resourceA = 78'400,
                                  .resourceB = 71'500,
                                  .resourceC = 52'200,
                                  .resourceD = 41'800,
                                  .resourceTechA = 4'200,
                                  .resourceTechB = 2'600,
                                  .resourceTechC = 1'300,
                                  .fuel = 8'400,
                                  .gold = 12'500};
    // The dearest boosts and packs are left for the shop to sell, and the last piece of the deep space chart
    // to be found, so that one map cannot yet be put together.
    constexpr int kMissingPiece = 405024;
    const auto& sheet = player.sheets.item_Item_Use;
    for (const int itemId : sheet.sortedIds()) {
        // Price matters for supplies alone: one sold at 200 is still given, one at 201 is not,
        // while an item of a later type is given at any price.
        const bool supply = sheet.getItemType(itemId) <= toInt(ItemType::Queue);
        const bool dear = player.sheets.shop_Shop.getSalePrice(itemId) > kDearestOwnedSupply;
        if (itemId == kMissingPiece) continue;
        if (!supply || !dear) addItem(itemId, kOfEachItem);
    }
}

bool pay(Player& player, const Goods& price) {
    if (!covers(player.state<Wallet>(), price)) return false;
    add(player, price, -1);
    return true;
}

bool payItemOf(Player& player, ItemEffect effect) {
    const auto item = itemWithEffect(player.sheets.item_Item_Use, effect);
    return item && pay(player, {.items = {{*item, 1}}});
}

void grant(Player& player, const Goods& reward) {
    add(player, reward, 1);
}

Goods chestContents(const Cfg2Profile& sheets, int chestId) {
    constexpr int kSlots = 10;
    Goods contents;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int itemId = sheets.item_chest_fixed.numberAt<int>(chestId, fmt::format("item{}_Id", slot));
        const int count = sheets.item_chest_fixed.numberAt<int>(chestId, fmt::format("item{}_num", slot));
        // An id of 0 marks an empty slot. addItem() merges slots that name the same item, so 2 and
        // 3 of it come out as one entry of 5.
        if (itemId != 0) contents.addItem(itemId, count);
    }
    return contents;
}

}  // namespace qf::sandbox
