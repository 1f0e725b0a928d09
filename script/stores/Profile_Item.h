#pragma once

#include <set>
#include <string>

#include "script/base/enum/Enum_Item.h"
#include "script/network/server2client/City.h"
#include "script/stores/DropLog.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

/// One stack in the bag, with what its sheet row says. An update changes `num` in place.
struct ItemRecord {
    int itemId = 0;
    int num = 0;
    ItemType itemType{};
    std::string name;
    std::string desc;
    std::string icon;  ///< The whole path.
    int Quality = 0;
    int canUse = 0;
    int useInbag = 0;
    ItemBranch Branch{};
    double EffectValue1A = 0;
};

/// The bag. Its lists come in order of item id.
///
/// It holds only items that the item sheets know (the equipment sheet for equipment): an id that they do not
/// list is nothing the player can see or use, so it is dropped, however many of them the server sends.
class Profile_Item final : public Store {
public:
    Profile_Item();
    void clear() override;

    [[nodiscard]] bool hasItemList() const { return loaded_; }
    /// Whether the last list, or an update since, held an item of this type; the group stays when its last
    /// item is used up.
    [[nodiscard]] bool hasItemGroup(ItemType type) const { return groups_.contains(type); }
    [[nodiscard]] Records<ItemRecord> getItemList() const { return items_.all(); }
    [[nodiscard]] Records<ItemRecord> getItemListWithType(ItemType type) const;
    [[nodiscard]] Records<ItemRecord> getItemListWithTypeAndBranch(ItemType type, ItemBranch branch) const;

    /// Null for an item that is not held.
    [[nodiscard]] Shared<ItemRecord> getItemInfoWithId(int itemId) const { return items_.find(itemId); }
    [[nodiscard]] int getItemCount(int itemId) const;

    // These answer for any item or piece of equipment, held or not.
    [[nodiscard]] static bool isEquipment(int itemId);
    [[nodiscard]] static std::string getItemIcon(int itemId);
    [[nodiscard]] static std::string getItemName(int itemId);
    [[nodiscard]] static std::string getItemBgIcon(int itemId);

private:
    void setItemList(const ReItemListMessage& message);
    void updateItemList(const UpdateItemMessage& message);
    void updateItem(const WireItem& entry);
    void setUseItemBack(const UseItemBackMessage& message);
    /// Whether the sheets list the item; a sheet that lists nothing keeps everything.
    [[nodiscard]] bool isKnown(int itemId);

    RecordTable<int, ItemRecord> items_;
    std::set<ItemType> groups_;
    bool loaded_ = false;
    DropLog dropped_{"the bag"};
};

}  // namespace qf
