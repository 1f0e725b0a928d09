#include "script/quillfen/army/logic/Army_pageShipLogic.h"

namespace qf {

void Army_pageShipLogic::setView() {
    view->Image_numBg->setVisible(false);
}

void Army_pageShipLogic::updateView(const Shared<TemplateRecord>& design) {
    // A design without a hull of its class keeps the layout's picture.
    if (design && !design->Parts_Icon.empty())
        view->Image_Ship->setImage("image/ship/" + design->Parts_Icon + ".png");
}

}  // namespace qf
