/*
 * Shows the purchase total against its reward tiers and sends the player on to the recharge
 * screen. Opening the screen puts a mark on the track for each tier; the server's answer then
 * fills the bar and builds the cards. The two steps may come in either order, since both read the
 * tiers from the store and neither keeps anything for the other.
 */
#include "script/quillfen/packs/logic/Packs_TotalLogic.h"

#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/recharge/Modules.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/Profile.h"

namespace qf {
namespace {

/// The last mark stands this far short of the end of the track.
constexpr double kMarkInset = 10;

// Keeps the order of the store, which matters to totalBarPercent: it measures each step from the
// tier before.
std::vector<double> thresholdsOf(const std::vector<Shared<RechargeTier>>& tiers) {
    std::vector<double> thresholds;
    for (const auto& tier : tiers)
        thresholds.push_back(tier->recharget_value);
    return thresholds;
}

}  // namespace

void Packs_TotalLogic::setView() {
    view->ListView_1->setShowScrollBar(true);
}

void Packs_TotalLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_RECHARGE_INFO);
}

void Packs_TotalLogic::addSlot() {
    hear(CG_GET_RECHARGE_INFO, &Packs_TotalLogic::onRechargeInfoBack);
}

void Packs_TotalLogic::updateView() {
    drawRecharget();
}

void Packs_TotalLogic::drawRecharget() {
    const auto& tiers = l_profile->gift->getTotalRewards();
    Node& track = *view->Image_55;
    const Node& pattern = *view->Node_1;
    const auto count = static_cast<double>(tiers.size());
    // Counting from 1 puts a mark at the end of its tier's share, in line with the equal shares of
    // totalBarPercent. On a track 400 wide with four tiers the marks stand at 90, 190, 290 and
    // 390. With no tiers the loop does not run, so nothing is divided by 0.
    for (std::size_t k = 1; k <= tiers.size(); ++k) {
        std::unique_ptr<Node> mark = pattern.clone();
        mark->setVisible(true);
        // A pattern without such a text still gives a mark, only without its amount.
        if (auto* label = dynamic_cast<Text*>(mark->childByName("text_1"))) {
            label->setText(StringUtil::format(tiers[k - 1]->recharget_money));
        }
        mark->setX(static_cast<double>(k) / count * track.size().width - kMarkInset);
        track.addChild(std::move(mark));
    }
}

// The tiers come from the store here, not from the screen's first show: a quick answer can come before it.
void Packs_TotalLogic::onRechargeInfoBack(const GetRechargeInfoBackMessage& info) {
    const auto& tiers = l_profile->gift->getTotalRewards();
    view->LoadingBar_1->setPercent(
        totalBarPercent(thresholdsOf(tiers), static_cast<double>(info.totalStone)));
    updateTotalRewardList(info);
}

void Packs_TotalLogic::updateTotalRewardList(const GetRechargeInfoBackMessage& info) {
    ListView& list = *view->ListView_1;
    // A further answer starts from an empty list, or its cards would join the old ones.
    list.removeAllChildren();
    std::vector<TierCard> cards;
    for (const auto& tier : l_profile->gift->getTotalRewards()) {
        cards.push_back(
            {.tier = tier, .total = static_cast<double>(info.totalStone), .totalRewards = info.totalRewards});
    }
    fillStaggered(list, std::move(cards), {this, &Packs_TotalLogic::addCard});
}

void Packs_TotalLogic::addCard(const TierCard& card) {
    auto& row = addView<P_InterstellarWelfare_Item1Control>(*view->ListView_1, GiftCardFill{card});
    row.node().setName("Total");
    view->ListView_1->refreshView();
}

void Packs_TotalLogic::onButton__LQClick() {
    // On this channel the tap ends in a tip and the screen stays open.
    if (l_packageDefine->isTencentChannel()) {
        l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_2"), SHOWTYPE::UP);
        return;
    }
    close();
    l_command->createModule(modules::Recharge);
}

}  // namespace qf
