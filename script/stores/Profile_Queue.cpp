/*
 * Keeps the server's timed jobs in one table for each type and asks for each to be finished when
 * its time is up. Whole lists and single updates both go through store(), which finds a slot,
 * rewrites the record and has watchForEnd() renew its finish check. The signals go out after that,
 * so listeners find the tables up to date. Running jobs are then reported to the tutorial one by
 * one, after a delay. The allies' help requests live in a table of their own, without timers.
 */
#include "script/stores/Profile_Queue.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include <fmt/format.h>

#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Queue.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr double kFinishCheckSeconds = 1.2;
constexpr double kListReportDelay = 1;
constexpr double kNextReportDelay = 0.2;
constexpr double kUpdateReportDelay = 0.3;

/// What the tutorial hears for a ship whose template is not held.
constexpr Long kUnknownTemplate = 1;

bool hasEnded(Long endTime) {
    return endTime <= l_profile->role->getCurTimestamp();
}

/// The design that a production job builds, or null.
Shared<TemplateRecord> designOf(const QueueParam& param) {
    if (!param.shipType) return nullptr;
    // Asked for at each lookup, as the templates may not be held yet. Until they are, callers fall
    // back on kUnknownTemplate or on the job's own name.
    l_profile->ship->askForTemplateList(ShipType{*param.shipType});
    return l_profile->ship->getTemplate(ShipType{*param.shipType}, param.soldierTemplateId.value_or(0));
}

void reportRunning(const QueueRecord& job) {
    switch (job.queueType) {
        case QueueType::Build:
            return l_guideModel->trigger(GuideCondition::BUILDING_ING, job.param.buildingId.value_or(0));
        case QueueType::Light_Ship:
        case QueueType::Heavy_ship: {
            const auto design = designOf(job.param);
            return l_guideModel->trigger(GuideCondition::BUILDING_SHIP,
                                         design ? design->templateId : kUnknownTemplate);
        }
        default: return l_guideModel->trigger(GuideCondition::QUEUE_ING, toInt(job.queueType));
    }
}

std::optional<ActionType> celebration(QueueType type, const QueueParam& param) {
    switch (type) {
        case QueueType::Science: return ActionType::Research;
        case QueueType::Build:
            // A build job that neither constructs nor upgrades ends without a celebration.
            if (param.constructs()) return ActionType::Construction;
            if (param.upgrades()) return ActionType::Upgrade;
            return std::nullopt;
        case QueueType::Light_Ship:
        case QueueType::Heavy_ship:
        case QueueType::Fuel_production: return ActionType::Production;
        default: return std::nullopt;
    }
}

void announceFinish(QueueType type, const QueueParam& param) {
    if (const auto kind = celebration(type, param)) l_profile->queue->celebrateFinish(*kind);
    if (type == QueueType::Science) l_msgSender->sendMessage(CG_GETTECHINFO);
}

/// What the busy-queue dialog calls the job.
std::string subjectOf(const QueueRecord& job) {
    if (job.queueType == QueueType::Build) {
        return Profile_Building::getBuildingName(job.param.buildingId.value_or(0));
    }
    const bool namesDesign = job.queueType == QueueType::Light_Ship ||
                             job.queueType == QueueType::Heavy_ship ||
                             job.queueType == QueueType::Defense_platform;
    const auto design = namesDesign ? designOf(job.param) : nullptr;
    // Null both for a kind that has no design and for a design that is not held.
    if (!design) return job.name;
    return design->templateName.empty() ? design->name : design->templateName;
}

}  // namespace

Profile_Queue::Profile_Queue() {
    listen(GC_RE_QUEUE_LIST, &Profile_Queue::setQueueList);
    listen(GC_UPDATE_QUEUE, &Profile_Queue::UpdateQueue);
    listen(GC_RE_HELP_QUEUE_LIST, &Profile_Queue::setHelpQueueList);
    listen(GC_LIST_COUNT_TO_CLIENT, &Profile_Queue::setHelpCount);
}

void Profile_Queue::setHelpCount(const ListCountToClientMessage& message) {
    helpCount_ = message.listCountToClient;
    l_bus->emit(g_signal_HELP_COUNT, int{helpCount_});
}

void Profile_Queue::clear() {
    dropQueues();
    helpQueues_.clear();
    helpCount_ = 0;
    loaded_ = false;
}

Records<QueueRecord> Profile_Queue::getQueueList() const {
    Records<QueueRecord> all;
    for (const auto& slots : std::views::values(queues_)) {
        std::ranges::move(slots.all(), std::back_inserter(all));
    }
    return all;
}

Records<QueueRecord> Profile_Queue::getQueueListWithType(QueueType type) const {
    return valueOrEmpty(queues_, type).all();
}

Shared<QueueRecord> Profile_Queue::getQueueDateWithId(QueueType type, Long id) const {
    return valueOrEmpty(queues_, type).find(id);
}

Shared<QueueRecord> Profile_Queue::findRunningJob(QueueType type, std::optional<int> indexId,
                                                  std::optional<int> buildingId) const {
    return valueOrEmpty(queues_, type).first([&](const QueueRecord& job) {
        if (!job.param.running()) return false;
        // A slot, when given, decides alone and the building is ignored. A job that lacks the
        // field asked for does not match, since an empty optional equals no value.
        return indexId ? job.param.indexId == indexId : !buildingId || job.param.buildingId == buildingId;
    });
}

Shared<QueueRecord> Profile_Queue::getQueueByTypeArmyId(QueueType type, Long armyId) const {
    return valueOrEmpty(queues_, type).first([armyId](const QueueRecord& job) {
        return job.param.running() && job.param.armyId == armyId;
    });
}

bool Profile_Queue::getQueueIsFree(QueueType type) const {
    const auto& slots = valueOrEmpty(queues_, type);
    return slots.empty() || slots.first([](const QueueRecord& job) { return !job.param.running(); });
}

bool Profile_Queue::checkIsFreeAndAlert(QueueType type) {
    if (getQueueIsFree(type)) return true;
    if (type == QueueType::Investigation) {
        warnScanBusy(l_lang->getClientText("DETECTSTAR_RESULT_6"));
        return false;
    }

    // A queue that is not free has at least one record, so back() has something to give. With
    // several jobs running it is the one with the highest id.
    const auto job = getQueueListWithType(type).back();
    offerSpeedUp(l_lang->getClientText("QUEUE_IS_BUSY_SPEED", subjectOf(*job)), job);
    return false;
}

std::size_t Profile_Queue::slotsOf(QueueType type) {
    // With 0 slots, makeRoom() finds neither a free slot nor a finished job to replace, and so
    // refuses every job of an unknown kind.
    if (!isQueueType(toInt(type))) return 0;
    // A sheet without the most gives the slots that a player starts with, and a kind has one at least.
    const auto& sheet = l_cfg2profile->queue_queue;
    return static_cast<std::size_t>(std::max({sheet.getNumberMax<int>(type), sheet.getNumber<int>(type), 1}));
}

void Profile_Queue::markOverGoOffered(const QueueRecord& record) {
    // Does nothing when the job is no longer held. store() builds the param anew from the server's
    // text, which is what wipes this mark and the one of closeOverGo().
    if (const auto held = queues_[record.queueType].edit(record.id)) held->param.isShowAlert = true;
}

void Profile_Queue::closeOverGo(const QueueRecord& record) {
    if (const auto held = queues_[record.queueType].edit(record.id)) held->param.overGo = 1;
}

void Profile_Queue::setQueueList(const ReQueueListMessage& message) {
    // The list replaces all that was held, finish checks included. The old records are gone before
    // the new ones are read, so a job that ended in the meantime is not celebrated here.
    dropQueues();
    loaded_ = true;
    std::deque<QueueRecord> running;
    for (const WireQueue& entry : message.itemList) {
        const auto record = store(entry, QueueParam::parse(entry.param));
        // The tutorial gets copies, because its reports come later, when the tables may have
        // changed. A job that store() refused is not reported.
        if (record && record->param.running()) running.push_back(*record);
    }
    l_bus->emit(g_signal_QUEUE_LIST);
    tellTutorial(std::move(running), kListReportDelay);
}

void Profile_Queue::UpdateQueue(const UpdateQueueMessage& message) {
    // A message that ends before its type reads as type 0.
    if (message.queueType == 0) return;
    const QueueType type{message.queueType};
    QueueParam param = QueueParam::parse(message.param);
    // Must come before store(), which overwrites the held record. Only the step from running to
    // finished is announced, so a repeated finished update, or one for a job that was not held,
    // stays silent.
    if (const auto held = getQueueDateWithId(type, message.id);
        held && held->param.running() && param.finished()) {
        announceFinish(type, param);
    }

    const auto record = store(message, std::move(param));
    if (!record) return;
    l_bus->emit(g_signal_UPDATE_QUEUE, record);
    if (record->param.running()) tellTutorial({*record}, kUpdateReportDelay);
    redrawRoutes();
}

void Profile_Queue::setHelpQueueList(const ReHelpQueueListMessage& message) {
    helpQueues_.clear();
    for (const WireHelpQueue& entry : message.queueList) {
        const QueueType type{entry.queueType};
        const QueueParam param = QueueParam::parse(entry.param);
        // Requests for other kinds, and for jobs that no longer run, are left out of the help
        // list.
        if ((type != QueueType::Build && type != QueueType::Science) || !param.running()) continue;
        helpQueues_.replace(entry.id, {.id = entry.id,
                                       .roleId = entry.roleId,
                                       .roleName = entry.roleName,
                                       .roleImg = entry.roleImg,
                                       .queueType = type,
                                       .nextTime = entry.nextTime,
                                       .param = param,
                                       .name = getHelpQueueName(type, param)});
    }
    l_bus->emit(g_signal_HELP_QUEUE_LIST);
}

bool Profile_Queue::makeRoom(QueueType type, bool running) {
    auto& slots = queues_[type];
    if (slots.size() < slotsOf(type)) return true;
    // With 2 slots holding one running and one finished job, a new running job takes the finished
    // one's place, while a new finished job is refused. With both running, either is refused.
    const auto finished = slots.first([](const QueueRecord& job) { return !job.param.running(); });
    if (!running || !finished) return false;
    finishTimers_.erase({type, finished->id});
    slots.erase(finished->id);
    return true;
}

Shared<QueueRecord> Profile_Queue::store(const WireQueue& entry, QueueParam param) {
    const QueueType type{entry.queueType};
    // An id already held keeps its slot, also when its job has just finished; only a new id has to
    // find room.
    if (!getQueueDateWithId(type, entry.id) && !makeRoom(type, param.running())) return nullptr;
    const auto record = queues_[type].obtain(entry.id);
    *record = {.id = entry.id,
               .queueType = type,
               .nextTime = entry.nextTime,
               .param = std::move(param),
               .icon = fmt::format("image/icon/queue/{}", l_cfg2profile->queue_queue.getIcon(type))};
    // The record was rebuilt just above, so a job that is not running is left without a name.
    if (record->param.running()) record->name = getQueueName(type, record->param);
    watchForEnd(*record);
    return record;
}

void Profile_Queue::dropQueues() {
    // Cancelled one by one, so that no check of a dropped job goes on to ask the server to finish
    // it.
    for (const Timer& timer : std::views::values(finishTimers_)) {
        timer.cancel();
    }
    finishTimers_.clear();
    queues_.clear();
}

void Profile_Queue::watchForEnd(const QueueRecord& record) {
    const std::pair key{record.queueType, record.id};
    // The old check carries the old end time, so a job whose end has moved, or which has finished,
    // must lose it.
    if (const auto held = finishTimers_.find(key); held != finishTimers_.end()) {
        held->second.cancel();
        finishTimers_.erase(held);
    }
    if (!record.param.running()) return;

    // Compares the end with the player's clock at every check: for an end at 10,000 ms and checks
    // at 9,400 and 10,600, the request goes out at the second.
    const auto finishIfDue = [this, key, id = record.id, endTime = record.nextTime] {
        if (!hasEnded(endTime)) return;
        // Stops the checks, so that the request is sent once. The record itself still counts as
        // running until the server's update changes it.
        finishTimers_[key].cancel();
        l_msgSender->sendMessage(CG_FINISH_QUEUE, {.queueId = id});
    };
    finishTimers_[key] = l_scheduler->every(kFinishCheckSeconds, {this, finishIfDue});
    // Run at once, so that a job already due does not wait for the first check. It must follow the
    // line above, since it cancels the timer through the map.
    finishIfDue();
}

// Reports the first job after the delay, then calls itself with the rest until none is left. Three
// jobs from a list are reported about 1, 1.2 and 1.4 seconds after it.
void Profile_Queue::tellTutorial(std::deque<QueueRecord> running, double delay) {
    // Looked at again before each further job, so closing the guide ends the chain after the
    // report already scheduled.
    if (running.empty() || !l_guideModel->guideOpen) return;
    // Mutable, because the callback takes the first job off its own captured list and moves the
    // rest on to the next round.
    auto reportFirst = [this, running = std::move(running)]() mutable {
        reportRunning(running.front());
        running.pop_front();
        tellTutorial(std::move(running), kNextReportDelay);
    };
    l_scheduler->after(delay, {this, std::move(reportFirst)});
}

}  // namespace qf
