/*
 * Shows one ship slot of the alliance editor: the slot's index picks the line and the frame, and a
 * tap hands the stored slot on to the picker.
 */
#include "script/quillfen/unionArmy/logic/Alliance_Army_ShipLogic.h"

#include "script/quillfen/army/model/SlotLook.h"

namespace qf {

void Alliance_Army_ShipLogic::setView() {
    node().setName(std::string{moduleName()});
}

void Alliance_Army_ShipLogic::updateView(const AllianceFleetSlot& slot) {
    // Kept by value, since onEditShip passes it on after this call has returned.
    slot_ = slot;
    view->Panel_1->setVisible(true);
    view->Panel_2->setVisible(false);
    playPlaceholder(*view->Image_Regter);
    using Control = Alliance_Army_ShipControl;
    view->show(secondSlotLine(slot.index) ? Control::Line::Second : Control::Line::First);
    view->show(secondSlotFrame(slot.index) ? Control::Frame::Second : Control::Frame::First);
}

void Alliance_Army_ShipLogic::onEditShip() {
    openChild(modules::Alliance_Army_selectShip, slot_);
}

}  // namespace qf
