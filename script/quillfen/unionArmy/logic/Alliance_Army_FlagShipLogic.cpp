/*
 * Shows one flagship slot and opens the picker from it. updateView keeps the slot and its fleet's
 * state, and onEditFlagShip works from these, so the state at the last update decides whether a
 * tap counts.
 */
#include "script/quillfen/unionArmy/logic/Alliance_Army_FlagShipLogic.h"

#include "script/quillfen/army/model/SlotLook.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {

void Alliance_Army_FlagShipLogic::updateView(const AllianceFleetSlot& slot) {
    slot_ = slot;
    // Cleared first, or a slot without a fleet would keep the state of the one shown before.
    flag_.reset();
    if (slot.id) {
        if (const auto army = l_profile->army->getArmyDateWithId(*slot.id)) flag_ = army->flag;
    }
    const auto hero = slot.heroId ? l_profile->flagShip->getHeroDateWithId(*slot.heroId) : nullptr;
    view->Panel_1->setVisible(!hero);
    view->Panel_2->setVisible(hero != nullptr);
    if (!hero) return playPlaceholder(*view->Image_Regter);
    // The same view can go from empty to filled, so a placeholder started by an earlier update has
    // to end here.
    stopPlaceholder(*view->Image_Regter);
    view->Text_Name->setText(hero->name);
    view->Image_Icon->setImage(hero->icon);
}

void Alliance_Army_FlagShipLogic::onEditFlagShip() {
    // Without a fleet, or with one that the store lacks, flag_ is empty and the tap goes through.
    if (flag_ && *flag_ != ArmyStateType::Free) return;
    openChild(modules::Alliance_Army_selectShip, slot_);
}

}  // namespace qf
