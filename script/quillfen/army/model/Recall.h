#pragma once

#include "platform/core/Owner.h"
#include "script/network/Long.h"
#include "script/network/server2client/Common.h"

namespace qf {

/// How a fleet on a march is brought back: along its way, or at once for diamonds (a fleet that flies out or
/// reinforces), which also ends a stay at a star.
enum class RecallOption { Recall = 1, Now = 2 };

/// The screen that asked for a recall, which alone is told how it went. An empty one wants no word: the
/// fleet and queue updates that follow show what changed.
using RecallAsker = Callback<void(const CommonResultMsgMessage&)>;

/// Asks the server to end the march of `queueId`. What changes comes back as fleet and queue updates; the
/// result reaches `asker` alone.
void recallMarch(const RecallAsker& asker, Long queueId, RecallOption option);

}  // namespace qf
