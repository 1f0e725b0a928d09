#include "script/quillfen/army/model/Recall.h"

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Queue.h"

namespace qf {

void recallMarch(const RecallAsker& asker, Long queueId, RecallOption option) {
    // The server reads `param` as JSON, so an empty object rather than nothing.
    l_msgSender->askOnBehalf(asker, CG_CANCEL_QUEUE,
                             {.queueId = queueId, .optType = toInt(option), .param = "{}"});
}

}  // namespace qf
