/*
 * Shows one stack slot of the fleet editor and decides whether a tap on it may open the ship
 * picker. updateView keeps the slot's arguments, and onEditShip later reads them, looking the
 * fleet up afresh by id. The picker gets those same arguments.
 */
#include "script/quillfen/army/logic/Army_ShipLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/PicturePath.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/army/model/ShipChoice.h"
#include "script/quillfen/army/model/SlotLook.h"
#include "script/quillfen/dialogs/Modules.h"

namespace qf {
namespace {

void notice(std::string_view key) {
    l_command->createModule(modules::AlertPanel, {.msg = l_lang->getClientText(key)});
}

}  // namespace

void Army_ShipLogic::updateView(const FleetSlotArgs& slot) {
    info_ = slot;
    const bool filled = slot.soldier.has_value();
    view->show(filled ? Army_ShipControl::Slot::Filled : Army_ShipControl::Slot::Empty);
    if (filled) {
        // The slot can be redrawn from empty to filled, so the placeholder that the other branch
        // plays has to be stopped here.
        stopPlaceholder(*view->Image_Regter);
        // A design that the stores lack keeps the layout's look.
        Tools::askForTemplateDateById(slot.soldier->templateId, slot.kind);
        if (const auto design = Tools::getTemplateDateById(slot.soldier->templateId, slot.kind)) {
            view->Text_3->setText(design->templateName + " x" + std::to_string(slot.soldier->num));
            if (!design->Parts_Icon.empty())
                view->Image_Icon->setImage(picturePath("image/ship/", design->Parts_Icon));
        }
    } else {
        playPlaceholder(*view->Image_Regter);
    }
    using Control = Army_ShipControl;
    view->show(secondSlotLine(slot.index) ? Control::Line::Second : Control::Line::First);
    view->show(secondSlotFrame(slot.index) ? Control::Frame::Second : Control::Frame::First);
}

void Army_ShipLogic::onEditShip() {
    l_audioUtils->playEffect(sounds::kButton);
    std::optional<double> tonnageLeft;
    Shared<ArmyRecord> army;
    // A pending fleet has no id, so army stays null, the state check is skipped and tonnageLeft
    // stays unset.
    if (info_.id) army = Tools::getArmyInfo(*info_.id, info_.kind);
    if (army) {
        // With a capacity of 1000 and 640 in use, 360 is left; an unset capacity counts as 0.
        tonnageLeft = army->Tonnage.value_or(0) - army->UseTonnage;
        // The state is optional, and an unset one also differs from Free, so it ends the tap too.
        if (army->flag != ArmyStateType::Free) return;
    }
    if (!info_.heroId) {
        l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_ALERT_3"), SHOWTYPE::DOWN);
        return;
    }
    // A filled slot skips these refusals, since its stack is already part of the fleet.
    if (!info_.soldier) {
        switch (checkEmptySlot(info_.kind, takenDesigns(army.get()), tonnageLeft)) {
            case EmptySlotRefusal::TonnageLimit: return notice("ARMY_USE_TON_LIMIT");
            case EmptySlotRefusal::NoFreeShips: return notice("NOT_FREE_SHIP");
            case EmptySlotRefusal::None: break;
        }
    }
    openChild(modules::Army_selectShip, info_);
}

}  // namespace qf
