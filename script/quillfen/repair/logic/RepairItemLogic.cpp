/*
 * Fills one cell of the repair list from a record of damaged ships, and hands that record's id to
 * the cell's owner on a tap.
 */
#include "script/quillfen/repair/logic/RepairItemLogic.h"

#include "script/base/util/PicturePath.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"

namespace qf {

void RepairItemLogic::updateView(const RepairItemArgs& args) {
    row_ = args;
    // row_ is already set here, so a cell without a record also ignores later taps.
    if (!args.ships) return;
    view->label_Name->setText(args.ships->name);
    view->label_count->setText(std::to_string(args.ships->num));
    l_profile->ship->askForTemplateDateById(args.ships->templateId);
    if (const auto design = l_profile->ship->getTemplateDateById(args.ships->templateId)) {
        view->Image_Icon->setImage(picturePath("image/ship/", design->Parts_Icon));
    }
}

void RepairItemLogic::onButton_4Click() {
    if (row_.ships) row_.onTap(row_.ships->id);
}

}  // namespace qf
