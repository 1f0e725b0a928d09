/*
 * Lets the player choose how many of one good to buy and sends the purchase. Opening copies the
 * good, its price and needs and what the alliance holds, and from these sets the highest count the
 * slider allows. Each count the slider reports passes through setNum, which rewrites the amounts.
 * The button asks for confirmation before buy sends the request that fits the means of payment;
 * success closes the pop-up, while a refusal leaves it open for another try.
 */
#include "script/quillfen/union/logic/Alliance_Shop_PopLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/component/HomeBars.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/union/model/ShopLines.h"
#include "script/rules/shop/Purchase.h"
#include "script/rules/shop/ShopCodes.h"
#include "script/rules/union/Economy.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

// Equals the number of the shop's Tab::Alliance, which arrives as the good's type.
constexpr int kAllianceTab = 2;

}  // namespace

void Alliance_Shop_PopLogic::setView() {
    raiseAboveBottomBar(node(), *view->Image_45);
    count_.bind({.slider = view->Slider_1, .minus = view->Button_Jian, .plus = view->Button_Jia},
                {this, &Alliance_Shop_PopLogic::setNum});
}

void Alliance_Shop_PopLogic::updateView(const AllianceGood& good) {
    good_ = good;
    const auto& rows = l_cfg2profile->shop_Shop;
    const int itemId = rows.getItemID<int>(good.shopBeanId);
    view->Image_79->setImage(Profile_Item::getItemIcon(itemId));
    view->Text_16->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(itemId)});
    view->Text_58->setText(std::string{l_cfg2profile->item_Item_Use.getItemDesc(itemId)});
    const bool forAlliance = good.type == kAllianceTab;
    view->show(forAlliance ? Alliance_Shop_PopControl::Pay::Stock : Alliance_Shop_PopControl::Pay::Medals);
    unitPrice_ = unitPrice(rows.getSalePrice<Long>(good.shopBeanId));
    // Index 0 holds Supply_Need1, index 3 Supply_Need4.
    for (std::size_t k = 0; k < needs_.size(); ++k)
        needs_[k] = rows.numberAt<Long>(good.shopBeanId, "Supply_Need" + std::to_string(k + 1));
    // Read once: what the alliance holds may change while the pop-up is open, and the server decides.
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    // The same order as needs_, resourceA against Supply_Need1 and so on, since the two arrays are
    // compared by position.
    held_ = {league.resourceA, league.resourceB, league.resourceC, league.resourceD};
    // For medals the limit is the stock left, kept between 0 and the most that one message may
    // carry: a stock of -2 gives 0. The member's medals play no part in it.
    const std::int64_t most =
        forAlliance ? mostPaidFor(held_, needs_) : std::clamp<std::int64_t>(good.remainNum, 0, kMostOnWire);
    // Comes last, because the count is reported through setNum, which reads unitPrice_ and needs_.
    count_.reset(most, 1);
}

void Alliance_Shop_PopLogic::setNum(std::int64_t count) {
    view->Text_ShipNumber->setText(std::to_string(count));
    view->Text_number->setText(std::to_string(count));
    // The cost of one unit shows while the count is 0.
    const std::int64_t units = std::max<std::int64_t>(count, 1);
    const auto amounts = view->all_number();
    for (std::size_t k = 0; k < amounts.size() && k < needs_.size(); ++k)
        // A need below 0 sets no limit, and costs nothing either.
        amounts[k]->setText(std::to_string(totalOf(units, std::max<Long>(needs_[k], 0))));
    view->Text_ShipTime->setText(std::to_string(totalOf(count, unitPrice_)));
}

void Alliance_Shop_PopLogic::onButton_NowShipClick() {
    const std::int64_t count = count_.count();
    // The count stays within the stock left or what the resources read at the opening pay for, so only a
    // count of none is refused here; the server weighs the medals and resources again as they are by then.
    const bool none = good_.type == kAllianceTab
                          ? unaffordedForAlliance({.count = count, .held = held_, .needs = needs_}) ==
                                BuyShopItemResult::BadCount
                          : unaffordedAllianceMedalPurchase({.count = count, .left = good_.remainNum}) ==
                                BuyShopItemResult::BadCount;
    if (none) return l_QvTipsLabel->alert(l_lang->getClientText("BUY_ZERO_ITEM"), SHOWTYPE::DOWN);
    // The count is captured by value, so the purchase is for the number named in the question,
    // whatever the slider says by the time the player agrees.
    confirm(this, l_lang->getClientText("TARGET_BUYSHOPITEM_ALERT_INFO", count, view->Text_16->text()),
            [this, count] { buy(count); });
}

void Alliance_Shop_PopLogic::buy(std::int64_t count) {
    // Limited while still 64 bits wide, so that the narrowing to int cannot change the number.
    const int num = static_cast<int>(std::min(count, kMostOnWire));
    // The two means of payment have a request each, but share the handlers for the answer.
    if (good_.type == kAllianceTab)
        return ask(CG_BUYLEAGUEITEM, {.shopItemId = good_.shopBeanId, .num = num},
                   &Alliance_Shop_PopLogic::onBought, &Alliance_Shop_PopLogic::onRefused);
    ask(CG_BUYSHOPITEM, {.shopItemId = good_.shopBeanId, .num = num}, &Alliance_Shop_PopLogic::onBought,
        &Alliance_Shop_PopLogic::onRefused);
}

// The shop behind hears the same answer and refreshes its stock and purse, so there is nothing to
// pass back before closing.
void Alliance_Shop_PopLogic::onBought(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("TARGET_BUYSHOPITEM_RESULT_", answer.result), SHOWTYPE::UP);
    close();
}

// A lost link gets no message here. A member who is not allowed to buy gets a text of its own, and
// other refusals get the text for their result code.
void Alliance_Shop_PopLogic::onRefused(const Refusal& refusal) {
    if (refusal.linkLost()) return;
    if (refusal.is(BuyShopItemResult::NotAllowed))
        return l_QvTipsLabel->alert(l_lang->getClientText("Alliance_Shop_PopLogic_NO_POWER"), SHOWTYPE::DOWN);
    l_QvTipsLabel->alert(l_lang->getResultText("TARGET_BUYSHOPITEM_RESULT_", refusal.result), SHOWTYPE::DOWN);
}

}  // namespace qf
