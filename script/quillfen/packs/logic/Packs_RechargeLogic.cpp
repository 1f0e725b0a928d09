/*
 * Shows the first purchase's chest and leads on to the recharge screen or the bag. Two flows meet
 * here: updateView lists the chest's contents from the sheets, while the server's answer decides
 * which button is there. That answer is also kept in firstReward_, which the purchase button
 * checks again at the tap.
 */
#include "script/quillfen/packs/logic/Packs_RechargeLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/packs/logic/PacksWelfare_ItemLogic.h"
#include "script/quillfen/recharge/Modules.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

/// The row of the recharge rewards that the first purchase earns.
constexpr int kRechargeId = 10000006;
/// The first purchase is still to come.
constexpr int kNotBought = -1;
/// The chest waits in the bag.
constexpr int kChestWaiting = 0;

}  // namespace

void Packs_RechargeLogic::setView() {
    view->ListView_2->setShowScrollBar(true);
}

void Packs_RechargeLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_RECHARGE_INFO);
}

void Packs_RechargeLogic::addSlot() {
    hear(CG_GET_RECHARGE_INFO, &Packs_RechargeLogic::onRechargeInfoBack);
}

void Packs_RechargeLogic::updateView() {
    const int chest = l_cfg2profile->recharge_recharge.getChestID<int>(kRechargeId);
    view->Text_17->setText(Profile_Item::getItemName(chest));
    view->Image_chest->setImage(Profile_Item::getItemIcon(chest));
    view->ListView_2->removeAllChildren();
    // Cleared together with the list, since it points at the rows just removed; a pointer left
    // over would be used by addTile.
    itemTable_.clear();
    // The tiles arrive one by one through addTile, not all within this call.
    fillStaggered(*view->ListView_2, chestItems(chestContentsOf(chest)),
                  {this, &Packs_RechargeLogic::addTile});
}

void Packs_RechargeLogic::addTile(const ChestItem& item) {
    RewardTile tile{.name = item.name, .num = item.num, .itemId = item.itemId};
    // The later count replaces the earlier one and is not added: slots of 5 and then 3 of the same
    // item end as one row showing 3.
    if (const auto row = itemTable_.find(item.itemId); row != itemTable_.end()) {
        row->second->updateView(std::move(tile));
        return;
    }
    // The row is remembered under its item id, so that a later slot of that item finds it.
    itemTable_[item.itemId] = &addRecordRow<PacksWelfare_ItemControl>(*view->ListView_2, item.itemId, tile);
    view->ListView_2->refreshView();
}

// -1 shows the purchase button and 0 the claim button; with any other number both are hidden and
// disabled.
void Packs_RechargeLogic::onRechargeInfoBack(const GetRechargeInfoBackMessage& info) {
    firstReward_ = info.firstReward;
    const bool toBuy = info.firstReward == kNotBought;
    const bool toClaim = info.firstReward == kChestWaiting;
    view->Button__CZ->setVisible(toBuy);
    view->Button__CZ->setEnabled(toBuy);
    view->Button_lingqu->setVisible(toClaim);
    view->Button_lingqu->setEnabled(toClaim);
}

void Packs_RechargeLogic::onButton__CZClick() {
    // On this channel the tap ends in a message, whatever the server has answered.
    if (l_packageDefine->isTencentChannel()) {
        l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_2"), SHOWTYPE::UP);
        return;
    }
    // Before the first answer firstReward_ is empty, which also differs from kNotBought, so an
    // early tap does nothing.
    if (firstReward_ != kNotBought) return;
    close();
    l_command->createModule(modules::Recharge);
}

// Sends no claim itself; it only swaps this screen for the bag.
void Packs_RechargeLogic::onButton_lingquClick() {
    close();
    l_command->createModule(modules::Bag);
}

}  // namespace qf
