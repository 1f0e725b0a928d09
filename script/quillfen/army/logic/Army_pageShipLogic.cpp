#include "script/quillfen/army/logic/Army_pageShipLogic.h"

namespace qf {

void Army_pageShipLogic::setView() {
    view->Image_numBg->setVisible(false);
}

void Army_pageShipLogic::updateView(const Shared<TemplateRecord>& design) {
    if (design) view->Image_Ship->setImage("image/ship/" + design->Parts_Icon + ".png");
}

}  // namespace qf
