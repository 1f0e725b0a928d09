/*
 * Shows the fuel stock and whether the plant is idle or running, and reacts to the server's answer
 * to an order. While a job runs, a countdown leads to a short wait and another look at the queue,
 * and this goes round until the queue is free. The job is looked up in the store each time and not
 * kept here.
 */
#include "script/quillfen/fuel/logic/Fuel_InfoLogic.h"

#include "script/component/Countdown.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/fuel/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr QueueType kQueue = QueueType::Fuel_production;
/// How often a job that is due is looked at, until the server has finished it.
constexpr double kRecheckSeconds = 0.5;

/// Looks the job up each time, since a reconnect replaces the store's records. Below 0 when none runs.
double secondsLeft() {
    const auto job = l_profile->queue->findRunningJob(kQueue);
    return job ? l_profile->role->secondsUntil(job->nextTime) : -1;
}

void fuelResultClick(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_PRODUCEFUEL_", answer.result);
    // A refused order shows its message and leaves the panels open for another try.
    if (!answer.succeeded()) return;
    l_command->destoryModule(modules::BuildingPanel);
    l_framework->closeAllPanel();
}

}  // namespace

void Fuel_InfoLogic::addSlot() {
    // The production screen sends it.
    hear(CG_PRODUCEFUEL, fuelResultClick);
}

void Fuel_InfoLogic::updateView(const BuildingData& /*plant*/) {
    view->Text_fuel->setText(
        StringUtil::shortNumber(static_cast<double>(l_profile->city->getCityData().fuel)));
    updateQueueInfo();
}

void Fuel_InfoLogic::onButton_RightClick() {
    openChild(modules::Fuel_Production);
}

void Fuel_InfoLogic::onButton_jsClick() {
    // The job may have gone since the button was drawn; the -1 then stops the tap before a null
    // job is passed on.
    if (secondsLeft() < 0) return;
    l_command->createModule(modules::Accelerate, {.queue = l_profile->queue->findRunningJob(kQueue)});
}

void Fuel_InfoLogic::updateQueueInfo() {
    const bool free = l_profile->queue->getQueueIsFree(kQueue);
    view->show(free ? Fuel_InfoControl::Plant::Idle : Fuel_InfoControl::Plant::Running);
    // The countdown gets the function, not a number, so it can read the time left anew.
    if (!free) countDown(*view->Text_time, secondsLeft, {this, &Fuel_InfoLogic::onCountdownEnd});
}

void Fuel_InfoLogic::onCountdownEnd() {
    view->Text_time->setText(StringUtil::formatDuration(0));
    // If the job is still there after the wait, the countdown starts again and may end at once,
    // which repeats the check every half second.
    after(kRecheckSeconds, [this] { updateQueueInfo(); });
}

}  // namespace qf
