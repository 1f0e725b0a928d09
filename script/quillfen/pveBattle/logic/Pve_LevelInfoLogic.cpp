/*
 * Runs the panel of one stage, from the choice of difficulty to the start of the battle.
 * updateView reads the fleet's power and the stage's flags, then showType fills in everything that
 * depends on the difficulty: cost, enemy power and drops. Those stored values decide later whether
 * an attack or a sweep may go ahead. An attack is only sent here; its result comes back through
 * the CG_ATTACKPOINT handler, which covers the screen and enters the battle. Difficulties count
 * from 1 in the panel and from 0 in difficultyType_, which is what the messages carry.
 */
#include "script/quillfen/pveBattle/logic/Pve_LevelInfoLogic.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/world/model/MonsterStrength.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"

namespace qf {

namespace {

constexpr std::size_t kDropSlots = 4;
constexpr int kTabBelow = 1;
constexpr int kTabAbove = 10;
constexpr std::string_view kCover = "image/panel/battle_bj.jpg";

/// Entry `difficulty`, from 1, of a "|"-separated cell.
[[nodiscard]] std::string entryOf(std::string_view cell, int difficulty) {
    // For "10|20|30" and difficulty 2 this gives "20". A difficulty below 1 wraps to a huge index
    // and, like one past the end, gives an empty string.
    const auto entries = StringUtil::split(cell, '|');
    const auto index = static_cast<std::size_t>(difficulty - 1);
    return index < entries.size() ? entries[index] : std::string{};
}

void toast(std::string_view key) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

}  // namespace

int startingDifficulty(const std::vector<std::string>& flags) {
    // Kept when none of the first three flags is open. The loop does not stop at a match, so the
    // last open one wins: passed, open, open gives 3, and passed, open, locked gives 2.
    int difficulty = 3;
    for (std::size_t i = 0; i < flags.size() && i < 3; ++i)
        if (holds(flags[i], StageFlag::Open)) difficulty = static_cast<int>(i) + 1;
    return difficulty;
}

bool allStarred(const std::vector<std::string>& flags) {
    // A list with no flags at all also counts as won, as all_of is true over nothing.
    return std::ranges::all_of(
        flags, [](const std::string& flag) { return flag.empty() || holds(flag, StageFlag::Passed); });
}

int sweepCount(double energy, double cost) {
    // Written as a negation so that a NaN cost is caught along with zero and negative ones.
    if (!(cost > 0)) return Pve_LevelInfoLogic::kMostRuns;
    // Part runs do not count: 25 energy at a cost of 10 pays for 2.
    const double runs = std::floor(energy / cost);
    // The clamp comes before the cast, because converting a double that does not fit an int is
    // undefined. Negative energy ends at -1, which callers treat like 0.
    return static_cast<int>(std::clamp(runs, -1.0, 1e9));
}

void Pve_LevelInfoLogic::setView() {
    node().setY(l_global->HOME_BOTTOM_HEIGHT);
    // The order matters: the tab at index 0 is the easiest, which matches difficultyType_.
    tabs_.bind({view->Button_JD, view->Button_PT, view->Button_KN});
}

void Pve_LevelInfoLogic::addSlot() {
    // Every result is heard, a second one for one attack too, which must add no second cover.
    hear(CG_ATTACKPOINT, &Pve_LevelInfoLogic::onGoBattleResult);
}

void Pve_LevelInfoLogic::updateView(const StageArgument& stage) {
    const auto army = l_profile->army->getArmyDateWithId(stage.armyId);
    // A fleet that the store does not hold counts as power 0, so any enemy with more makes the
    // attack ask for confirmation.
    fleetPower_ = army ? army->Combat_Power : 0;
    view->text8->setText(StringUtil::format(fleetPower_));
    // Must be set before showType, which looks up the chosen difficulty's flag in it.
    flags_ = StringUtil::split(stage.point.pointStatus, '|');
    showType(startingDifficulty(flags_));
    view->Button_qx->setVisible(allStarred(flags_));
}

void Pve_LevelInfoLogic::placeCover() {
    Node* picture = cover_.get();
    // Also called on a screen resize, when there may be no cover yet or no longer.
    if (!picture) return;
    const Size screen = l_director->screenSize();
    const Size drawn = picture->size();
    // A picture without a size would divide by zero below; it keeps its scale and is only centred.
    if (drawn.width > 0 && drawn.height > 0) {
        // The larger ratio fills the screen both ways: a picture of 1000 by 600 on a screen of
        // 1200 by 900 gives 1.2 and 1.5, so 1.5 is taken and the width overhangs.
        const double cover = std::max(screen.width / drawn.width, screen.height / drawn.height);
        const double inside = std::min(drawn.width / screen.width, drawn.height / screen.height);
        picture->setScale(drawn.width < screen.width || drawn.height < screen.height ? cover : inside);
    }
    picture->setPosition({screen.width / 2, screen.height / 2});
}

void Pve_LevelInfoLogic::destoryModule() {
    // The cover sits on a layer of its own and not under this panel's node, so it has to be
    // removed by hand.
    if (cover_) cover_->remove();
}

std::string Pve_LevelInfoLogic::flagAt(int difficulty) const {
    const auto index = static_cast<std::size_t>(difficulty - 1);
    // A difficulty that the server sent no flag for gives an empty string.
    return index < flags_.size() ? flags_[index] : std::string{};
}

void Pve_LevelInfoLogic::showType(int difficulty) {
    // Clamped because the value indexes the tabs below: 1 to 3 here, 0 to 2 in difficultyType_.
    difficulty_ = std::clamp(difficulty, 1, 3);
    difficultyType_ = difficulty_ - 1;
    const std::array tabs{view->Button_JD, view->Button_PT, view->Button_KN};
    for (auto* tab : tabs)
        tab->setZOrder(kTabBelow);
    // Raised only after all three were lowered, so that just the chosen tab lies on top of its
    // neighbours.
    tabs[static_cast<std::size_t>(difficultyType_)]->setZOrder(kTabAbove);
    tabs_.select(difficultyType_);
    view->Image_51->setVisible(holds(flagAt(difficulty_), StageFlag::Passed));

    const int pointId = argu().point.pointId;
    const auto& stages = l_cfg2profile->stage_stage_detail;
    // The cell's text goes to the label as it stands, while cost_ holds the number that the energy
    // checks compare; text that is no number costs 0.
    const std::string cost = entryOf(stages.getLevelCost(pointId), difficulty_);
    // The monster and drop cells hold one id for each difficulty; a missing or unreadable entry
    // becomes id 0.
    const int groupId = toWholeNumber(entryOf(stages.getStageMonster(pointId), difficulty_)).value_or(0);
    const int dropId = toWholeNumber(entryOf(stages.getDropItem(pointId), difficulty_)).value_or(0);
    cost_ = toNumber(cost).value_or(0);
    enemyPower_ = groupStrength(groupId).Combat_Power;
    view->text6->setText(StringUtil::format(enemyPower_));
    view->Monstername->setText(std::string(l_cfg2profile->monster_Monster_Group.getMonsterName(groupId)));
    view->text2->setText(cost);
    showDrops(dropId);
}

void Pve_LevelInfoLogic::showDrops(int dropId) {
    struct Slot {
        Image* frame;
        Image* icon;
        Text* count;
        Text* name;
    };
    const std::array<Slot, kDropSlots> slots{
        Slot{view->Sprite_wp_1, view->Image_Icon_1, view->Text_53, view->Item_Name_1},
        Slot{view->Sprite_wp_2, view->Image_Icon_2, view->Text_54, view->Item_Name_2},
        Slot{view->Sprite_wp_3, view->Image_Icon_3, view->Text_55, view->Item_Name_3},
        Slot{view->Sprite_wp_4, view->Image_Icon_4, view->Text_56, view->Item_Name_4}};
    view->Image_41->setVisible(false);
    // Everything is hidden first, so that slots filled for the previous difficulty do not linger
    // when this one drops fewer items.
    for (const Slot& slot : slots) {
        slot.frame->setVisible(false);
        slot.name->setVisible(false);
    }
    // Indexing slots below relies on dropRow returning no more rows than the kDropSlots passed to
    // it. Two drops fill the first two slots and leave the others hidden.
    const auto drops = dropRow(dropId, kDropSlots);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Slot& slot = slots[i];
        view->Image_41->setVisible(true);
        slot.frame->setVisible(true);
        slot.name->setVisible(true);
        slot.frame->setImage(Profile_Item::getItemBgIcon(drops[i].itemId));
        slot.icon->setImage(Profile_Item::getItemIcon(drops[i].itemId));
        slot.count->setText(StringUtil::format(drops[i].num));
        slot.name->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(drops[i].itemId)});
    }
}

void Pve_LevelInfoLogic::onButton_confirmClick() {
    l_audioUtils->playEffect(sounds::kButton);
    // The checks run from hard stops to a mere warning: energy, then a locked difficulty, then the
    // fleet's power.
    if (static_cast<double>(l_profile->role->getRoleEnergy()) < cost_) return toast("ROLE_ENERGY_NOT_ENOUGH");
    // Split again from the argument instead of using flags_. A difficulty with no flag is not held
    // to be locked.
    const auto fresh = StringUtil::split(argu().point.pointStatus, '|');
    const auto index = static_cast<std::size_t>(difficulty_ - 1);
    if (index < fresh.size() && holds(fresh[index], StageFlag::Locked))
        return toast("PLEASE_BATTLE_PREVIOUS");
    // Equal power attacks at once; 900 against 1000 asks first.
    if (fleetPower_ < enemyPower_) {
        confirm(this, l_lang->getClientText("POWER_LOW_CONFIRM_BATTLE"), [this] { attack(); });
        return;
    }
    attack();
}

void Pve_LevelInfoLogic::attack() {
    l_msgSender->sendMessage(
        CG_ATTACKPOINT,
        {.pointId = argu().point.pointId, .difficultyType = difficultyType_, .armyId = argu().armyId});
}

void Pve_LevelInfoLogic::onButton_qxClick() {
    const int runs = sweepCount(static_cast<double>(l_profile->role->getRoleEnergy()), cost_);
    // Takes in both 0 and the -1 that sweepCount gives for negative energy.
    if (runs < 1) return toast("ROLE_ENERGY_NOT_ENOUGH");
    // updateView already hides the button in this case; the check keeps the rule even if the click
    // arrives anyway.
    if (!allStarred(flags_)) return toast("CAN_NOT_SWEEP");
    l_command->createModule(modules::Pve_Raids, {.pointId = argu().point.pointId,
                                                 .difficultyType = difficultyType_,
                                                 .armyId = argu().armyId,
                                                 .mopboardCount = runs});
}

void Pve_LevelInfoLogic::onGoBattleResult(const AttackPointBackMessage& result) {
    // The tutorial waits for this to move on; the panel itself stays under the battle.
    l_guideModel->trigger(GuideCondition::PANEL_CLOSE, std::string(moduleName()));
    // The weak cover_ is empty again once the picture is gone, so a later battle gets a new cover
    // while a second result for this one does not.
    if (!cover_) {
        auto picture = std::make_unique<Image>(kCover);
        picture->setName(std::string(kCoverName));
        picture->setAnchor({0.5, 0.5});
        // Taken before the move below empties the unique_ptr; placeCover reaches the picture only
        // through cover_.
        cover_ = picture.get();
        placeCover();
        l_command->addViewToLayer(std::move(picture), LayerTag::uiTag);
    }
    l_battle->enterBattle(result);
}

}  // namespace qf
