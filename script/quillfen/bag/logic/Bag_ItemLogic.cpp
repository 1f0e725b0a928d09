/*
 * Fills one row of the bag from an item record and reports a tap with the item's id. The arguments
 * are kept, so a tap speaks for the latest fill.
 */
#include "script/quillfen/bag/logic/Bag_ItemLogic.h"

#include "script/stores/GuideModel.h"

namespace qf {

void Bag_ItemLogic::updateView(const BagRowArgs& row) {
    row_ = row;
    if (!row.item) return;
    const ItemRecord& item = *row.item;
    view->label_name->setText(item.name);
    view->label_desc->setText(item.desc);
    view->label_num->setText(std::to_string(item.num));
    view->image_icon->setImage(item.icon);
    // A quality without a frame leaves the present one in place.
    if (const std::string frame = QulityIconPath(item.Quality); !frame.empty())
        view->image_itembg->setImage(frame);
    l_guideModel->announceRow(node(), item.itemId, kNextFrameReportDelay);
}

void Bag_ItemLogic::onImage_bgClick() {
    if (row_.item) row_.onTap(row_.item->itemId);
}

}  // namespace qf
