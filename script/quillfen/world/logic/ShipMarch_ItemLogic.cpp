/*
 * Draws one fleet under way and handles the taps on it. updateView stores the row, starts a
 * countdown and shows the buttons that suit the fleet's state; tick redraws the bar and the time
 * left until the march's end, then asks the server for the fleet list again. A queue signal
 * reaches every such row, and updateQueueItem lets through only an unfinished record of the row's
 * own fleet, which goes back through updateView. A tap on the background folds or unfolds the row
 * and tells the list, because the row's height has changed.
 */
#include "script/quillfen/world/logic/ShipMarch_ItemLogic.h"

#include <fmt/format.h>

#include "platform/widget/LoadingBar.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_Small_ItemControl.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/model/JobText.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr double kTick = 1;

/// Where the march goes; a recall's own record may not say, and then its fleet's march does.
std::string goalText(const QueueRecord& queue, Long armyId) {
    const auto text = [](const QueueParam& param) {
        return StringUtil::coordinates(*param.posX, *param.posY, *param.posZ);
    };
    const auto given = [](const QueueParam& param) { return param.posX && param.posY && param.posZ; };
    // All three coordinates must be there, since text dereferences each of them. A recall that
    // lacks one falls through to the fleet's march, and if that has no full goal either the text
    // is empty.
    if (given(queue.param)) return text(queue.param);
    const auto march = l_profile->queue->getQueueByTypeArmyId(QueueType::March, armyId);
    return march && given(march->param) ? text(march->param) : std::string{};
}

}  // namespace

void ShipMarch_ItemLogic::setView() {
    for (Node* each : {static_cast<Node*>(view->Button_huicheng), static_cast<Node*>(view->Button_jiasu),
                       static_cast<Node*>(view->Button_zhaohui), static_cast<Node*>(view->Node_CK),
                       static_cast<Node*>(view->Node_Time), static_cast<Node*>(view->Image_13)}) {
        each->setVisible(false);
    }
    // Both heights are measured once, before any tap. Later taps compute the row's height from
    // them rather than from its current height, so repeated folding cannot make it drift.
    folded_ = view->image_bg->size();
    unfoldHeight_ = view->Image_13->size().height;
    bgY_ = view->image_bg->position().y;
    node().setHeight(folded_.height);
    view->image_bg->setY(0);
}

void ShipMarch_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &ShipMarch_ItemLogic::updateQueueItem);
}

void ShipMarch_ItemLogic::updateView(const MarchRow& row) {
    const bool given = static_cast<bool>(row.callback);
    // The old callback must be taken before row_ is overwritten. An update that brings none would
    // otherwise cut the row off from its list, which would no longer hear of a changed height.
    // Only this callback is carried over; the recall's asker comes from the new row as it is.
    Callback<void()> callback = given ? row.callback : row_.callback;
    row_ = row;
    row_.callback = std::move(callback);
    if (!row.army || !row.queue) return;
    // Stops the timer of the former record, so that two countdowns never write to the same text.
    countdown_.cancel();
    if (l_profile->role->secondsUntil(row.queue->nextTime) > 0) {
        // Draws at once; the timer alone would leave the old text and bar standing for its first
        // period.
        tick();
        countdown_ = view->Text_DJS->every(kTick, [this] { tick(); });
    }
    // A fleet without a state counts as free: it gets the words for that, and the switch shows it
    // no button.
    const auto flag = row.army->flag.value_or(ArmyStateType::Free);
    // Every state in the words of the fleet list, gathering and stationed fleets too.
    view->label_name->setText(stateText(flag));
    // A fleet on its way to war can be recalled and sped up, one on its way back only sped up, and
    // one that reinforces or fights only recalled.
    switch (flag) {
        case ArmyStateType::War:
            view->Button_zhaohui->setVisible(true);
            view->Button_jiasu->setVisible(true);
            break;
        case ArmyStateType::Back: view->Button_jiasu->setVisible(true); break;
        case ArmyStateType::Reinforce:
        case ArmyStateType::Battle: view->Button_zhaohui->setVisible(true); break;
        default: break;
    }
    view->label_Number_2->setText(goalText(*row.queue, row.army->id));
    view->Node_Time->setVisible(true);
    fillPart(view->image_itembg, modules::Flagship_Small_Item,
             l_profile->flagShip->getHeroDateWithId(row.army->heroId));
}

void ShipMarch_ItemLogic::tick() {
    const QueueRecord& queue = *row_.queue;
    const double left = l_profile->role->secondsUntil(queue.nextTime);
    // Exactly zero is still drawn, and only a time that has passed ends the countdown. With 2.5
    // seconds left the ticks see about 2.5, 1.5, 0.5 and -0.5, and the fourth sends the request.
    // The timer is cancelled first, so that one request goes out and not one on each later tick.
    // The answer makes Ship_MarchLogic rebuild its rows.
    if (left < 0) {
        countdown_.cancel();
        l_msgSender->sendMessage(CG_GET_ARMY_LIST);
        return;
    }
    view->LoadingBar_2->setPercent(progressPercent(left, queue.param.totalSeconds()));
    view->Text_DJS->setText(StringUtil::formatDuration(left));
}

void ShipMarch_ItemLogic::updateQueueItem(const Shared<QueueRecord>& queue) {
    // A record that names no fleet is unequal to any id, so it is passed over too.
    if (!queue || !row_.army || queue->param.armyId != row_.army->id || queue->param.finished()) return;
    // A copy of the row, so that it keeps its host's callbacks.
    MarchRow fresh = row_;
    fresh.queue = queue;
    updateView(fresh);
}

void ShipMarch_ItemLogic::onImage_bgClick() {
    unfolded_ = !unfolded_;
    view->Image_13->setVisible(unfolded_);
    // With a folded height of 100 and a lower part of 60, the open row is 160 high and its
    // background moves up to 60, which leaves the room beneath it for the buttons. Folding sets
    // 100 and 0 again.
    node().setHeight(folded_.height + (unfolded_ ? unfoldHeight_ : 0));
    view->image_bg->setY(unfolded_ ? unfoldHeight_ : 0);
    if (row_.callback) row_.callback();
}

void ShipMarch_ItemLogic::onButton_ShipClick() {
    if (row_.army) l_command->createModule(modules::Army_create, {.army = row_.army});
}

void ShipMarch_ItemLogic::onButton_jiasuClick() {
    if (row_.queue) l_command->createModule(modules::Accelerate, {.queue = row_.queue});
}

void ShipMarch_ItemLogic::onButton_zhaohuiClick() {
    if (!row_.queue) return;
    const Long queueId = row_.queue->id;
    // A fleet that is still departing is recalled without a question; in any other status the
    // player must confirm first.
    if (row_.queue->param.armyStatus == ArmyStatus::DEPARTURE)
        return recallMarch(row_.recalled, queueId, RecallOption::Recall);
    confirm(this, l_lang->getClientText("CANCEL_QUEUE_ALERT_ZHAOHUI"),
            [queueId, asker = row_.recalled] { recallMarch(asker, queueId, RecallOption::Recall); });
}

}  // namespace qf
