/*
 * Shows the player's own VIP score and time, redrawn whenever the record arrives, and beside them
 * the privileges of one browsed level, vip_. Tab taps, both arrows and each redraw go through
 * updateVipTab, which keeps the strip and the privilege lines in step. requestMsg asks for the
 * login streak, answered in onContinueLogin, and for the VIP record, whose arrival reaches
 * updateView through the slot set in addSlot.
 */
#include "script/quillfen/vip/logic/VIPLogic.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/component/Countdown.h"
#include "script/component/Portrait.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/shop/Modules.h"
#include "script/quillfen/shop/model/ShopOffers.h"
#include "script/quillfen/vip/model/VipProgress.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Vip.h"

namespace qf {
namespace {

constexpr std::array kPointItems{300001, 300008, 300009};
constexpr std::array kPassItems{402118, 402119, 402120, 402121};
constexpr int kMiscTab = 3;
constexpr int kOtherShopTab = 4;
// A line of exactly this text marks a privilege that the level lacks. updateVipTab compares
// against it and doesn't print it.
constexpr std::string_view kLacking = "0";
constexpr Color kGranted{255, 255, 255};
constexpr Color kLacked{119, 119, 119};

template <std::size_t N>
bool holdsAny(const std::array<int, N>& items) {
    return std::ranges::any_of(items,
                               [](int id) { return l_profile->item->getItemInfoWithId(id) != nullptr; });
}

}  // namespace

void VIPLogic::setView() {
    l_framework->setPanelSize(*view);
    for (Node* number : view->all_Text_Number()) {
        number->setVisible(false);
    }
}

void VIPLogic::requestMsg() {
    ask(CG_ZERO_CLOCK_HANDLE, &VIPLogic::onContinueLogin);
    l_msgSender->sendMessage(CG_GET_VIP_INFO);
}

void VIPLogic::addSlot() {
    // The store has taken the record in before this slot hears it; it asks too, after a VIP item.
    hear(CG_GET_VIP_INFO, [this] { updateView(); });
}

void VIPLogic::updateView() {
    // The portrait and the tabs don't need the VIP record, so they are drawn even while the store
    // has none.
    showPortrait(*view->Image_35, l_profile->role->getRoleImg());
    // This method runs again with each record that arrives, so the strip is built only when it is
    // still empty.
    if (tabs_.empty()) buildTabs();
    const auto vip = l_profile->vip->getVipInfo();
    if (!vip) return;
    showPoints(vip->vipLv, vip->vipScore, vip->nextvipScore);
    countTimeDown(vip->vipEndTime);
    // Back to the player's own level, even while another was being browsed. Below VIP 1 no tab is chosen,
    // and the first line holds the layout's hint, alone, until the player picks a level.
    vip_.reset();
    // With vip_ empty the early return in updateVipTab can't apply, so tabs and lines are redrawn
    // even when the level is unchanged.
    updateVipTab(vip->vipLv);
}

void VIPLogic::buildTabs() {
    for (int level = 1; level <= kMaxVipLevel; ++level) {
        auto holder = std::make_unique<Node>();
        auto& tab = addView<Vip_TabButtonControl>(
            *holder, {.callback = {this, &VIPLogic::updateVipTab}, .vip = level});
        holder->setSize(tab.node().size());
        view->ListView_2->addChild(std::move(holder));
        // Added in level order, so level n sits at index n - 1, which updateVipTab relies on.
        // These pointers own nothing: the tabs live in the holders given to the list.
        tabs_.push_back(tab.logic);
    }
}

void VIPLogic::showPoints(int vipLv, int vipScore, int nextvipScore) {
    // The highest level has no next score to reach, so the score stands alone and the bar is full.
    if (vipLv >= kMaxVipLevel) {
        view->Text_dq->setText(std::to_string(vipScore));
        view->LoadingBar_1->setPercent(100);
        return;
    }
    view->Text_dq->setText(fmt::format("{}/{}", vipScore, nextvipScore));
    // Level 3 with 50 of 200 points gives 3 * 10 + 50 * 10 / 200 = 32.5. The clamp keeps odd
    // scores from pushing the marker beyond the bar's ends.
    const double percent = std::clamp(vipBarPercent(vipLv, vipScore, nextvipScore), 0.0, 100.0);
    view->LoadingBar_1->setPercent(percent);
    // The left edge of Image_36 plus the filled part of its width. At x 300, anchor 0.5, width 400
    // and 32.5 percent that is 300 - 200 + 130 = 230.
    view->Image_dq->setX(view->Image_36->position().x -
                         view->Image_36->anchor().x * view->Image_36->size().width +
                         view->Image_36->size().width * percent / 100);
}

void VIPLogic::countTimeDown(Long vipEndTime) {
    // The time left is worked out from the end time by the role store. The countdown runs in
    // seconds and formatVipTime takes milliseconds, hence the factor: 90 seconds become 90000 and
    // read 00:01:30.
    countDown(
        *view->VIP_Time, [vipEndTime] { return l_profile->role->secondsUntil(vipEndTime); },
        {this, [this] { view->VIP_Time->setText(formatVipTime(0)); }},
        [](double seconds) { return formatVipTime(seconds * 1000); });
}

void VIPLogic::updateVipTab(int level) {
    if (vip_ == level) return;
    vip_ = level;
    for (Vip_TabButtonLogic* tab : tabs_) {
        tab->mark(tab->level() == level);
    }
    // A player below VIP 1 has no tab, so the strip is scrolled only for a level that has an entry
    // in tabs_.
    if (level >= 1 && level <= static_cast<int>(tabs_.size())) {
        view->ListView_2->scrollIntoView(tabs_[static_cast<std::size_t>(level - 1)]->node());
    }
    const std::vector<std::string> lines = l_profile->vip->getVipParams(level);
    const auto labels = view->all_Text_qx();
    const auto ticks = view->all_Image_tick();
    // The shorter list ends the loop: surplus lines are dropped, and labels without a line stay as
    // they were. ticks shares the index, so the layout needs a tick for each label reached.
    for (std::size_t index = 0; index < std::min(lines.size(), labels.size()); ++index) {
        const bool granted = lines[index] != kLacking;
        // A privilege that the level lacks keeps the text of the level shown before, greyed and unticked.
        // Until a level is chosen only the first line, the hint, is shown.
        labels[index]->setVisible(true);
        labels[index]->setColor(granted ? kGranted : kLacked);
        ticks[index]->setVisible(granted);
        if (granted) labels[index]->setText(lines[index]);
    }
}

void VIPLogic::onButton_LClick() {
    // Stops at level 1, and does nothing before a level has been set.
    if (vip_ && *vip_ > 1) updateVipTab(*vip_ - 1);
}

void VIPLogic::onButton_RClick() {
    // From level 0 this moves to the first tab, and at the highest level it stays put.
    if (vip_ && *vip_ < kMaxVipLevel) updateVipTab(*vip_ + 1);
}

void VIPLogic::onButton_15Click() {
    // Holding at least one of the items opens the bag to use it. The shop opens only when there is
    // none.
    if (holdsAny(kPointItems)) return l_command->createModule(modules::Bag, kMiscTab);
    l_command->createModule(modules::Shop, {.tab = kOtherShopTab});
}

void VIPLogic::onButton_16Click() {
    if (holdsAny(kPassItems)) return l_command->createModule(modules::Bag, kMiscTab);
    // On the tab that sells them, ahead of its other offers, so that they are in view.
    const std::vector<int> passes(kPassItems.begin(), kPassItems.end());
    // The first pass stands for all of them in the tab lookup. If no tab is found for it, the shop
    // opens on tab 1.
    l_command->createModule(modules::Shop,
                            {.tab = goldOfferTab(kPassItems.front()).value_or(1), .itemsFirst = passes});
}

void VIPLogic::onContinueLogin(const RoleContinueLoginMessage& message) {
    const int streak = message.continueLoginCount;
    view->Text_103->setText(l_lang->getClientText("VIPLogic_TIME_1", streak));
    // The points are those of the next login: a streak of 3 reads row 4, and from a streak of 6 on
    // it is row 7.
    const int points = l_cfg2profile->vIP_vip_dailypoint.getVipPoint<int>(tomorrowsLoginRow(streak));
    view->Text_Number_Next->setText(l_lang->getClientText("VIPLogic_TIME_2", points));
}

}  // namespace qf
