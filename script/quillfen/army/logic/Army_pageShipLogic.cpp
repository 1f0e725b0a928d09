#include "script/quillfen/army/logic/Army_pageShipLogic.h"

#include "script/base/util/PicturePath.h"

namespace qf {

void Army_pageShipLogic::setView() {
    view->Image_numBg->setVisible(false);
}

void Army_pageShipLogic::updateView(const Shared<TemplateRecord>& design) {
    // A design without a hull of its class keeps the layout's picture.
    if (design && !design->Parts_Icon.empty())
        view->Image_Ship->setImage(picturePath("image/ship/", design->Parts_Icon));
}

}  // namespace qf
