/*
 * Rebuilds the event menu on each update, with one entry for each type that menuEntries gives for
 * the current channel.
 */
#include "script/quillfen/activity/logic/Activity_MenuLogic.h"

#include "script/framework/command/Views.h"
#include "script/quillfen/activity/logic/Activity_ItemLogic.h"
#include "script/settings/PackageDefine.h"

namespace qf {

void Activity_MenuLogic::updateView() {
    ListView& list = *view->ListView_2;
    // Without this, a second update would append the entries again.
    list.removeAllChildren();
    for (const ActivityType type : menuEntries(l_packageDefine->isTencentChannel())) {
        addView<Activity_ItemControl>(list, type);
    }
    list.refreshView();
}

}  // namespace qf
