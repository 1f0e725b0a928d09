/*
 * Shows one row of the design list and handles taps on it. A row without a design starts a new one
 * or says that technology is needed. A row with a design opens or closes a strip of actions, and
 * its height changes with the strip.
 */
#include "script/quillfen/ship/logic/ShipDrawing_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/PicturePath.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/ship/logic/ShipDrawing_Item2Logic.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Ship.h"

namespace qf {

void ShipDrawing_ItemLogic::updateView(const OfficeRow& row) {
    row_ = row;
    const bool isDesign = row_.design != nullptr;
    view->Image_1->setVisible(isDesign);
    view->Image_2->setVisible(isDesign);
    view->Text_4->setVisible(!isDesign);
    if (isDesign) {
        view->Text_Name->setText(row_.design->templateName);
        view->Text_Name_2->setText(row_.design->name);
        view->Sprite_Icon->setImage(picturePath("image/ship/", row_.design->Parts_Icon));
        view->Sprite_YorN->setVisible(row_.design->isActive == 1);
    }
    // The row for a new design is announced with id 0.
    l_guideModel->announceRow(node(), isDesign ? row_.design->id : 0);
}

void ShipDrawing_ItemLogic::onImage_7Click() {
    if (!row_.design) {
        if (Profile_Ship::getShipBody(row_.shipType) > 0) {
            Profile_Ship::createTemplate(row_.shipType);
        } else {
            l_QvTipsLabel->alert(l_lang->getClientText("ShipBody_Need_Tec"), SHOWTYPE::DOWN);
        }
        return;
    }
    // The weak handle doubles as the open or closed state.
    if (strip_) {
        fold();
    } else {
        unfold();
    }
}

void ShipDrawing_ItemLogic::unfold() {
    auto [strip, control] = makeView<ShipDrawing_Item2Control>(*row_.design);
    const double height = strip->size().height;
    strip->setPosition({0, 0});
    // The handle is taken before the move below leaves strip empty.
    strip_ = strip.get();
    node().addChild(std::move(strip));
    node().setHeight(view->Image_7->size().height + height);
    placeCardAbove(height);
}

void ShipDrawing_ItemLogic::fold() {
    strip_->remove();
    node().setHeight(view->Image_7->size().height);
    placeCardAbove(0);
}

/// The card stands on the strip, and fills the row above it.
void ShipDrawing_ItemLogic::placeCardAbove(double bottom) {
    Node& card = *view->Image_7;
    // The anchor is added so that the card's lower edge lands on bottom. A card 100 high with
    // anchor 0.5 above a strip of 60 gets y 110.
    card.setY(bottom + card.anchor().y * card.size().height);
}

}  // namespace qf
