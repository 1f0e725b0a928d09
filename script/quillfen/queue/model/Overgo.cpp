#include "script/quillfen/queue/model/Overgo.h"

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr double kOpensAfterSeconds = 5 * 60;
constexpr double kClosesAfterSeconds = 10 * 60;

double secondsUnderWay(const QueueRecord& job) {
    return -l_profile->role->secondsUntil(job.param.starttime.value_or(0));
}

void answer(const QueueRecord& job, bool accepted) {
    l_profile->queue->closeOverGo(job);
    if (!accepted) return;
    l_audioUtils->playEffect(sounds::kButton);
    l_msgSender->sendMessage(CG_GALAXYOVERGO, {.queueId = job.id});
}

/// The offer lapses ten minutes into the march, whether its prompt is up or still waits its turn.
bool stillOffered(const QueueRecord& job) {
    if (secondsUnderWay(job) < kClosesAfterSeconds) return true;
    l_profile->queue->closeOverGo(job);
    return false;
}

/// The prompt outlives the row that asked, so it keeps a copy of the job, by which the store finds its own.
void prompt(const QueueRecord& job) {
    l_profile->queue->markOverGoOffered(job);
    l_command->createModule(modules::AlertPanel,
                            {.msg = l_lang->getClientText("GALAXYOVERGO_ALERT"),
                             .callback = {l_profile->queue, [job](bool accepted) { answer(job, accepted); }},
                             .stillWanted = {l_profile->queue, [job] { return stillOffered(job); }}});
}

}  // namespace

void checkOvergo(const QueueRecord& job) {
    if (job.param.overGo != 0) return;
    const double elapsed = secondsUnderWay(job);
    if (elapsed >= kClosesAfterSeconds) {
        l_profile->queue->closeOverGo(job);
    } else if (elapsed > kOpensAfterSeconds && !job.param.isShowAlert && !l_guideModel->isStepRunning()) {
        // A tutorial step keeps what it points at in reach: the offer waits for the step's end.
        prompt(job);
    }
}

}  // namespace qf
