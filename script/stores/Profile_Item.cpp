/*
 * Holds the bag: entries from the server are filtered, joined with the item sheets into records,
 * and announced by a signal. setItemList starts afresh, while updateItemList changes single
 * stacks; both pass ids through isKnown before makeRecord reads the sheets. groups_ grows as
 * records are made and is not reduced when a stack is used up. The static lookups choose the
 * equipment or the item sheet by id and need no bag.
 */
#include "script/stores/Profile_Item.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "script/base/GlobalConfig.h"
#include "script/base/util/PicturePath.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {
namespace {

constexpr int kFirstEquipmentId = 500'000;
constexpr int kLastEquipmentId = 599'999;
constexpr int kUseSucceeded = 1;

/// Using one of these changes the VIP state, which the server does not push.
constexpr std::array kVipItems{402118, 402119, 402120, 402121, 300001, 300008, 300009};

// The sheets are read once, when the record is made; updateItem later changes num alone. The name
// and icon go through the helpers, which pick the sheet by id.
ItemRecord makeRecord(const WireItem& entry) {
    const auto& sheet = l_cfg2profile->item_Item_Use;
    const int id = entry.itemId;
    return {.itemId = id,
            .num = entry.num,
            .itemType = ItemType{sheet.getItemType<int>(id)},
            .name = Profile_Item::getItemName(id),
            .desc = std::string{sheet.getItemDesc(id)},
            .icon = Profile_Item::getItemIcon(id),
            .Quality = sheet.getItemQuality<int>(id),
            .canUse = sheet.getCanUse<int>(id),
            .useInbag = sheet.getBagUse<int>(id),
            .Branch = ItemBranch{sheet.getItemBranch<int>(id)},
            .EffectValue1A = sheet.getEffectValue1A(id)};
}

}  // namespace

Profile_Item::Profile_Item() {
    listen(GC_RE_ITEM_LIST, &Profile_Item::setItemList);
    listen(GC_UPDATE_ITEM, &Profile_Item::updateItemList);
    listen(GC_USE_ITEM, &Profile_Item::setUseItemBack);
}

void Profile_Item::clear() {
    items_.clear();
    groups_.clear();
    // hasItemList() says no again until the next whole list, since updates do not set this.
    loaded_ = false;
}

Records<ItemRecord> Profile_Item::getItemListWithType(ItemType type) const {
    return items_.where([type](const ItemRecord& item) { return item.itemType == type; });
}

Records<ItemRecord> Profile_Item::getItemListWithTypeAndBranch(ItemType type, ItemBranch branch) const {
    return items_.where(
        [=](const ItemRecord& item) { return item.itemType == type && item.Branch == branch; });
}

int Profile_Item::getItemCount(int itemId) const {
    const auto item = items_.find(itemId);
    return item ? item->num : 0;
}

bool Profile_Item::isEquipment(int itemId) {
    // Both ends belong to the range: 500000 and 599999 are equipment, 600000 is not.
    return itemId >= kFirstEquipmentId && itemId <= kLastEquipmentId;
}

std::string Profile_Item::getItemIcon(int itemId) {
    if (isEquipment(itemId)) {
        return picturePath(l_equipPath, l_cfg2profile->item_Item_Equip.getItemIcon(itemId));
    }
    return picturePath(l_itemPath, l_cfg2profile->item_Item_Use.getItemIcon(itemId));
}

std::string Profile_Item::getItemName(int itemId) {
    return std::string{isEquipment(itemId) ? l_cfg2profile->item_Item_Equip.getItemName(itemId)
                                           : l_cfg2profile->item_Item_Use.getItemName(itemId)};
}

std::string Profile_Item::getItemBgIcon(int itemId) {
    const auto& sheet = l_cfg2profile->item_Item_Use;
    // A flagship of quality 4 gives image/panel/kadi_4.png; other types share one background,
    // whatever their quality.
    if (ItemType{sheet.getItemType<int>(itemId)} != ItemType::Flagship) return QulityIconPath(1);
    return fmt::format("image/panel/kadi_{}.png", sheet.getItemQuality<int>(itemId));
}

void Profile_Item::setItemList(const ReItemListMessage& message) {
    items_.clear();
    groups_.clear();
    // Set even when the list is empty or all of it is skipped, since an empty bag is an answer
    // too.
    loaded_ = true;
    for (const WireItem& entry : message.itemList) {
        // The count is tested first, so an empty stack of an unlisted id is skipped without
        // reaching the drop log.
        if (entry.num <= 0 || !isKnown(entry.itemId)) continue;
        groups_.insert(items_.replace(entry.itemId, makeRecord(entry))->itemType);
    }
    l_bus->emit(g_signal_ITEM_LIST);
}

void Profile_Item::updateItemList(const UpdateItemMessage& message) {
    std::vector<ItemChange> changes;
    for (const WireItem& entry : message.UpdateItemList) {
        // Asked before the sheet check, so one of these ids refreshes the VIP state even if the
        // sheets do not list it. Each such entry sends its own request.
        if (std::ranges::count(kVipItems, entry.itemId) > 0) l_msgSender->sendMessage(CG_GET_VIP_INFO);
        if (!isKnown(entry.itemId)) continue;
        updateItem(entry);
        // num is the new total and not the difference: a stack going from 5 to 3 is told as 3.
        changes.push_back({.itemId = entry.itemId, .num = entry.num});
    }
    l_bus->emit(g_signal_UPDATE_ITEM, changes);
}

// A count of 0 or less removes the stack, a stack already held gets the new count, and one not yet
// held becomes a full record.
void Profile_Item::updateItem(const WireItem& entry) {
    if (entry.num <= 0) {
        items_.erase(entry.itemId);
    } else if (const auto item = items_.edit(entry.itemId)) {
        item->num = entry.num;
    } else {
        groups_.insert(items_.replace(entry.itemId, makeRecord(entry))->itemType);
    }
}

bool Profile_Item::isKnown(int itemId) {
    // The cast gives both branches the base type, so that one reference can stand for either
    // sheet.
    const SheetAccessor& sheet = isEquipment(itemId)
                                     ? static_cast<const SheetAccessor&>(l_cfg2profile->item_Item_Equip)
                                     : l_cfg2profile->item_Item_Use;
    if (sheet.holdsNothing() || sheet.hasRow(itemId)) return true;
    dropped_.drop("item {}, which no item sheet lists", itemId);
    return false;
}

void Profile_Item::setUseItemBack(const UseItemBackMessage& message) {
    // Sent for a failure as well, while the guide is triggered by success alone.
    l_bus->emit(g_signal_USE_ITEM_BACK, message.result);
    if (message.result == kUseSucceeded) l_guideModel->trigger(GuideCondition::USE_ITEM_OK, message.itemId);
}

}  // namespace qf
