/*
 * Lists the fleets under way, one row for each, by joining the store's fleets with its march and
 * recall queues. updateList clears the list and builds it anew whenever the fleet list arrives or
 * a fleet changes. The rows report back through two callbacks: one lays the list out again after a
 * fold, the other shows how a recall went.
 */
#include "script/quillfen/world/logic/Ship_MarchLogic.h"

#include <map>

#include "platform/widget/ListView.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/Queue.h"
#include "script/network/server2client/Army.h"
#include "script/quillfen/world/logic/ShipMarch_ItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/signal/Signal_Army.h"

namespace qf {
namespace {

constexpr double kRelayoutDelay = 1.0 / 30;

/// By fleet, its unfinished march, or its recall where it has both.
std::map<Long, Shared<QueueRecord>> marchesByFleet() {
    std::map<Long, Shared<QueueRecord>> index;
    // The order matters: recalls come second and overwrite the march of the same fleet. If fleet 7
    // has march 31 and recall 42, the index ends with 42; once the recall is finished it is
    // skipped, and an unfinished march 31 would stand.
    for (const QueueType type : {QueueType::March, QueueType::Recall}) {
        for (const auto& queue : l_profile->queue->getQueueListWithType(type)) {
            if (queue->param.armyId && !queue->param.finished()) index[*queue->param.armyId] = queue;
        }
    }
    return index;
}

}  // namespace

void Ship_MarchLogic::requestMsg() {
    if (!l_profile->army->hasArmyList()) l_msgSender->sendMessage(CG_GET_ARMY_LIST);
}

void Ship_MarchLogic::addSlot() {
    // Whoever asks for the fleets: the store takes the list in first.
    hear(CG_GET_ARMY_LIST, [this] { updateList(); });
    l_framework->addSlot2Signal(this, g_signal_ARMY_UPDATE, [this] { updateList(); });
}

void Ship_MarchLogic::updateView() {
    // Without a stored list nothing is drawn yet; the answer to the request in requestMsg draws it
    // through addSlot's handler.
    if (l_profile->army->hasArmyList()) updateList();
}

void Ship_MarchLogic::updateList() {
    view->listView->removeAllChildren();
    const auto index = marchesByFleet();
    for (const auto& fleet : l_profile->army->getArmyList()) {
        const auto march = index.find(fleet->id);
        // Both sources must agree that the fleet is away: a queue left over for a free fleet gives
        // no row, nor does a busy fleet without an unfinished queue.
        if (march == index.end() || fleet->flag == ArmyStateType::Free) continue;
        addView<ShipMarch_ItemControl>(*view->listView,
                                       {.army = fleet,
                                        .queue = march->second,
                                        .callback = {this, &Ship_MarchLogic::refreshListView},
                                        .recalled = {this, &Ship_MarchLogic::onGoBattleResult}});
    }
}

void Ship_MarchLogic::refreshListView() {
    // The row calls this from within its own tap handler, so the layout waits until that has
    // returned.
    after(kRelayoutDelay, [this] { view->listView->refreshView(); });
}

void Ship_MarchLogic::onGoBattleResult(const CommonResultMsgMessage& result) {
    l_QvTipsLabel->alertResult("GOBATTLE_RESULT_", result.result);
}

}  // namespace qf
