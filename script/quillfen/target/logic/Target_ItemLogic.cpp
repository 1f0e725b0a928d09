/*
 * Fills one reward row from the goal sheet and the host's verdict on whether the goal is reached.
 */
#include "script/quillfen/target/logic/Target_ItemLogic.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/SystemConfig.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void Target_ItemLogic::updateView(const TargetRewardArgs& reward) {
    const auto& goals = l_cfg2profile->target_goal;
    // A goal item that is no whole number falls back to item id 0 for both the icon and the name.
    const int itemId = toWholeNumber(goals.getGoalItem(reward.goalId)).value_or(0);
    view->Image_Icon_3->setImage(Profile_Item::getItemIcon(itemId));
    view->Text_name_3->setText(fmt::format("{} x{}", l_cfg2profile->item_Item_Use.getItemName(itemId),
                                           goals.getGoalNum(reward.goalId)));
    // The same column that thresholdOf reads, so the figure shown is the one the host judged by.
    view->Text_dianshu_3->setText(std::to_string(goals.getGoalBranch<int>(reward.goalId)));
    view->Text_40->setText(
        l_lang->getClientText(reward.reached ? "TARGET_ITEM_STATUS_1" : "TARGET_ITEM_STATUS_2"));
    view->Text_40->setColor(reward.reached ? SystemConfig::GREEN_COLOR3B : SystemConfig::RED_COLOR3B);
}

}  // namespace qf
