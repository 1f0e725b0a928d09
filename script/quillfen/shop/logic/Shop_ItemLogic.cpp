/*
 * Fills one cell of the shop's grid from the offer's sheet row and opens the purchase pop-up on a
 * tap. The cell hands over just the row's id, and the pop-up reads the row again for itself.
 */
#include "script/quillfen/shop/logic/Shop_ItemLogic.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/shop/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void Shop_ItemLogic::updateView(const int& shopId) {
    shopId_ = shopId;
    const auto& offer = l_cfg2profile->shop_Shop;
    const int itemId = offer.getItemID<int>(shopId);
    view->label_name->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(itemId)});
    view->image_icon->setImage(Profile_Item::getItemIcon(itemId));
    view->image_itembg->setImage(Profile_Item::getItemBgIcon(itemId));
    const auto listPrice = offer.getItemPrice<Long>(shopId);
    const auto salePrice = offer.getSalePrice<Long>(shopId);
    view->Text_jinbi->setText(std::to_string(listPrice));
    const bool onSale = salePrice < listPrice;
    view->Image_17->setVisible(onSale);
    view->Text_xianjinbi->setVisible(onSale);
    // The sale price is written only when its label is visible. A cell refilled with an offer that
    // is not on sale may keep the old text, but hidden.
    if (onSale) view->Text_xianjinbi->setText(std::to_string(salePrice));
}

void Shop_ItemLogic::onButton_1Click() {
    l_command->createModule(modules::Shop_Info, shopId_);
}

}  // namespace qf
