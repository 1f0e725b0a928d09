/*
 * Shows the actions for one fleet and turns taps into recalls, disbanding, editing or speeding up.
 * updateView picks the buttons, captions and time line from the fleet's state, and the two button
 * handlers switch on that same state, so captions and actions must change together. Fleet signals
 * repaint the menu through updateView; queue signals only restart the countdown of a returning
 * fleet. March actions look the march up by the fleet's id when they are needed, and do nothing if
 * there is none.
 */
#include "script/quillfen/army/logic/Army_itemMenuLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/army/model/EditFleet.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/rules/world/Sending.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/QueueRecord.h"
#include "script/stores/signal/Signal_Army.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr double kMillisecond = 1000;
/// The countdown stops with this much left, and keeps its last text.
constexpr double kLastSecond = 1000;

std::string buttonText(int which) {
    return l_lang->getClientText("FLAGSHIP_BOTTON_NANE_" + std::to_string(which));
}

/// Told to the player who asked, and to no one else: a result that comes unasked changes the list alone.
void toastDisbanded(const DisbandArmyResultMessage& answer) {
    if (answer.id == 0) {
        l_QvTipsLabel->alert(l_lang->getClientText("GC_DISBAND_ARMY_RESULT_0"), SHOWTYPE::DOWN);
    } else {
        l_QvTipsLabel->alert(l_lang->getClientText("GC_DISBAND_ARMY_RESULT_1"), SHOWTYPE::UP);
    }
}

}  // namespace

void Army_itemMenuLogic::setView() {
    // The label and the confirmation text use the same constant, so the two prices agree.
    view->label_money->setText(std::to_string(kRecallNowPrice));
}

void Army_itemMenuLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_ARMY_UPDATE, &Army_itemMenuLogic::updateArmyBack);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &Army_itemMenuLogic::updateQueueBack);
}

void Army_itemMenuLogic::removeSlot() {
    // The countdown's callback writes to this menu's labels, so it must not run on after the
    // menu's slots are removed.
    countdown_.cancel();
}

std::optional<ArmyStateType> Army_itemMenuLogic::state() const {
    // An empty result covers both a missing fleet and a fleet without a state; the button handlers
    // return on either.
    return row_.army ? row_.army->flag : std::nullopt;
}

Shared<QueueRecord> Army_itemMenuLogic::marchQueue() const {
    if (!row_.army) return nullptr;
    return l_profile->queue->getQueueByTypeArmyId(QueueType::March, row_.army->id);
}

Owner* Army_itemMenuLogic::dialogOwner() {
    // A menu that a list holds carries the list's name.
    if (BaseControl* host = l_command->getModuleByName(moduleName())) return &host->baseLogic();
    return this;
}

void Army_itemMenuLogic::updateView(const FleetRow& row) {
    // A row without a fleet is ignored whole, so the previous row and its countdown stay.
    if (!row.army) return;
    row_ = row;
    // The old countdown goes first, as the new state may have none and its next tick would write
    // over the cleared time.
    countdown_.cancel();
    using enum ArmyStateType;
    const auto flag = state();
    const bool back = flag == Back;
    const bool gathering = flag == Acquisition;
    const bool priced = flag == Fighting || flag == Reinforce;
    // Free shows caption 2 on the left and 3 on the right; Battle shows 1 and 3. Fighting and
    // Reinforce put the price in place of the left caption, with 1 on the right. Back and
    // Acquisition hide the left button and show 4 on the right.
    view->Button_left->setVisible(!back && !gathering);
    view->Node_price->setVisible(priced);
    view->label_left->setVisible(flag == Free || flag == Battle);
    view->label_left->setText(buttonText(flag == Free ? 2 : 1));
    view->label_right->setText(buttonText(flag == Free || flag == Battle ? 3 : back || gathering ? 4 : 1));
    view->label_time->setVisible(back || gathering);
    // Emptied first, so that a fleet without a march, or with a second or less to go, does not
    // show an earlier fleet's time.
    view->label_timeValue->setText({});
    view->label_timeCaption->setText(l_lang->getClientText(back ? "ARMY_TIME_BACK" : "ARMY_TIME_GATHER"));
    if (back) {
        // The queue handler is called directly, since no queue signal need come after the menu
        // opens.
        if (const auto march = marchQueue()) updateQueueBack(march);
    } else if (gathering) {
        // No countdown for a stay: the time left when the menu opened.
        if (const auto march = marchQueue()) {
            setCountdownText(kMillisPerSecond * l_profile->role->secondsUntil(march->nextTime));
        }
    }
}

void Army_itemMenuLogic::updateArmyBack(const Shared<ArmyRecord>& army) {
    // The signal carries whichever fleet changed, so others are filtered out by id. The copied row
    // keeps its kind.
    if (army && row_.army && army->id == row_.army->id) {
        FleetRow fresh = row_;
        fresh.army = army;
        updateView(fresh);
    }
}

void Army_itemMenuLogic::updateQueueBack(const Shared<QueueRecord>& queue) {
    // Acquisition is turned away here too, which keeps its time still when its queue is updated.
    if (!queue || !row_.army || state() != ArmyStateType::Back) return;
    if (queue->queueType != QueueType::March || queue->param.armyId != row_.army->id) return;
    // As a fraction, which no end that a server names can overflow.
    const double remaining = kMillisPerSecond * l_profile->role->secondsUntil(queue->nextTime);
    // With 45 seconds left, 45000 is above 1000 and the countdown starts. At 1000 or less nothing
    // is started and the text is left alone.
    if (remaining > kLastSecond) scheduleTime(remaining);
}

void Army_itemMenuLogic::scheduleTime(double milliseconds) {
    // Each queue update comes through here again, and without this cancel two timers would both
    // subtract from pTime_.
    countdown_.cancel();
    pTime_ = milliseconds;
    setCountdownText(pTime_);
    countdown_ = every(1, [this](double elapsed) {
        // The measured time is subtracted rather than a fixed second, so a late tick does not make
        // the countdown lag. From 3500, one-second ticks show 2500 and 1500; the next leaves 500,
        // which stops the timer with 1500 still on the label.
        pTime_ -= elapsed * kMillisecond;
        if (pTime_ > kLastSecond) {
            setCountdownText(pTime_);
        } else {
            countdown_.cancel();
        }
    });
}

void Army_itemMenuLogic::setCountdownText(double milliseconds) {
    view->label_timeValue->setText(StringUtil::formatShortDuration(milliseconds / kMillisecond));
}

// The menu's recalls ask to be told nothing: the row shows the fleet's new state as the updates come.
void Army_itemMenuLogic::onButton_leftClick() {
    const auto flag = state();
    if (!flag) return;
    // Id and kind are copied for the dialogs' callbacks, which may run after this menu has been
    // rebuilt or given another row.
    const Long armyId = row_.army->id;
    const KJ_TYPE kind = row_.kind;
    using enum ArmyStateType;
    switch (*flag) {
        case Fighting:
            confirm(dialogOwner(), l_lang->getClientText("CALL_BACK_ARMY_NOW", kRecallNowPrice), [armyId] {
                // The march is looked up again on the yes, since it may have ended while the
                // dialog was open.
                const auto march = l_profile->queue->getQueueByTypeArmyId(QueueType::March, armyId);
                if (march) recallMarch({}, march->id, RecallOption::Now);
            });
            return;
        case Free: {
            Owner* asker = dialogOwner();
            confirm(asker, l_lang->getClientText("DISMISS_ARMY_ALERT"), [asker, armyId, kind] {
                // An alliance fleet's request is sent without a reply handler; the player's own is
                // asked with toastDisbanded, on behalf of the dialog's owner.
                if (kind == KJ_TYPE::Alliance) {
                    l_msgSender->sendMessage(CG_DISBAND_LEAGUEARMY, {.id = armyId});
                } else {
                    l_msgSender->ask(asker, CG_DISBAND_ARMY, {.id = armyId}, toastDisbanded);
                }
            });
            return;
        }
        case Battle:
            if (const auto march = marchQueue()) recallMarch({}, march->id, RecallOption::Recall);
            return;
        case Stationed:
        case Reinforce:
            if (const auto march = marchQueue()) recallMarch({}, march->id, RecallOption::Now);
            return;
        // updateView hides the left button in these two states, so there is nothing to do.
        case Back:
        case Acquisition: return;
    }
}

void Army_itemMenuLogic::onButton_rightClick() {
    const auto flag = state();
    if (!flag) return;
    const auto march = marchQueue();
    using enum ArmyStateType;
    switch (*flag) {
        case Fighting:
            if (!march) return;
            // A fleet still on its way out can be sped up; with any other march status the same
            // button calls it back.
            if (march->param.armyStatus == ArmyStatus::DEPARTURE) {
                l_command->createModule(modules::Accelerate, {.queue = march, .marchSpeedUp = true});
            } else {
                recallMarch({}, march->id, RecallOption::Recall);
            }
            return;
        case Free:
        case Battle: return editFleet(row_.army, row_.kind);
        case Back:
        case Acquisition:
            if (march) l_command->createModule(modules::Accelerate, {.queue = march});
            return;
        case Stationed:
        case Reinforce:
            if (march) recallMarch({}, march->id, RecallOption::Recall);
            return;
    }
}

void Army_itemMenuLogic::onButton_uplevelClick() {
    if (!row_.army) return;
    // The panel opens only for a hero in the player's own flagship store; for others the tap does
    // nothing.
    if (l_profile->flagShip->getHeroDateWithId(row_.army->heroId)) {
        l_command->createModule(modules::FlagshipUpPanel, {.heroId = row_.army->heroId});
    }
}

}  // namespace qf
