#pragma once

#include "platform/core/Shared.h"
#include "script/base/enum/Enum_Queue.h"

namespace qf {

struct QueueRecord;

/// What the one button beside a running job does.
enum class JobAction { None, AskHelp, SpeedUp, FinishFree, Recall };

/// Building and research: the jobs that allies can help with and that a VIP can finish free.
[[nodiscard]] constexpr bool isDevelopment(QueueType type) {
    return type == QueueType::Build || type == QueueType::Science;
}

/// The job's action while no free finish is on offer.
[[nodiscard]] JobAction usualAction(const QueueRecord& job);

/// Whatever the server makes of it comes back as an update of the queue.
void perform(JobAction action, const Shared<QueueRecord>& job);

}  // namespace qf
