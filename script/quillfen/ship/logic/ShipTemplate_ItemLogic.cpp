/*
 * Shows a design's icon and name on its carousel card; a null design leaves the card unchanged.
 */
#include "script/quillfen/ship/logic/ShipTemplate_ItemLogic.h"

#include "script/base/util/PicturePath.h"

namespace qf {

void ShipTemplate_ItemLogic::updateView(const Shared<TemplateRecord>& design) {
    if (!design) return;
    view->Sprite_Icon->setImage(picturePath("image/ship/", design->Parts_Icon));
    view->Text_Name->setText(design->templateName);
}

}  // namespace qf
