#include "script/quillfen/union/logic/Alliance_SignLogic.h"

#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/packs/model/ChestRewards.h"
#include "script/quillfen/union/logic/Alliance_InfoLogic.h"
#include "script/quillfen/union/model/ShopLines.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

/// Below this the calendar scrolls as its layout has it; above it, it holds still and the two rows of days
/// stand as far below its top edge as the layout has them, whatever the phone's height.
constexpr double kFixedAbove = 300;
/// The rows' centres below the calendar's top.
constexpr double kUpperRowBelowTop = 60;
constexpr double kLowerRowBelowTop = 200;
constexpr int kUpperRowDays = 4;

}  // namespace

void Alliance_SignLogic::setView() {
    for (Button* face : view->all_QianD_Y())
        face->setVisible(false);
}

void Alliance_SignLogic::addSlot() {
    redrawOn(&Alliance_SignLogic::draw, g_signal_Union_Post);
}

void Alliance_SignLogic::updateView() {
    view->Image_Zhong->logic->updateView();
    draw();
}

void Alliance_SignLogic::placeDays() {
    ScrollView& calendar = *view->ScrollView_3;
    const Size size = calendar.size();
    if (size.height <= kFixedAbove) return;
    calendar.setInnerSize(size);
    const auto cells = view->all_QianD();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double below = static_cast<int>(i) < kUpperRowDays ? kUpperRowBelowTop : kLowerRowBelowTop;
        cells[i]->setY(size.height - below);
    }
}

void Alliance_SignLogic::draw() {
    placeDays();
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    const int today = dayToClaim(league.signNum);
    const auto faces = view->all_QianD_Y();
    const std::array<Node*, kSignDays> stamps{
        view->Image_D1yilingqu, view->Image_D2yilingqu, view->Image_D3yilingqu, view->Image_D4yilingqu,
        view->Image_D5yilingqu, view->Image_D6yilingqu, view->Image_D7yilingqu};
    for (int day = 1; day <= kSignDays; ++day) {
        faces[day - 1]->setVisible(league.isSignAble == 1 && day == today);
        stamps[day - 1]->setVisible(day <= today - 1);
    }
    chests_ = {};
    const auto icons = view->all_Image_Icon();
    const auto& gifts = l_cfg2profile->gift_Gift;
    for (const int row : gifts.sortedIds()) {
        if (gifts.getGiftType<int>(row) != kSignInGift) continue;
        const int day = gifts.getGiftValue<int>(row);
        if (day < 1 || day > kSignDays) continue;
        chests_[day] = gifts.getChestID<int>(row);
        icons[day - 1]->setImage(Profile_Item::getItemIcon(chests_[day]));
    }
}

void Alliance_SignLogic::claim(int day) {
    claimedChest_ = chests_[day];
    ask(CG_LEAGUESIGN, &Alliance_SignLogic::onSigned, &Alliance_SignLogic::onRefused);
}

void Alliance_SignLogic::onSigned(const CommonResultMsgMessage&) {
    const int contents = l_cfg2profile->item_Item_Use.getEffectValue1A<int>(claimedChest_);
    std::vector<RewardEntry> rewards = chestRewards(contents);
    // A day that the rules give nothing for has nothing to show: the calendar waits for the server.
    if (rewards.empty()) return;
    l_QvTipsLabel->playRewardEffect(std::move(rewards), {this, &Alliance_SignLogic::draw});
}

void Alliance_SignLogic::onRefused(const Refusal& refusal) {
    toastRefusal("LEAGUE_RESULT_", refusal);
}

}  // namespace qf
