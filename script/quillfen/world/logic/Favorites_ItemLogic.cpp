/*
 * Fills a bookmark's row and keeps its arguments, whose callbacks the buttons run later.
 */
#include "script/quillfen/world/logic/Favorites_ItemLogic.h"

#include "script/quillfen/world/model/Places.h"

namespace qf {

void Favorites_ItemLogic::updateView(const BookmarkRowArgs& row) {
    row_ = row;
    view->Text_Name->setText(row.name);
    view->Text_ZB_Number->setText(placeText(row.place));
}

}  // namespace qf
