#pragma once

#include "script/network/Long.h"

namespace qf {

/// How a fleet on a march is brought back: along its way, or at once for diamonds (a fleet that flies out or
/// reinforces), which also ends a stay at a star.
enum class RecallOption { Recall = 1, Now = 2 };

/// Asks the server to end the march of `queueId`. What changes comes back as fleet and queue updates.
void recallMarch(Long queueId, RecallOption option);

}  // namespace qf
