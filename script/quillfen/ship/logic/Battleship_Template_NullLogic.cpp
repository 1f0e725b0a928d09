/*
 * Stands in a list for a ship class, offering a new design if the class has a hull, and otherwise
 * a disabled button with a text that says what is needed.
 */
#include "script/quillfen/ship/logic/Battleship_Template_NullLogic.h"

#include "script/base/language/Lang.h"
#include "script/stores/Profile_Ship.h"

namespace qf {

void Battleship_Template_NullLogic::updateView(const ShipType& shipType) {
    shipType_ = shipType;
    const bool hasHull = Profile_Ship::getShipBody(shipType_) >= 1;
    view->show(hasHull ? Battleship_Template_NullControl::Hull::Known
                       : Battleship_Template_NullControl::Hull::Missing);
    view->Button_1->setEnabled(hasHull);
    if (!hasHull) view->Text_7->setText(l_lang->getClientText("ShipBody_Need_Tec"));
}

void Battleship_Template_NullLogic::onButton_1Click() {
    // Asks for the hull again instead of relying on what was drawn.
    if (Profile_Ship::getShipBody(shipType_) > 0) Profile_Ship::createTemplate(shipType_);
}

}  // namespace qf
