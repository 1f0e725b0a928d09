/*
 * Runs the purchase of one shop offer from choosing a count to showing the answer. updateView
 * reads the offer's row and sets the slider's range; showCount keeps the total price in step with
 * the chosen count. A tap on the buy button checks the count, asks for confirmation and then sends
 * the request. The server's answer arrives in onBought, which closes the pop-up and starts the
 * effect after a success.
 */
#include "script/quillfen/shop/logic/Shop_InfoLogic.h"

#include "platform/armature/Armature.h"
#include "platform/scene/Director.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Layers.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/bag/control/ItemIconControl.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/shop/model/ShopOffers.h"
#include "script/rules/shop/Purchase.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr std::string_view kEffect = "image/effect/shangchenggouwu-texiao/shangchenggouwu-texiao";
constexpr double kEffectLeftOfCentre = 88;
constexpr double kEffectHeight = 565;

}  // namespace

void Shop_InfoLogic::setView() {
    // showCount is the slider's callback and multiplies by `salePrice_`, which updateView
    // therefore sets before it resets the count.
    count_.bind({.slider = view->Slider_1,
                 .minus = view->Button_20,
                 .plus = view->Button_19,
                 .number = view->Text_Number,
                 .snapThumb = true},
                {this, &Shop_InfoLogic::showCount});
}

void Shop_InfoLogic::updateView(const int& shopId) {
    const auto& offer = l_cfg2profile->shop_Shop;
    // An unknown row leaves the fields and the view as they were.
    if (!offer.hasRow(shopId)) return;
    shopId_ = shopId;
    itemId_ = offer.getItemID<int>(shopId);
    icon_ = Profile_Item::getItemIcon(itemId_);
    const auto& items = l_cfg2profile->item_Item_Use;
    view->Text_Task->setText(std::string{items.getItemName(itemId_)});
    view->Text_25->setText(std::string{items.getItemDesc(itemId_)});
    fillPart(view->Image_Icon, modules::ItemIcon,
             {.icon = icon_, .Quality = items.getItemQuality<int>(itemId_)});

    const auto listPrice = offer.getItemPrice<Long>(shopId);
    salePrice_ = offer.getSalePrice<Long>(shopId);
    view->Text_33->setText(std::to_string(listPrice));
    // With a list price of 100, a sale price of 80 shows the sale marks, while 100 or more hides
    // them. They are set both ways, so a second offer cannot inherit the marks of the first. The
    // total is reckoned with the sale price in either case.
    const bool onSale = salePrice_ < listPrice;
    for (Node* sale : std::initializer_list<Node*>{view->Image_47, view->Text_32_Copy, view->Image_46_Copy,
                                                   view->Text_35}) {
        sale->setVisible(onSale);
    }
    view->Text_35->setText(std::to_string(salePrice_));
    // Fixed now: a change of the player's diamonds while the pop-up is open changes nothing here.
    count_.reset(mostToBuy(l_profile->role->getRoleStone(), salePrice_), 1);
}

void Shop_InfoLogic::showCount(std::int64_t count) {
    view->Text_qian->setText(std::to_string(count * salePrice_));
    // At a price of 80, a count of 3 shows 240. A count of 0 shows 0 and disables the button.
    view->Button_Ceate->setEnabled(count >= 1);
}

void Shop_InfoLogic::onButton_CeateClick() {
    const std::int64_t count = count_.count();
    // The result is empty when nothing speaks against the purchase, and an empty result never
    // equals BadCount, so both that case and TooPoor go on to the question.
    const auto refusal = unaffordedPurchase({.count = count,
                                             .held = static_cast<double>(l_profile->role->getRoleStone()),
                                             .price = static_cast<double>(salePrice_)});
    // A count of none is not sent. Too little gold is the server's to answer: the pop-up offers one
    // unit even to a player who cannot pay for it, and the answer's toast says why.
    if (refusal == BuyShopItemResult::BadCount) return;
    // The count is captured by value: what is sent is the number named in the question, whatever
    // the slider says by then.
    confirm(this, l_lang->getClientText("TARGET_BUYSHOPITEM_ALERT_INFO", count, view->Text_Task->text()),
            [this, count] { buy(count); });
}

void Shop_InfoLogic::buy(std::int64_t count) {
    // The cast to int keeps the value, as mostToBuy bounds the range at 100.
    ask(CG_BUYSHOPITEM, {.shopItemId = shopId_, .num = static_cast<int>(count)}, &Shop_InfoLogic::onBought);
}

void Shop_InfoLogic::onBought(const CommonResultMsgMessage& answer) {
    // TooPoor has a text of its own; the other results find theirs by appending their number to
    // the prefix.
    const std::string text = answer.is(BuyShopItemResult::TooPoor)
                                 ? l_lang->getClientText("CG_BUYSHOPITEM_RESULT_3")
                                 : l_lang->getResultText("TARGET_BUYSHOPITEM_RESULT_", answer.result);
    l_QvTipsLabel->alert(text);
    // A refusal leaves the pop-up open, so the player can choose another count.
    if (!answer.is(BuyShopItemResult::Bought)) return;
    // Copied out before close(), so that the effect below does not read a member of the closed
    // pop-up.
    const std::string icon = icon_;
    close();
    playPurchaseEffect(icon);
}

// A free function that works from its argument and the UI layer, so it can run after the pop-up
// has closed. Without a UI layer it does nothing.
void playPurchaseEffect(const std::string& icon) {
    Node* layers = uiLayer();
    if (!layers) return;
    auto& effect = layers->add<Armature>(kEffect);
    effect.setName("purchaseEffect");
    // The place is taken from the middle of the screen: at a width of 640, x is 320 - 88 = 232.
    // The height is fixed.
    effect.setPosition({l_director->screenSize().width / 2 - kEffectLeftOfCentre, kEffectHeight});
    effect.setBoneImage("daoju", icon);
    // The effect belongs to no screen: the pop-up has closed by now.
    effect.onCompleted({&effect, [&effect](std::string_view) { effect.remove(); }});
    // Started last, with the picture and the completion handler already in place. It has to play
    // just once, because its completion is what removes the node.
    effect.play("jinbeibao", Repeat::Once);
}

}  // namespace qf
