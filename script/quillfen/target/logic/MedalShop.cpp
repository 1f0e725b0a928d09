/*
 * Runs the medal shop: the page with its grid of offers, the cell of one offer and the pop-up that
 * buys it. The page requests the world target and the stock, and redraws its digits or its grid
 * when the matching signal comes. A cell keeps a copy of its offer and passes it to the pop-up on
 * a tap, if stock is left. The pop-up lets the player choose a count, checks and confirms it,
 * sends the purchase and closes when the answer is a success.
 */
#include <algorithm>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/component/Grid.h"
#include "script/component/HomeBars.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Mission.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/target/Modules.h"
#include "script/quillfen/target/logic/TargetWorld_ShopItemLogic.h"
#include "script/quillfen/target/logic/TargetWorld_ShopLogic.h"
#include "script/quillfen/target/logic/Target_World_Page2Logic.h"
#include "script/rules/shop/Purchase.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Target.h"
#include "script/stores/signal/Signal_Target.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 2;
/// The digits stand on their holder's middle line, level with the caption beside them.
constexpr Vec2 kFirstDigit{40, 24};

}  // namespace

Long medalPrice(int shopBeanId) {
    return medalPriceOf(l_cfg2profile->shop_Shop, shopBeanId);
}

void Target_World_Page2Logic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
}

// Two separate requests, since the digits and the grid read different data. Until the store holds
// its part, updateView and setTargetShopList return early.
void Target_World_Page2Logic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_WORLD_TARGET);
    l_msgSender->sendMessage(CG_GET_WORLD_TARGET_SHOP);
}

void Target_World_Page2Logic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Target_World, [this] { updateView(); });
    l_framework->addSlot2Signal(this, g_signal_Target_Shop, &Target_World_Page2Logic::setTargetShopList);
}

void Target_World_Page2Logic::updateView() {
    const auto& target = l_profile->target->getWorldTarget();
    if (!target) return;
    showDigits(*view->Image_14, kLevelDigits, target->selfWorldMedal, kFirstDigit);
}

void Target_World_Page2Logic::setTargetShopList() {
    ListView& list = *view->listView_bag;
    // Emptied before the store is checked, so a missing offer list leaves an empty grid instead of
    // outdated cells.
    list.removeAllChildren();
    const auto& offers = l_profile->target->getTargetShopList();
    // The rows are added after this function may have returned, so the pattern is held by a shared
    // pointer: the copies of addCell inside the callback all see the one that the first cell
    // creates.
    if (!offers) return;
    // Only the first cell reads the layout; the others are copies of it. A row of two comes each step.
    auto pattern = std::make_shared<std::unique_ptr<Node>>();
    const auto addCell = [this, pattern](std::size_t index) {
        const auto& all = l_profile->target->getTargetShopList();
        // Looked up again for each cell, because the store's list can have changed, shrunk or gone
        // since the filling began.
        if (!all || index >= all->size()) return;
        ListView& grid = *view->listView_bag;
        const WireShopStock offer = (*all)[index];
        if (!*pattern) {
            // The clone is taken before adoptView fills the first cell, so the pattern stays blank
            // and later cells start without the first offer's contents.
            auto first = l_command->createView(TargetWorld_ShopItemControl::kModule);
            *pattern = first->clone();
            Node& cell = addGridCell(grid, kColumns, std::move(first));
            adoptView<TargetWorld_ShopItemControl>(cell, offer, moduleName());
            return;
        }
        Node& cell = addGridCell(grid, kColumns, (*pattern)->clone());
        adoptView<TargetWorld_ShopItemControl>(cell, offer, moduleName());
    };
    // The number of rows is fixed here: 5 offers make (5 + 1) / 2 = 3 rows, and the last one stops
    // at index 4. The callback captures the count and addCell by value and holds no reference to
    // the offer list.
    const std::size_t count = offers->size();
    fillStaggered(list, (count + kColumns - 1) / kColumns,
                  {this, [addCell, count](std::size_t row) {
                       for (std::size_t index = row * kColumns; index < std::min(count, (row + 1) * kColumns);
                            ++index)
                           addCell(index);
                   }});
}

void TargetWorld_ShopItemLogic::updateView(const WireShopStock& offer) {
    // Kept for the tap, which decides by the stock as it was when the cell was filled.
    offer_ = offer;
    const auto& shop = l_cfg2profile->shop_Shop;
    const int itemId = shop.getItemID<int>(offer.shopBeanId);
    view->Text_jinbi->setText(std::to_string(shop.getSalePrice<Long>(offer.shopBeanId)));
    view->image_icon->setImage(Profile_Item::getItemIcon(itemId));
    view->label_name->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(itemId)});
}

void TargetWorld_ShopItemLogic::onButton_1Click() {
    // The whole offer goes along, since the pop-up needs its remaining number as well as its row.
    // An offer that is sold out gives a toast instead.
    if (offer_.remainNum > 0) return openChild(modules::TargetWorld_Shop, offer_);
    l_QvTipsLabel->alert(l_lang->getClientText("TargetWorld_ShopItemLogic_NO_THINGS"));
}

void TargetWorld_ShopLogic::setView() {
    raiseAboveBottomBar(node(), *view->Image_45);
    count_.bind({.slider = view->Slider_1,
                 .minus = view->Button_Jian,
                 .plus = view->Button_Jia,
                 .number = view->Text_ShipNumber,
                 .snapThumb = true},
                {this, &TargetWorld_ShopLogic::showCount});
}

void TargetWorld_ShopLogic::updateView(const WireShopStock& offer) {
    offer_ = offer;
    // Set before the count is reset, because showCount, the slider's callback, multiplies by it.
    unitPrice_ = medalPrice(offer.shopBeanId);
    const int itemId = l_cfg2profile->shop_Shop.getItemID<int>(offer.shopBeanId);
    view->Text_16->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(itemId)});
    view->Text_58->setText(std::string{l_cfg2profile->item_Item_Use.getItemDesc(itemId)});
    const auto& target = l_profile->target->getWorldTarget();
    // Whole units, as the division drops the remainder: a score of 250 at a price of 100 gives 2.
    // While the world target is not there, 1 is used.
    const std::int64_t affordable = target ? target->selfWorldScore / unitPrice_ : 1;
    // The stock bounds the range, and a negative remainder is taken as 0. What the score pays for
    // is passed separately and does not lower that bound.
    count_.reset(std::max(offer.remainNum, 0), affordable);
}

void TargetWorld_ShopLogic::showCount(std::int64_t count) {
    // A count of 3 at a price of 100 shows 300. The button is not disabled at 0 here; the click
    // answers that case.
    view->Text_ShipTime->setText(std::to_string(count * unitPrice_));
}

void TargetWorld_ShopLogic::onButton_NowShipClick() {
    const std::int64_t count = count_.count();
    // The medals are the server's to count, and its answer's toast says when they fall short.
    const auto& target = l_profile->target->getWorldTarget();
    // Without a world target the player is taken to hold nothing. That alone does not stop the
    // purchase, as BadCount is the one refusal acted on below.
    const auto refusal = unaffordedPurchase({.count = count,
                                             .left = offer_.remainNum,
                                             .held = target ? static_cast<double>(target->selfWorldScore) : 0,
                                             .price = static_cast<double>(unitPrice_)});
    // BadCount is split in two: a count of none gets its own text, and any other bad count gets
    // the text that the server's answer of the same number would show. An empty result does not
    // equal BadCount, so `*refusal` is read only when there is one.
    if (refusal == BuyShopItemResult::BadCount) {
        if (count <= 0) return l_QvTipsLabel->alert(l_lang->getClientText("BUY_ZERO_ITEM"), SHOWTYPE::DOWN);
        return l_QvTipsLabel->alert(l_lang->getResultText("TARGET_BUYSHOPITEM_RESULT_", toInt(*refusal)),
                                    SHOWTYPE::DOWN);
    }
    confirm(this, l_lang->getClientText("TARGET_BUYSHOPITEM_ALERT_INFO", count, view->Text_16->text()),
            [this, count] {
                // The count is the one named in the question, captured by value, while the offer's
                // id is read from the pop-up when the player confirms.
                ask(CG_BUYSHOPITEM, {.shopItemId = offer_.shopBeanId, .num = static_cast<int>(count)},
                    &TargetWorld_ShopLogic::onBought);
            });
}

void TargetWorld_ShopLogic::onBought(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("TARGET_BUYSHOPITEM_RESULT_", answer.result);
    // The toast is shown for success and failure alike; after a failure the pop-up stays open for
    // another try.
    if (answer.succeeded()) close();
}

}  // namespace qf
