/*
 * Shows the alliance's buff entries under two tabs, as territories or as galaxy buffs. Both tabs
 * are drawn from the same entries_, which are taken from the union store when the view updates and
 * again when g_signal_Union_Buffs fires. Changing the tab sends no request and only rebuilds the
 * rows.
 */
#include "script/quillfen/union/logic/Alliance_BuffListLogic.h"

#include "platform/widget/ListView.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/logic/Alliance_BuffList_BuffItemLogic.h"
#include "script/quillfen/union/logic/Alliance_BuffList_GalaxyItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {

void Alliance_BuffListLogic::setView() {
    view->ListView->removeAllChildren();
    view->ListView->setShowScrollBar(true);
}

void Alliance_BuffListLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_LEAGUEBUFF_LIST);
}

void Alliance_BuffListLogic::addSlot() {
    // The store has taken the list before this hears of it.
    l_framework->addSlot2Signal(this, g_signal_Union_Buffs, [this] {
        entries_ = l_profile->union_->getBuffList();
        showTab(Tab::Territories);
    });
}

void Alliance_BuffListLogic::updateView() {
    entries_ = l_profile->union_->getBuffList();
    showTab(Tab::Territories);
}

void Alliance_BuffListLogic::showTab(Tab tab) {
    for (auto [button, shown] : {std::pair{view->button_resource, tab == Tab::Territories},
                                 std::pair{view->button_ship, tab == Tab::Buffs}}) {
        // The shown tab's button is lit and takes no touches, so tapping it cannot rebuild the
        // list that is already there.
        button->setHighlighted(shown);
        button->setTouchable(!shown);
    }
    ListView& list = *view->ListView;
    list.removeAllChildren();
    // An entry makes one row under either tab, so a territory and its buff stand at the same
    // position in both.
    for (const auto& entry : entries_) {
        if (tab == Tab::Territories) {
            addView<Alliance_BuffList_GalaxyItemControl>(list, *entry);
        } else {
            addView<Alliance_BuffList_BuffItemControl>(list, *entry);
        }
    }
}

}  // namespace qf
