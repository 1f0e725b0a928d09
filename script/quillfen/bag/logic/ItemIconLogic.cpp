/*
 * Fills an icon from its arguments, where a given picture goes before an item id, and keeps the
 * callback for later taps.
 */
#include "script/quillfen/bag/logic/ItemIconLogic.h"

#include "script/stores/Profile_Item.h"

namespace qf {

void ItemIconLogic::updateView(const ItemIconArgs& args) {
    view->Button_icon->setTouchable(args.isTouch);
    view->Button_icon->setBright(args.isBright);
    view->label_num->setVisible(args.showNum);
    if (args.icon) {
        view->Image_icon->setImage(*args.icon);
        // An unknown quality keeps the layout's frame.
        if (const std::string frame = QulityIconPath(args.Quality.value_or(0)); !frame.empty()) {
            view->Image_35->setImage(frame);
        }
    } else if (args.itemId) {
        view->Image_icon->setImage(Profile_Item::getItemIcon(*args.itemId));
    }
    // Without a text the label keeps its former one, as the picture does without a path or an id.
    if (args.num) view->label_num->setText(*args.num);
    callback_ = args.callback;
}

}  // namespace qf
