/*
 * Chooses picture, name and kind for a reward by its award type. The kind decides where the popup
 * puts it: resources count up, while items and ships take item slots. An entry that gives no look
 * is not shown.
 */
#include "script/quillfen/packs/model/RewardLook.h"

#include <cmath>

#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

using Kind = RewardLook::Kind;

// Award4 to Award11 are counted from 0, so Award4 gives resource 0. Award3 and Award16 both stand
// for resourceA, and other types keep their own number.
ResourceType resourceOf(AwardType type) {
    if (type == AwardType::Award3 || type == AwardType::Award16) return ResourceType::resourceA;
    const bool isCityResource = type >= AwardType::Award4 && type <= AwardType::Award11;
    return ResourceType{isCityResource ? toInt(type) - toInt(AwardType::Award4) : toInt(type)};
}

// An item id takes precedence over the award type. Item branches count from 1 and resources from
// 0, so branch 3 gives resource 2.
RewardLook resourceLook(const RewardEntry& entry, AwardType type) {
    const ResourceType resource =
        entry.itemId ? ResourceType{floorToInt(l_cfg2profile->item_Item_Use.getItemBranch(*entry.itemId) - 1)}
                     : resourceOf(type);
    return {.kind = Kind::Resource, .icon = Profile_City::getResourceSmallIcon(resource)};
}

/// A ship is pictured by its first part, the hull.
RewardLook shipLook(int templateId) {
    const auto& templates = l_cfg2profile->ship_Parts_Ship_Templet;
    RewardLook look{.kind = Kind::Ship, .name = std::string{templates.getTemplateName(templateId)}};
    const auto parts = StringUtil::split(templates.getParts(templateId), '|');
    // A template without parts keeps its name and goes without a picture.
    if (!parts.empty()) {
        const std::string hull = StringUtil::getInterceptString(parts.front(), "=");
        look.icon = picturePath("image/ship/", l_cfg2profile->ship_Parts_Ship_Parts.getPartsIcon(hull));
    }
    return look;
}

RewardLook itemLook(int itemId) {
    return {.icon = Profile_Item::getItemIcon(itemId),
            .name = Profile_Item::getItemName(itemId),
            .frame = Profile_Item::getItemBgIcon(itemId)};
}

}  // namespace

// The special types must be tested before the end, where whatever is left is taken for a resource.
// An entry without a type is an item, and a ship without a template id is not shown.
std::optional<RewardLook> lookOf(const RewardEntry& entry) {
    if (!std::isfinite(entry.num) || entry.num <= 0) return std::nullopt;
    if (!entry.rtype) return itemLook(entry.itemId.value_or(0));

    const AwardType type{*entry.rtype};
    if (type == kShipTemplateAward) return entry.id ? std::optional{shipLook(*entry.id)} : std::nullopt;
    // This type brings its own picture and name, and keeps the default kind, so it is shown as an
    // item.
    if (type == AwardType::Award13) return RewardLook{.icon = entry.icon, .name = entry.name};
    if (type == AwardType::Award2) return RewardLook{.icon = "image/icon/zhuanshi.png", .name = entry.name};
    return resourceLook(entry, type);
}

}  // namespace qf
