/*
 * Shows one tier of the plunder and sends its claim. The tier passed to updateView is kept in
 * tier_, because the claim and the check of a grant both come later and read it. A row turns
 * claimed from the answer to its own request or from a grant that it merely hears.
 */
#include "script/quillfen/activity/logic/PacksPlunder_itemLogic.h"

#include <fmt/format.h>

#include "platform/widget/Button.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/logic/RewardSlot.h"
#include "script/quillfen/activity/model/Plunder.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

// Both the columns that are read and the slot nodes in updateView are counted by this; a change
// needs matching columns and nodes.
constexpr int kSlots = 5;

std::string itemColumn(int slot) {
    return fmt::format("plunder_item{}", slot);
}

std::string countColumn(int slot) {
    return fmt::format("item_num{}", slot);
}

}  // namespace

// Slots with a count of zero are skipped, so the list may be shorter than kSlots: counts of 10, 0,
// 5, 0, 0 give two entries, from slots 1 and 3.
std::optional<std::vector<RewardEntry>> plunderRewards(int tier) {
    const auto& sheet = l_cfg2profile->iOSactivity_Starplunder;
    if (!sheet.hasRow(tier)) return std::nullopt;
    std::vector<RewardEntry> rewards;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const double count = sheet.numberAt(tier, countColumn(slot));
        if (count > 0)
            rewards.push_back({.itemId = sheet.numberAt<int>(tier, itemColumn(slot)), .num = count});
    }
    return rewards;
}

void PacksPlunder_itemLogic::addSlot() {
    hear(CG_GET_STAR_PLUNDER_ACTIVE_REWARD, &PacksPlunder_itemLogic::getPlunderReward);
}

void PacksPlunder_itemLogic::updateView(const PlunderTier& tier) {
    // Kept before the rules are checked, so the row knows its tier even when there is nothing to
    // draw.
    tier_ = tier;
    const auto& sheet = l_cfg2profile->iOSactivity_Starplunder;
    if (!sheet.hasRow(tier.id)) return;
    view->Text_3->setText(std::string{sheet.textAt(tier.id, "plunder_numdown")});
    // Button_1 is the mark of a claimed tier and cannot be tapped; Button_2 is the claim, tappable
    // only while the tier is claimable. A status without a look leaves both as they were.
    if (const auto look = plunder::lookOf(tier.status)) {
        view->Button_1->setVisible(*look == plunder::TierLook::Claimed);
        view->Button_1->setEnabled(false);
        view->Button_2->setVisible(*look != plunder::TierLook::Claimed);
        view->Button_2->setEnabled(*look == plunder::TierLook::Claimable);
    }
    const std::array<Packsios_itemControl*, kSlots> slots{view->ProjectNode_18, view->ProjectNode_19,
                                                          view->ProjectNode_20, view->ProjectNode_21,
                                                          view->ProjectNode_22};
    // Slots count from 1, as the columns do, and the array from 0: slot 3 reads item_num3 and
    // plunder_item3 and draws in slots[2].
    for (int slot = 1; slot <= kSlots; ++slot) {
        Packsios_itemControl& shown = *slots[static_cast<std::size_t>(slot - 1)];
        if (sheet.numberAt(tier.id, countColumn(slot)) > 0) {
            showReward(shown, sheet.numberAt(tier.id, itemColumn(slot)),
                       sheet.textAt(tier.id, countColumn(slot)));
        } else {
            shown.node().setVisible(false);
        }
    }
}

void PacksPlunder_itemLogic::onButton_2Click() {
    // Every row hears the grant of its tier, and the screen toasts a refusal.
    view->Button_2->setEnabled(false);
    // The claim names the entry by databaseId, while the answer names the tier, which
    // getPlunderReward compares with tier_.id. Button_2 stays disabled until a refusal, so a
    // second tap cannot send the claim twice.
    ask(CG_GET_STAR_PLUNDER_ACTIVE_REWARD, {.rewardId = tier_.databaseId},
        &PacksPlunder_itemLogic::getPlunderReward,
        [this](const Refusal&) { view->Button_2->setEnabled(true); });
}

void PacksPlunder_itemLogic::getPlunderReward(const GetStarPlunderRewardBackMessage& answer) {
    // The test for zero matters for a row that has not been filled yet: its tier_.id is 0 as well
    // and would match.
    if (answer.rewardId != 0 && answer.rewardId == tier_.id) showClaimed();
}

// Sets fixed states only, so running it again for the same grant changes nothing.
void PacksPlunder_itemLogic::showClaimed() {
    view->Button_2->setVisible(false);
    view->Button_1->setVisible(true);
    view->Button_1->setEnabled(false);
}

}  // namespace qf
