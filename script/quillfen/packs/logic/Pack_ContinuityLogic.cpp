/*
 * Shows the continuous recharge and sends its claims. setView draws the grand reward from the
 * sheet and the days from default data, so the screen is filled before the server answers; the
 * answer to requestMsg arrives through the slot and redraws the days. updateItemView keeps the
 * data it drew, and the button works from that copy, so what is shown and what is claimed belong
 * to the same period. Each claim has its own pair of handlers, which only show a message.
 */
#include "script/quillfen/packs/logic/Pack_ContinuityLogic.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/packs/logic/PacksCon_ItemLogic.h"
#include "script/quillfen/packs/model/RechargeDays.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

/// The row of the grand reward.
constexpr int kTotalRow = 1;
/// The refusals of a day's claim that have a text of their own.
constexpr int kFirstDayRefusal = 2;
constexpr int kLastDayRefusal = 6;

}  // namespace

void Pack_ContinuityLogic::setView() {
    showTotalRewards();
    updateItemView(defaultActiveInfo());
}

// The answer comes back to updateItemView, through the handler that addSlot registers.
void Pack_ContinuityLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_PAYMENT_ACTIVE_INFO, {.currentPeriod = 1});
}

void Pack_ContinuityLogic::addSlot() {
    hear(CG_GET_PAYMENT_ACTIVE_INFO, &Pack_ContinuityLogic::updateItemView);
}

void Pack_ContinuityLogic::showTotalRewards() {
    const auto& total = l_cfg2profile->sevenDay_RechargeDate;
    const auto& items = l_cfg2profile->item_Item_Use;
    for (std::size_t i = 0; i < view->all_Image_itemicon().size(); ++i) {
        // The sheet's columns count from 1 and the widgets from 0: the first slot reads
        // Totalreward_id1 and Totalreward_num1.
        const int item = total.numberAt<int>(kTotalRow, fmt::format("Totalreward_id{}", i + 1));
        // An item without a row in the item sheet leaves its slot as the view has it.
        if (!items.hasRow(item)) continue;
        view->all_Image_itemicon()[i]->setImage(Profile_Item::getItemIcon(item));
        view->all_Text_itemname()[i]->setText(Profile_Item::getItemName(item));
        view->all_Text_number()[i]->setText(
            std::string{total.textAt(kTotalRow, fmt::format("Totalreward_num{}", i + 1))});
    }
}

// Only the answered period's days are listed: a list kept from another period would head it with wrong days.
void Pack_ContinuityLogic::updateItemView(const GetPaymentActiveInfoBackMessage& info) {
    // Kept for onButton_6Click, which takes the period and the due reward from here.
    dataTable_ = info;
    ListView& list = *view->Packs_listView;
    list.removeAllChildren();
    for (const RechargeDay& day : rechargeDays(info)) {
        addRecordRow<PacksCon_ItemControl>(list, day.id, day);
    }
    list.refreshView();
    // Lit only while a tap would claim something.
    const bool claimable = hasClaim(info);
    view->Button_6->setBright(claimable);
    view->Button_6->setTouchable(claimable);
}

void Pack_ContinuityLogic::onButton_6Click() {
    const int period = dataTable_.currentPeriod;
    // The grand reward goes first: while it is due, a tap claims it and does not look at today's.
    if (dataTable_.maxRewardGet == kTotalDue) {
        ask(CG_GET_DAYS_ACTIVE_MAXREWARD, {.currentPeriod = period}, &Pack_ContinuityLogic::onTotalClaimed,
            &Pack_ContinuityLogic::onTotalRefused);
        return;
    }
    // Empty when today has nothing to claim; the tap then ends in a message and no request.
    const auto today = todaysReward(dataTable_);
    if (!today) {
        l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_10"), SHOWTYPE::UP);
        return;
    }
    ask(CG_GET_DAYS_ACTIVE_REWARD, {.currentPeriod = period, .rewardId = *today},
        &Pack_ContinuityLogic::onDayClaimed, &Pack_ContinuityLogic::onDayRefused);
}

void Pack_ContinuityLogic::onDayClaimed() {
    l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_1"), SHOWTYPE::UP);
}

void Pack_ContinuityLogic::onDayRefused(const Refusal& refusal) {
    // A lost link is no verdict of the server, so no refusal text is shown for it here.
    if (refusal.linkLost()) return;
    // Codes 2 to 6 show ACTIVITY_STATE_2 to ACTIVITY_STATE_6; a 7 matches none and falls through
    // to the general text, which carries the number.
    for (int code = kFirstDayRefusal; code <= kLastDayRefusal; ++code) {
        if (refusal.is(code)) {
            return l_QvTipsLabel->alert(l_lang->getClientText(fmt::format("ACTIVITY_STATE_{}", code)),
                                        SHOWTYPE::DOWN);
        }
    }
    // The texts of the other numbers tell of other activities.
    l_QvTipsLabel->alert(l_lang->getClientText("RESULT_WITHOUT_TEXT", refusal.result), SHOWTYPE::DOWN);
}

void Pack_ContinuityLogic::onTotalClaimed() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_GET_RECHARGE_REWARD_1"), SHOWTYPE::UP);
}

// Unlike a day's refusal, every code shares one text here.
void Pack_ContinuityLogic::onTotalRefused(const Refusal& refusal) {
    if (!refusal.linkLost())
        l_QvTipsLabel->alert(l_lang->getClientText("CG_GET_RECHARGE_REWARD_3"), SHOWTYPE::DOWN);
}

// Takes the event menu beneath down too, so closing does not lead back to it.
void Pack_ContinuityLogic::onButton_closeClick() {
    l_command->destoryModule(modules::Activity_Menu);
    close();
}

}  // namespace qf
