/*
 * Drives the card that offers a building's next step or counts down the job at work on it.
 * Everything comes together in draw, which sets the price, picks the group of buttons from state
 * and level, and starts the countdown if a job is running. It is reached from updateView, from the
 * store's signals by way of follow, and from endCountdown when the time is up. All of them share
 * the copy in building_.
 */
#include "script/quillfen/building/logic/BuildingItemLogic.h"

#include <algorithm>
#include <utility>

#include "script/base/language/Lang.h"
#include "script/component/Countdown.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/logic/BuildingCard.h"
#include "script/quillfen/queue/Modules.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_City.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

using Shown = BuildingItemControl::Action;

template <typename Title>
Title titleFor(const std::string& reason) {
    return reason.empty() ? Title::Plain : Title::Reasoned;
}

std::string timeLeftLine(double seconds) {
    return l_lang->getClientText("CG_LEVEL_UP_BUILDING_RESULT_0", StringUtil::formatDuration(seconds));
}

// Looked up by slot and not by kind, so two buildings of the same kind each find their own job.
Shared<QueueRecord> jobOn(const BuildingData& building) {
    return l_profile->queue->findRunningJob(QueueType::Build, building.indexId);
}

}  // namespace

void BuildingItemLogic::addSlot() {
    // The demolition dialog that the card opens sends it, and closes.
    hear(CG_DESTRUCTBUILDING, &BuildingItemLogic::onDemolished, &BuildOrder::showRefusal);
    redrawOn(&BuildingItemLogic::follow, g_siganl_Update_Build_State, g_signal_City_Resource,
             g_signal_UPDATE_QUEUE);
}

void BuildingItemLogic::updateView(const BuildingData& building) {
    building_ = building;
    draw();
}

void BuildingItemLogic::onInfobtn_3Click() const {
    l_command->createModule(modules::BuildInfoPanel, building_);
}

void BuildingItemLogic::onBuildbtn_3Click() const {
    l_command->createModule(modules::Remove, building_);
}

void BuildingItemLogic::onInfobtn_5Click() const {
    // Asks the store again instead of passing job_, so that the dialog gets the record held at the
    // time of the click.
    l_command->createModule(modules::Accelerate, {.queue = jobOn(building_)});
}

void BuildingItemLogic::draw() {
    // Comes before job_ is touched: a running countdown keeps calling secondsLeft, which reads
    // job_, and job_ may become null below.
    stopCountDown(*view->countdown);
    job_ = building_.state == BuildingState::Idle ? nullptr : jobOn(building_);
    // A step whose time is up waits for the server's word of the new level, with nothing to count or offer.
    if (job_ && building_.state == BuildingState::Rising && secondsLeft() < 0) job_ = nullptr;

    price_ = goldToSkip(stepSeconds(building_), kCardGoldPerSecond);
    fillBuildingCard(*view, building_, price_);
    view->buildtime->setVisible(building_.state == BuildingState::Idle &&
                                building_.Building_Lv < building_.Level_limit);

    // Buttons for a next step are offered only at rest; in any other state the card shows the
    // countdown or no group at all.
    if (building_.state == BuildingState::Idle) return showActions();
    view->show(job_ ? Shown::Busy : Shown::None);
    if (job_) startCountdown();
}

void BuildingItemLogic::showActions() const {
    // The same card sits in two panels, and the name of the module around it tells which one this
    // is.
    const bool inDetails = moduleName() == modules::BuildInfoPanel.name;
    const BuildObstacle obstacle = obstacleTo(building_);

    if (building_.level == 0) {
        // In the details panel an obstacle does not take the build group away. Elsewhere an
        // obstacle swaps it for the blocked group.
        view->show(inDetails || obstacle == BuildObstacle::None ? Shown::Build : Shown::Blocked);
        const std::string reason = obstacleText(obstacle);
        view->reason_4->setText(reason);
        view->show(titleFor<BuildingItemControl::BlockedTitle>(reason));
    } else if (atLevelLimit(building_)) {
        view->show(Shown::Top);
    } else if (inDetails) {
        view->show(Shown::Upgrade);
    } else {
        showDetailsGroup(obstacleText(obstacle));
    }
}

void BuildingItemLogic::showDetailsGroup(const std::string& reason) const {
    view->show(Shown::Details);
    view->reason_3->setText(reason);
    view->show(titleFor<BuildingItemControl::DetailsTitle>(reason));
    view->buildbtn_3->setVisible(building_.Building_Remove);
}

void BuildingItemLogic::startCountdown() {
    view->statetext->setText(l_lang->getClientText(
        building_.state == BuildingState::Falling ? "COMMON_STRING_CCZ" : "COMMON_STRING_SJZ"));
    // It ends a frame later: with an overdue job the host may still be opening, and could not be closed yet.
    const auto onEnd = [this] { after(0, [this] { endCountdown(); }); };
    countDown(
        *view->countdown, [this] { return secondsLeft(); }, {this, onEnd}, timeLeftLine);
}

void BuildingItemLogic::endCountdown() {
    // After a demolition there is no building left to show. A finished rise is drawn again
    // instead, and draw then drops the overdue job until the new level arrives.
    if (building_.state == BuildingState::Falling || building_.state == BuildingState::Removed)
        return closeAll();
    draw();
}

// Needs a job, so draw calls it only once job_ is set. If the store has no running job any more,
// the last record still gives the end time, and an overdue one yields a negative number.
double BuildingItemLogic::secondsLeft() {
    // After a reconnect the store holds new records, and ours hears of no more changes.
    if (auto current = jobOn(building_)) job_ = std::move(current);
    return l_profile->role->secondsUntil(job_->nextTime);
}

void BuildingItemLogic::follow() {
    // The store returns all buildings of the kind; the slot's id picks ours among them.
    const auto records = l_profile->building->getBuildingByID(building_.buildingId);
    const auto held = std::ranges::find(records, building_.indexId, &BuildingRecord::indexId);
    if (held != records.end()) {
        // The server can end a demolition before the countdown does.
        if (building_.state == BuildingState::Falling && (*held)->removed()) return closeAll();
        show(**held);
    }
    draw();
}

void BuildingItemLogic::show(const BuildingRecord& record) {
    // Set on its own first, so that the state is current even when the sheets yield no data for
    // the record.
    building_.state = record.state;
    if (auto fresh = buildingDataOf(record)) building_ = std::move(*fresh);
}

}  // namespace qf
