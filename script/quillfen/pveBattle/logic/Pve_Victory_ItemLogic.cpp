/*
 * Fills one dropped item's row from the item sheet: icon, name with count, description, and a
 * frame chosen by quality.
 */
#include "script/quillfen/pveBattle/logic/Pve_Victory_ItemLogic.h"

#include <fmt/format.h>

#include "script/base/enum/Enum_Item.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

namespace {

constexpr int kShipItem = 4;

}  // namespace

void Pve_Victory_ItemLogic::updateView(const std::pair<int, Long>& item) {
    const auto& [itemId, count] = item;
    const auto& items = l_cfg2profile->item_Item_Use;
    view->icon->setImage(Profile_Item::getItemIcon(itemId));
    view->daoju1->setText(fmt::format("{} x{}", items.getItemName(itemId), count));
    view->info1->setText(std::string(items.getItemDesc(itemId)));
    const int quality = items.getItemQuality<int>(itemId);
    // Type and branch must both be 4 for the ship frame; type 4 with another branch still gets the
    // ordinary frame of that quality.
    const bool ship =
        items.getItemType<int>(itemId) == kShipItem && items.getItemBranch<int>(itemId) == kShipItem;
    view->box1->setImage(ship ? QulityShipIconPath(quality) : QulityIconPath(quality));
}

}  // namespace qf
