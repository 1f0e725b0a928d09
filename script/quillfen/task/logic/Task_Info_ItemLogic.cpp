/*
 * Fills a reward's row by one of three routes: an item, a ship template, or a plain kind named by
 * AwardName. The first two return early, so the last takes whatever kinds remain, and one without
 * an icon here leaves the picture as it stands.
 */
#include "script/quillfen/task/logic/Task_Info_ItemLogic.h"

#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

std::string count(double num) {
    return "x" + numberText(num);
}

/// The icon of a kind that is no item, or nothing to keep the layout's.
std::string_view kindIcon(AwardType type) {
    switch (toInt(type)) {
        case 2: return "image/icon/zhuanshi.png";
        case 4: return "image/icon/shuijin.png";
        case 5: return "image/icon/taijin.png";
        case 6: return "image/icon/nengyuan.png";
        case 7: return "image/icon/diguobi.png";
        default: return {};
    }
}

}  // namespace

void Task_Info_ItemLogic::updateView(const MissionReward& reward) {
    if (reward.rtype == AwardType::Award13) {
        // A name carried by the reward wins over the one looked up by id.
        view->label_zt->setText(reward.name.empty() ? Profile_Item::getItemName(reward.id) : reward.name);
        view->Text_Number->setText(count(reward.num));
        if (!reward.icon.empty()) view->Image_19->setImage(reward.icon);
        return;
    }
    if (reward.rtype == kShipTemplateAward) {
        const auto& templates = l_cfg2profile->ship_Parts_Ship_Templet;
        view->label_zt->setText(std::string{templates.getTemplateName(reward.id)});
        const auto parts = StringUtil::split(templates.getParts(reward.id), '|');
        // The first of the parts separated by '|' supplies the picture; a template without parts
        // keeps the old one.
        if (!parts.empty()) {
            const std::string hull = StringUtil::getInterceptString(parts.front(), "=");
            view->Image_19->setImage(
                picturePath("image/ship/", l_cfg2profile->ship_Parts_Ship_Parts.getPartsIcon(hull)));
        }
        // An amount of zero or less is shown as x1.
        view->Text_Number->setText(count(reward.num > 0 ? reward.num : 1));
        return;
    }
    view->label_zt->setText(AwardName(reward.rtype));
    view->Text_Number->setText(count(reward.num));
    const int kind = toInt(reward.rtype);
    // Kinds 8 to 10 use the icons of items 101001 to 101003, so 9 gives 101001 + 9 - 8 = 101002.
    // kindIcon has no case for them.
    if (kind >= 8 && kind <= 10) {
        view->Image_19->setImage(Profile_Item::getItemIcon(101001 + kind - 8));
    } else if (const auto icon = kindIcon(reward.rtype); !icon.empty()) {
        view->Image_19->setImage(icon);
    }
}

}  // namespace qf
