/*
 * Lists the star plunder's tiers and reacts to a granted claim. The request goes out without a
 * handler of its own, and its answer arrives through the listener that addSlot registers, so that
 * listener must be in place before the answer comes. Each list rebuilds the rows from nothing, and
 * each row then sends its own claim. The screen hears the same grant as the rows, but only to play
 * the reward effect and to toast a refusal.
 */
#include "script/quillfen/activity/logic/PacksPlunder_ios1Logic.h"

#include "platform/widget/ListView.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/logic/PacksPlunder_itemLogic.h"
#include "script/quillfen/activity/model/ActivityRefusals.h"
#include "script/quillfen/activity/model/Plunder.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void PacksPlunder_ios1Logic::setView() {
    view->ListView_2->setShowScrollBar(true);
}

void PacksPlunder_ios1Logic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_STAR_PLUNDER_ACTIVE_INFO);
}

void PacksPlunder_ios1Logic::addSlot() {
    // A list may also come unasked, when the server's tiers change.
    hear(CG_GET_STAR_PLUNDER_ACTIVE_INFO, &PacksPlunder_ios1Logic::getPlunderInfo);
    // The toast for a refusal hangs on the screen's listener and not on the rows', so the number
    // of rows does not multiply it.
    hear(CG_GET_STAR_PLUNDER_ACTIVE_REWARD, &PacksPlunder_ios1Logic::getPlunderReward,
         [](const Refusal& refusal) { toastActivityRefusal(refusal); });
}

void PacksPlunder_ios1Logic::getPlunderInfo(const GetStarPlunderBackMessage& info) {
    view->Text_187->setText(
        StringUtil::formatTiemForEnglish(info.activeBiginTime, l_packageDefine->g_language));
    view->Text_185->setText(
        StringUtil::formatTiemForEnglish(info.activeEndTime, l_packageDefine->g_language));
    ListView& list = *view->ListView_2;
    // A new list replaces the old rows; without this, a list that comes unasked would be added
    // below them.
    list.removeAllChildren();
    // A tier that the rules do not list has nothing to show or claim, and an answer may name any number.
    std::vector<WireStarPlunder> entries = info.starPlunderList;
    std::erase_if(entries, [](const WireStarPlunder& entry) {
        return !l_cfg2profile->iOSactivity_Starplunder.hasRow(entry.rewardId);
    });
    for (const WireStarPlunder& entry : plunder::inTierOrder(std::move(entries))) {
        addView<PacksPlunder_itemControl>(
            list, PlunderTier{.status = entry.rewardStatus, .id = entry.rewardId, .databaseId = entry.id});
    }
}

void PacksPlunder_ios1Logic::getPlunderReward(const GetStarPlunderRewardBackMessage& answer) {
    // Zero names no tier; the rows make the same test.
    if (answer.rewardId == 0) return;
    const auto rewards = plunderRewards(answer.rewardId);
    if (rewards) l_QvTipsLabel->playRewardEffect(*rewards);
}

}  // namespace qf
