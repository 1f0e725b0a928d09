/*
 * Lists the items that raise a flagship's experience, energy or hull, and goes back once that bar
 * is full. The branch picks the item ids, and each row gets the flagship's id along with its item.
 * Experience and energy are checked when a flagship update arrives, the hull when the answer to an
 * item use does.
 */
#include "script/quillfen/flagship/logic/EquipUsePanelLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/queue/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/signal/Signal_FlagShip.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {
namespace {

// The one result that lets the hull check go on; other results leave the panel open.
constexpr int kUsed = 1;

}  // namespace

// A branch not named here gives no ids, and so a list without rows.
std::vector<int> flagshipItemsOf(ItemBranch branch) {
    switch (branch) {
        case ItemBranch::FlagShip_Exp: return {400001, 400002, 400003, 400004};
        case ItemBranch::FlagShip_Energy: return {400005, 400006, 400007, 400008};
        case ItemBranch::FlagShip_HP: return {400009, 400010, 400011, 400012};
        default: return {};
    }
}

void EquipUsePanelLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_equip->setShowScrollBar(true);
}

void EquipUsePanelLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_UPDATE, &EquipUsePanelLogic::onHeroUpdate);
    l_framework->addSlot2Signal(this, g_signal_USE_ITEM_BACK, &EquipUsePanelLogic::onUseResult);
}

void EquipUsePanelLogic::updateView(const EquipUseArgs& /*args*/) {
    fillStaggered(*view->listView_equip, flagshipItemsOf(branch()), {this, &EquipUsePanelLogic::addRow});
}

void EquipUsePanelLogic::addRow(const int& itemId) {
    addPart(*view->listView_equip, modules::Props, {.itemId = itemId, .id = argu().heroId});
}

// Whichever flagship the update names: the panel's own is read from the store.
void EquipUsePanelLogic::onHeroUpdate(const Shared<HeroRecord>& /*hero*/) {
    const auto hero = l_profile->flagShip->getHeroDateWithId(argu().heroId);
    if (!hero) return;
    // Reaching the maximum counts as full: 500 of 500 goes back, 499 does not. The hull gives
    // false here, as onUseResult decides for it.
    const bool full = branch() == ItemBranch::FlagShip_Exp ? hero->maxexp <= static_cast<double>(hero->exp)
                      : branch() == ItemBranch::FlagShip_Energy ? hero->maxenergy <= hero->energy
                                                                : false;
    if (full) goBack();
}

// Experience and energy return early, since onHeroUpdate closes the panel for them. A flagship no
// longer in the store leaves the panel open.
void EquipUsePanelLogic::onUseResult(int result) {
    if (result != kUsed || branch() != ItemBranch::FlagShip_HP) return;
    const auto hero = l_profile->flagShip->getHeroDateWithId(argu().heroId);
    if (hero && static_cast<double>(hero->hp) >= hero->maxhp) goBack();
}

}  // namespace qf
