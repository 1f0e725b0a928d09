/*
 * Lets the player choose how many of an item to use, then asks for the use, or opens a panel if
 * the item is a material. The slider holds the count, and showCount puts it on the label and
 * switches the button. An item update starts the count over, or removes the line when none are
 * left.
 */
#include "script/quillfen/bag/logic/ItemuseLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/bag/model/BagContents.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/stores/Profile.h"

namespace qf {

void ItemuseLogic::setView() {
    // The thumb stands where the count that it shows stands, so that 2 of 5 is never drawn at 54 %.
    count_.bind({.slider = view->Slider_count, .snapThumb = true}, {this, &ItemuseLogic::showCount});
}

void ItemuseLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_UPDATE_ITEM, &ItemuseLogic::onBagChanged);
}

void ItemuseLogic::updateView(const Shared<ItemRecord>& item) {
    item_ = item;
    if (!item_) return;
    const bool material = isMaterial();
    view->Slider_count->setVisible(!material);
    view->label_count->setVisible(!material);
    startAtOne();
}

// Reads the record unchecked, so callers first make sure that there is one.
bool ItemuseLogic::isMaterial() const {
    return item_->itemType == ItemType::Flagship && item_->Branch == ItemBranch::Equip_Material;
}

void ItemuseLogic::startAtOne() {
    // A material is merged, not used: its count stays 1 whatever the slider would say.
    count_.reset(isMaterial() ? 1 : item_->num, 1);
}

void ItemuseLogic::showCount(std::int64_t count) {
    // A count of 2 with 5 owned reads "2/5".
    view->label_count->setText(fmt::format("{}/{}", count, item_ ? item_->num : 0));
    view->Button_Use->setEnabled(count > 0);
}

void ItemuseLogic::onButton_UseClick() {
    l_audioUtils->playEffect("BUTTON.mp3");
    if (!item_) return;
    // Full berths end the tap here with an alert, before a request goes out.
    if (commissionsFlagship(item_->itemId) && flagshipBerthsFull()) {
        return l_QvTipsLabel->alert(l_lang->getClientText("ITEM_USE_ALERT_1"), SHOWTYPE::DOWN);
    }
    if (chosen() < 1) return;
    if (isMaterial()) {
        return l_command->createModule(modules::EquipUpPanel_Pop, {.itemId = item_->itemId, .update = false});
    }
    askItemUse(*this,
               {.itemId = item_->itemId, .num = static_cast<int>(chosen()), .targetId = 0, .needBuy = 0});
}

void ItemuseLogic::onBagChanged(const std::vector<ItemChange>& changes) {
    if (!item_) return;
    const auto change = std::ranges::find(changes, item_->itemId, &ItemChange::itemId);
    // An update that does not name this item leaves the chosen count alone.
    if (change == changes.end()) return;
    if (change->num > 0) {
        if (auto fresh = l_profile->item->getItemInfoWithId(item_->itemId)) item_ = std::move(fresh);
        return startAtOne();
    }
    // The container that the bag made for this line.
    if (Node* holder = node().parent()) holder->remove();
}

}  // namespace qf
