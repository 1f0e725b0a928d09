/*
 * Fills one ship picture card and passes its tap on to the callback it was given. The picture can
 * be changed alone through showImage.
 */
#include "script/quillfen/ship/logic/Drawing_ItemLogic.h"

namespace qf {

void Drawing_ItemLogic::updateView(const ShipPictureFill& fill) {
    onTap_ = fill.onTap;
    view->Panel_1->setTouchable(static_cast<bool>(fill.onTap));
    view->Image_6->setVisible(fill.locked);
    showImage(fill.image);
}

void Drawing_ItemLogic::showImage(std::string_view path) {
    view->Image_Ship->setImage(path);
}

void Drawing_ItemLogic::onLickItemClick() {
    onTap_();
}

}  // namespace qf
