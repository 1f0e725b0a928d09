#pragma once

#include "script/base/enum/Enum_Queue.h"
#include "script/network/Long.h"

namespace qf {

/// The kinds of job that a VIP may finish for nothing: building, research and defense platforms.
[[nodiscard]] constexpr bool finishesFree(QueueType type) {
    return type == QueueType::Build || type == QueueType::Science || type == QueueType::Defense_platform;
}

/// Whether a job of `type` with `millisLeft` to run may be finished for nothing at `now` (server time, ms):
/// while the VIP lasts, once no more is left than the VIP's free-finish time. The queue screens offer the
/// finish by it, and the server finishes the job by it.
[[nodiscard]] constexpr bool finishesFreeNow(QueueType type, Long millisLeft, Long now, Long vipEndTime,
                                             Long freeMillis) {
    return finishesFree(type) && now < vipEndTime && millisLeft <= freeMillis;
}

}  // namespace qf
