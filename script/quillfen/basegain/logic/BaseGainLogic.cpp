#include "script/quillfen/basegain/logic/BaseGainLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/basegain/logic/BaseGain_ItemLogic.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void BaseGainLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
}

/// No request: the buff list comes with the start of the game.
void BaseGainLogic::updateView() {
    fillStaggered(*view->listView_bag, l_cfg2profile->buff_buff.sortedIds(), {this, &BaseGainLogic::addRow});
}

void BaseGainLogic::addRow(int buffId) {
    addView<BaseGain_ItemControl>(*view->listView_bag, buffId);
}

}  // namespace qf
