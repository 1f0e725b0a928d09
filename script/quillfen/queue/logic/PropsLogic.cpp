/*
 * Draws one item's row and turns its two buttons into requests to use the item. The use button
 * asks at once for one from the bag, while the buy button first opens a dialog and goes on only
 * when the player confirms. Requests made through askItemUse belong to the screen, not to the row,
 * and their answers only raise a tip here. The count and the choice of button change when the item
 * signal names this row's item.
 */
#include "script/quillfen/queue/logic/PropsLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/component/Countdown.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/queue/model/ItemOffer.h"
#include "script/rules/shop/ItemUse.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

// The order matters: the value is sent as needBuy, 0 for the bag and 1 for the shop.
enum class Source { Bag, Shop };

UseItemMessage oneOf(const PropsArgs& row, Source source) {
    return {.itemId = row.itemId, .num = 1, .targetId = row.id, .needBuy = toInt(source)};
}

std::string purchaseQuestion(int itemId) {
    const std::string_view description = l_cfg2profile->item_Item_Use.getItemDesc(itemId);
    // The bag is read when the question is built. With at least one held, the text gets the
    // description alone; with none, it gets the price as well.
    if (l_profile->item->getItemCount(itemId) > 0)
        return l_lang->getClientText("CG_USE_ITEM_ALERT_2", description);
    return l_lang->getClientText("CG_USE_ITEM_ALERT_1", shopPrice(itemId), description);
}

}  // namespace

void PropsLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_UPDATE_ITEM, &PropsLogic::onBagChanged);
}

void PropsLogic::updateView(const PropsArgs& args) {
    // Clicks and item changes come later and act on this copy, so calling updateView again on the
    // same row also changes what its buttons use.
    row_ = args;
    const auto& items = l_cfg2profile->item_Item_Use;
    view->label_name->setText(std::string{items.getItemName(row_.itemId)});
    view->label_desc->setText(std::string{items.getItemDesc(row_.itemId)});
    view->image_icon->setImage(Profile_Item::getItemIcon(row_.itemId));
    updateItemInfo();
    if (row_.effectEndTime) showEffectUntil(*row_.effectEndTime);
    l_guideModel->announceRow(node(), row_.itemId);
}

void PropsLogic::showEffectUntil(Long endTime) {
    showEffect(true);
    // The end time is captured by value because the countdown can ask for the seconds left after
    // this call has returned. When they run out, the row goes back to its offered state.
    countDown(*view->label_effectTime, [endTime] { return l_profile->role->secondsUntil(endTime); },
              {this, [this] { showEffect(false); }});
}

void PropsLogic::showEffect(bool running) {
    view->show(running ? PropsControl::Use::Running : PropsControl::Use::Offered);
}

void PropsLogic::onButton_UseClick() {
    askItemUse(*this, oneOf(row_, Source::Bag));
}

void PropsLogic::onButton_BuyUseClick() {
    // The dialog can outlive this row and even its screen, so its answer belongs to the sender and has its
    // own copy of the row; the screen, while it is open, shows how the purchase went.
    const auto onAnswer = [row = row_, screen = Weak<BaseLogic>{&screenLogic()}](bool confirmed) {
        if (!confirmed) return;
        const UseItemMessage use = oneOf(row, Source::Shop);
        // While the screen is open, the request goes through it and its result is shown. Once it
        // has closed, the confirmed purchase is still sent, but without the handlers that would
        // show a tip.
        if (BaseLogic* open = screen.get()) return askItemUse(*open, use);
        l_msgSender->sendMessage(CG_USE_ITEM, use);
    };
    l_command->createModule(modules::AlertPanel,
                            {.msg = purchaseQuestion(row_.itemId), .callback = {l_msgSender, onAnswer}});
}

void PropsLogic::onBagChanged(const std::vector<ItemChange>& changes) {
    if (std::ranges::find(changes, row_.itemId, &ItemChange::itemId) != changes.end()) updateItemInfo();
}

void PropsLogic::updateItemInfo() {
    const int owned = l_profile->item->getItemCount(row_.itemId);
    view->label_num->setText(std::to_string(owned));
    // One is used at a time: one held is offered for use, none held for purchase.
    const bool usable = !unaffordedUse({.count = 1, .owned = owned});
    view->Button_Use->setVisible(usable);
    view->Button_BuyUse->setVisible(!usable);
    // The price is refreshed only when none is held; with one or more in the bag the label keeps
    // its former text.
    if (owned == 0) view->label_money->setText(std::to_string(shopPrice(row_.itemId)));
}

void askItemUse(BaseLogic& part, const UseItemMessage& message) {
    BaseLogic& screen = part.screenLogic();
    l_msgSender->ask(
        &screen, CG_USE_ITEM, message,
        [](const UseItemBackMessage& answer) {
            l_QvTipsLabel->alertResult("GC_USE_ITEM_RESULT_", answer.result);
        },
        [](const Refusal& refusal) {
            // A refusal caused by a lost link raises no tip here. Any other has its result looked
            // up under the same prefix as an ordinary answer.
            if (!refusal.linkLost()) l_QvTipsLabel->alertResult("GC_USE_ITEM_RESULT_", refusal.result);
        });
}

}  // namespace qf
