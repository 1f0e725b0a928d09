/*
 * Shows the rewards of a star box and lets the player claim them. The box's status from the
 * argument picks both the look of the panel and what the claim button does: a toast when the box
 * is short of stars or already claimed, otherwise a request to the server. Once that request
 * succeeds, onClaimed closes the panel, asks for the chapter's status again and plays the reward
 * effect.
 */
#include "script/quillfen/pveBattle/logic/Pve_BoxInfoLogic.h"

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Turntable_RankItemControl.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/packs/model/ChestRewards.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

// Matches the numbers in StarBoxArgument::status: 1 for Short, 2 for Ready, 3 for Claimed.
enum class BoxStatus { Short = 1, Ready, Claimed };

}  // namespace

void addRewardCells(ListView& list, const std::vector<std::pair<int, double>>& items) {
    for (const auto& [itemId, count] : items) {
        auto* cell =
            dynamic_cast<Turntable_RankItemControl*>(addPart(list, modules::Turntable_RankItem, itemId));
        // A part of another type makes the cast null, and its cell then stays on the list without
        // a count.
        if (cell) cell->number->setText("x" + StringUtil::format(count));
    }
}

int Pve_BoxInfoLogic::chestId() const {
    return l_cfg2profile->stage_star_box.getBoxReward<int>(argu().starBoxId);
}

void Pve_BoxInfoLogic::updateView(const StarBoxArgument& box) {
    // Emptied first, since addRewardCells only appends and a second update would list the rewards
    // twice.
    view->ListView_1->removeAllChildren();
    std::vector<std::pair<int, double>> items;
    for (const RewardEntry& reward : chestRewards(chestId()))
        items.emplace_back(*reward.itemId, reward.num);
    addRewardCells(*view->ListView_1, items);
    using Shown = Pve_BoxInfoControl::Status;
    switch (static_cast<BoxStatus>(box.status)) {
        case BoxStatus::Ready: view->show(Shown::Ready); break;
        case BoxStatus::Short: view->show(Shown::Short); break;
        case BoxStatus::Claimed: view->show(Shown::Claimed); break;
        // A status outside 1 to 3, such as 0, comes here.
        default: view->show(Shown::None);
    }
}

void Pve_BoxInfoLogic::onButton_lqClick() {
    if (argu().status == toInt(BoxStatus::Short)) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_GETSTARBOX_0"), SHOWTYPE::DOWN);
        return;
    }
    if (argu().status == toInt(BoxStatus::Claimed)) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_GETSTARBOX_2"), SHOWTYPE::DOWN);
        return;
    }
    // Any status but Short and Claimed reaches the server, which has the last word; a refusal
    // becomes a toast under the same text prefix as the two above.
    ask(CG_GETSTARBOX, {.starBoxId = argu().starBoxId}, &Pve_BoxInfoLogic::onClaimed,
        [](const Refusal& refusal) { toastRefusal("CG_GETSTARBOX_", refusal); });
}

void Pve_BoxInfoLogic::onClaimed() {
    // The chapter and the rewards are worked out before close(), so that nothing after it needs
    // the panel's argument.
    const int chapterId = argu().chapterId;
    auto rewards = chestRewards(chestId());
    close();
    l_msgSender->sendMessage(CG_GETPOINTSTATUS, {.chapterId = chapterId});
    l_QvTipsLabel->playRewardEffect(std::move(rewards));
}

}  // namespace qf
