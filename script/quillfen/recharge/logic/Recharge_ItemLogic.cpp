/*
 * Fills one offer's row and starts its purchase on a tap. updateView keeps a copy in offer_, which
 * the tap hands to the purchase service once the player has confirmed.
 */
#include "script/quillfen/recharge/logic/Recharge_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/recharge/model/Offer.h"
#include "script/quillfen/recharge/model/Purchases.h"

namespace qf {

void Recharge_ItemLogic::updateView(const Offer& offer) {
    offer_ = offer;
    const bool monthCard = toWholeNumber(offer.recharge_Type) == toInt(OfferType::MonthCard);
    // A month card has a fixed name; a gold pack's name is its amount followed by the client text.
    view->label_name->setText(monthCard
                                  ? l_lang->getClientText("Recharge_ItemLogic_MonthCard")
                                  : offer.rmb_stone + l_lang->getClientText("Packs_WelfareLogic_keJinShi"));
    view->Text_4->setText(offer.recharget_value);
    view->label_desc->setText(l_lang->getText(offer.recharge_des));
    view->Image_26->setImage(picturePath("image/panel/", offer.id));
    const bool pack = toNumber(offer.recharge_Type) == toInt(OfferType::GoldPack);
    // Set both ways, and the second picture is loaded for gold packs alone.
    view->Image_26_1->setVisible(pack);
    if (pack) view->Image_26_1->setImage(picturePath("image/panel/", offer.id, "_1.png"));
}

/// The purchase belongs to the service, which keeps its own copy of the offer.
void Recharge_ItemLogic::onImage_bgClick() {
    // The offer is copied at the tap, so the confirmation does not depend on this row.
    confirm(this, l_lang->getClientText("Packs_WelfareLogic_SURE_CHARGE"),
            [offer = offer_] { l_purchases->buy(offer); });
}

}  // namespace qf
