#include "script/quillfen/queue/model/Overgo.h"

#include "platform/scene/Node.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr double kOpensAfterSeconds = 5 * 60;
constexpr double kClosesAfterSeconds = 10 * 60;
constexpr double kExpiryCheckInterval = 1;

double secondsUnderWay(const QueueRecord& job) {
    return -l_profile->role->secondsUntil(job.param.starttime.value_or(0));
}

void answer(const QueueRecord& job, bool accepted) {
    l_profile->queue->closeOverGo(job);
    if (!accepted) return;
    l_audioUtils->playEffect(sounds::kButton);
    l_msgSender->sendMessage(CG_GALAXYOVERGO, {.queueId = job.id});
}

/// The timer is the dialog's own, so it can never close another dialog that has taken this one's place.
void withdrawWhenExpired(BaseControl& dialog, const QueueRecord& job) {
    dialog.node().every(kExpiryCheckInterval, [job] {
        if (secondsUnderWay(job) < kClosesAfterSeconds) return;
        l_profile->queue->closeOverGo(job);
        l_command->destoryModule(modules::AlertPanel);
    });
}

/// The prompt outlives the row that asked, so it keeps a copy of the job, by which the store finds its own.
void prompt(const QueueRecord& job) {
    l_profile->queue->markOverGoOffered(job);
    l_command->createModule(
        modules::AlertPanel,
        {.msg = l_lang->getClientText("GALAXYOVERGO_ALERT"),
         .callback = {l_profile->queue, [job](bool accepted) { answer(job, accepted); }}});
    if (BaseControl* dialog = l_command->getModuleByName(modules::AlertPanel))
        withdrawWhenExpired(*dialog, job);
}

}  // namespace

void checkOvergo(const QueueRecord& job) {
    if (job.param.overGo != 0) return;
    const double elapsed = secondsUnderWay(job);
    if (elapsed >= kClosesAfterSeconds) {
        l_profile->queue->closeOverGo(job);
    } else if (elapsed > kOpensAfterSeconds && !job.param.isShowAlert) {
        prompt(job);
    }
}

}  // namespace qf
