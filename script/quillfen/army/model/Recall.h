#pragma once

#include "platform/core/Owner.h"
#include "script/network/Long.h"
#include "script/network/server2client/Common.h"
#include "script/rules/world/Sending.h"

namespace qf {

/// The screen that asked for a recall, which alone is told how it went. An empty one wants no word: the
/// fleet and queue updates that follow show what changed.
using RecallAsker = Callback<void(const CommonResultMsgMessage&)>;

/// Asks the server to end the march of `queueId`. What changes comes back as fleet and queue updates; the
/// result reaches `asker` alone.
void recallMarch(const RecallAsker& asker, Long queueId, RecallOption option);

}  // namespace qf
