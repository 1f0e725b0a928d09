#include "script/quillfen/ship/logic/Battleship_Template_NullLogic.h"

#include "script/base/language/Lang.h"
#include "script/mvc/instance/model/profile/Profile_Ship.h"

namespace qf {

void Battleship_Template_NullLogic::updateView(const ShipType& shipType) {
    shipType_ = shipType;
    const bool hasHull = Profile_Ship::getShipBody(shipType_) >= 1;
    view->Node_1->setVisible(hasHull);
    view->Node_2->setVisible(!hasHull);
    view->Button_1->setEnabled(hasHull);
    if (!hasHull) view->Text_7->setText(l_lang->getClientText("ShipBody_Need_Tec"));
}

void Battleship_Template_NullLogic::onButton_1Click() {
    if (Profile_Ship::getShipBody(shipType_) > 0) Profile_Ship::createTemplate(shipType_);
}

}  // namespace qf
