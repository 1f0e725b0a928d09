#include "script/quillfen/union/logic/Focus_ApplyLogic.h"

#include "platform/widget/ListView.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/logic/Focus_Apply_ItemLogic.h"

namespace qf {

void Focus_ApplyLogic::requestMsg() {
    l_msgSender->sendMessage(CG_LEAGUE_FOCUS_LIST);
}

void Focus_ApplyLogic::addSlot() {
    // The fleet screen opened from here asks too, as it goes back to this.
    hear(CG_LEAGUE_FOCUS_LIST, &Focus_ApplyLogic::onRallies);
}

void Focus_ApplyLogic::onRallies(const GetLeagueFocusListResMessage& list) {
    ListView& rows = *view->listView_List;
    rows.removeAllChildren();
    for (const WireLeagueFocus& rally : list.leagueFocusBeanList)
        addView<Focus_Apply_ItemControl>(rows, rally);
}

}  // namespace qf
