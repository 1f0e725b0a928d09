/*
 * Chooses what a job's button does and carries it out. usualAction never answers FinishFree, so a
 * view that offers a free finish must pass that action to perform itself.
 */
#include "script/quillfen/queue/model/JobAction.h"

#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Queue.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/queue/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/QueueRecord.h"

namespace qf {
namespace {

// An absent usehelp counts as 0 and leaves the request open. An empty leagueName rules it out.
bool canAskHelp(const QueueRecord& job) {
    return isDevelopment(job.queueType) && job.param.usehelp.value_or(0) == 0 &&
           !l_profile->union_->getUnionInfo().leagueName.empty();
}

bool isStationed(const QueueParam& march) {
    return march.armyStatus == ArmyStatus::REINFORCE || march.armyStatus == ArmyStatus::COLLECTION;
}

}  // namespace

JobAction usualAction(const QueueRecord& job) {
    switch (job.queueType) {
        case QueueType::Recall:
        case QueueType::Investigation: return JobAction::None;
        // A fleet in REINFORCE or COLLECTION is called back; in any other status it is hurried.
        case QueueType::March: return isStationed(job.param) ? JobAction::Recall : JobAction::SpeedUp;
        // Ship, fuel and repair jobs land here too and get SpeedUp, since canAskHelp refuses all
        // but building and research.
        default: return canAskHelp(job) ? JobAction::AskHelp : JobAction::SpeedUp;
    }
}

// The job must not be null for AskHelp, FinishFree or Recall, which read its id.
void perform(JobAction action, const Shared<QueueRecord>& job) {
    switch (action) {
        case JobAction::None: return;
        case JobAction::AskHelp: return l_msgSender->sendMessage(CG_REQUEST_HELP_QUEUE, {.queueId = job->id});
        case JobAction::SpeedUp: return l_command->createModule(modules::Accelerate, {.queue = job});
        case JobAction::FinishFree: return l_msgSender->sendMessage(CG_FINISH_QUEUE, {.queueId = job->id});
        case JobAction::Recall:
            // The strip asks to be told nothing: the fleet's row changes with the updates that follow.
            return recallMarch({}, job->id, RecallOption::Recall);
    }
}

}  // namespace qf
