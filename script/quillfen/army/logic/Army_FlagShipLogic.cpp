/*
 * Fills the fleet editor's flagship slot and answers taps on it. updateView keeps the slot's
 * arguments and the fleet's state, and onEditFlagShip reads both later, so a tap judges the fleet
 * by its state at the last update.
 */
#include "script/quillfen/army/logic/Army_FlagShipLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/army/model/SlotLook.h"
#include "script/stores/HeroRecord.h"

namespace qf {

void Army_FlagShipLogic::updateView(const FleetSlotArgs& slot) {
    info_ = slot;
    // Cleared first, so that a new fleet, or one that is not found, does not keep the state of the
    // slot shown before.
    flag_.reset();
    if (slot.id) {
        if (const auto army = Tools::getArmyInfo(*slot.id, slot.kind)) flag_ = army->flag;
    }
    const auto hero = slot.heroId ? Tools::getHeroInfo(*slot.heroId, slot.kind) : nullptr;
    // The look follows heroId, not the record: an id whose hero is not found still shows a filled
    // slot, with its name and picture left untouched.
    view->show(slot.heroId ? Army_FlagShipControl::Slot::Filled : Army_FlagShipControl::Slot::Empty);
    if (slot.heroId) {
        stopPlaceholder(*view->Image_Regter);
        if (hero) {
            view->Text_Name->setText(hero->name);
            view->Image_Icon->setImage(hero->icon);
        }
    } else {
        playPlaceholder(*view->Image_Regter);
    }
}

void Army_FlagShipLogic::onEditFlagShip() {
    l_audioUtils->playEffect(sounds::kButton);
    if (flag_ && *flag_ != ArmyStateType::Free) return;
    const auto heroes = Tools::getHeroListData(info_.kind);
    if (std::ranges::any_of(heroes, [](const Shared<HeroRecord>& hero) { return hero->isFree(); })) {
        openChild(modules::Army_selectFlagShip, info_);
    } else {
        l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_ALERT_2"), SHOWTYPE::DOWN);
    }
}

}  // namespace qf
