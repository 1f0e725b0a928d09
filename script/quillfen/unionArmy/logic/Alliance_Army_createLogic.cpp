/*
 * Lays the editor out around one flagship id, heroId_, from which the flagship slot and the first
 * ship slot are built. Opening draws the flagship slot, with the fleet's id in it if there is a
 * fleet. Opened on none, the slot carries a callback to setHeroId, which stores the confirmed id
 * and then redraws slot, ship holder and summary from it.
 */
#include "script/quillfen/unionArmy/logic/Alliance_Army_createLogic.h"

#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/army/model/FleetSheet.h"
#include "script/quillfen/unionArmy/logic/Alliance_Army_FlagShipLogic.h"
#include "script/quillfen/unionArmy/logic/Alliance_Army_ShipLogic.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {

void Alliance_Army_createLogic::setView() {
    // The layout is the fleet editor's, whose name its root bears.
    node().setName(std::string{moduleName()});
    // The summary's sheet starts folded, its title bar showing.
    foldedY_ = foldedSheetY(view->Image_armyInfo->size().height);
    view->Image_armyInfo->setY(foldedY_);
}

void Alliance_Army_createLogic::updateView(const Shared<ArmyRecord>& fleet) {
    // Cleared first, so that an update without a fleet doesn't keep an earlier flagship.
    heroId_.reset();
    if (fleet) heroId_ = fleet->heroId;
    addFlagShip();
}

void Alliance_Army_createLogic::addFlagShip() {
    const Shared<ArmyRecord>& fleet = argu();
    AllianceFleetSlot slot{.heroId = heroId_, .isHero = true};
    if (fleet) {
        // A fleet's slot gets no callback, and the picker's confirm does nothing without one, so
        // the flagship can't be exchanged here.
        slot.id = fleet->id;
    } else {
        slot.heroCallBack = {this, &Alliance_Army_createLogic::setHeroId};
    }
    // The slot's view is built once and refreshed afterwards, so that a new choice doesn't stack a
    // second one on Panel_0.
    if (flagShip_) {
        flagShip_->logic->updateView(slot);
    } else {
        flagShip_ = &addView<Alliance_Army_FlagShipControl>(*view->Panel_0, slot);
        flagShip_->node().setName("HeroItem");
    }
}

void Alliance_Army_createLogic::setHeroId(Long heroId) {
    // Looked up before heroId_ changes, so that an unknown id leaves the slot, the holder and the
    // summary agreeing with each other.
    const auto hero = l_profile->flagShip->getHeroDateWithId(heroId);
    if (!hero) return;
    heroId_ = heroId;
    addFlagShip();
    addSoldiers();
    loadHeroInfo(*hero);
}

void Alliance_Army_createLogic::addSoldiers() {
    Node& holder = *view->Panel_1;
    // Emptied first, because each confirmed flagship adds a fresh slot here.
    holder.removeAllChildren();
    addView<Alliance_Army_ShipControl>(holder, {.heroId = heroId_, .index = 1});
}

void Alliance_Army_createLogic::loadHeroInfo(const HeroRecord& hero) {
    view->LoadingBar_2->setPercent(0);
    view->Text_Tonnage->setText(numberText(0) + "/" + numberText(hero.tonnage));
    view->Text_Comat->setText(numberText(hero.CombatPower));
    view->Text_20->setText(numberText(hero.Store));
    view->Text_21->setText(numberText(hero.Speed));
    showFleetSheet(*view->ListView_ArmyInfo, {.lines = {hero.name},
                                              .attack = hero.Param,
                                              .armor = hero.Armor,
                                              .shield = hero.Shield,
                                              .airDefense = hero.AirDefense,
                                              .antiMissile = hero.AntiMissile,
                                              .airAction = hero.AirAction,
                                              .branchIcons = false});
}

void Alliance_Army_createLogic::onButton_InfoClick() {
    // Flipped before the slide, which takes the new state together with the folded position that
    // setView measured.
    drawerOpen_ = !drawerOpen_;
    slideFleetSheet(*view->Image_armyInfo, *view->Button_Info, drawerOpen_, foldedY_);
}

}  // namespace qf
