/*
 * Fills the rankings menu with its two fixed entries. The list is emptied first, so that repeated
 * updates do not double them.
 */
#include "script/quillfen/activity/logic/PacksFIt_MenuLogic.h"

#include "platform/widget/ListView.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/activity/logic/PacksFitmenu_itemLogic.h"
#include "script/quillfen/activity/logic/Packscopymenu_itemLogic.h"

namespace qf {

void PacksFIt_MenuLogic::updateView() {
    view->ListView_2->removeAllChildren();
    addView<Packscopymenu_itemControl>(*view->ListView_2);
    addView<PacksFitmenu_itemControl>(*view->ListView_2);
}

}  // namespace qf
