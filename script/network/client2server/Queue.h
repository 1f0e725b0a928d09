/*
 * Addresses a running job by its Long queueId to finish it, cancel it, ask for help or give help.
 * Listing sends nothing. Helping and cancelling get the generic result, while finishing, asking
 * for help and creating name no reply.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Queue.h"

// Timed jobs, and alliance help with them.
namespace qf {

inline constexpr Request<NoData, GC_RE_QUEUE_LIST> CG_GET_QUEUE_LIST{11601_bus};

struct FinishQueueMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<FinishQueueMessage> CG_FINISH_QUEUE{11603_bus};

struct RequestHelpQueueMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<RequestHelpQueueMessage> CG_REQUEST_HELP_QUEUE{11605_bus};

struct HelpQueueMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<HelpQueueMessage, GC_COMMON_RESULT_MSG> CG_HELP_QUEUE{11606_bus};

inline constexpr Request<NoData, GC_RE_HELP_QUEUE_LIST> CG_GET_HELP_QUEUE{11607_bus};

struct CancelQueueMessage {
    Long queueId{};
    int optType{};
    std::string param;
    WIRE_FIELDS(queueId, optType, param)
};
inline constexpr Request<CancelQueueMessage, GC_COMMON_RESULT_MSG> CG_CANCEL_QUEUE{11609_bus};

// Has no queueId, so the creator doesn't choose the id of the new job. Unlike the other messages
// here, it names the role it is for.
struct CreateQueueMessage {
    Long roleId{};
    int queueType{};
    Long nextTime{};
    std::string param;
    int needTick{};
    WIRE_FIELDS(roleId, queueType, nextTime, param, needTick)
};
inline constexpr Request<CreateQueueMessage> CG_CREATE_QUEUE{11610_bus};

inline constexpr Request<NoData, GC_LIST_COUNT_TO_CLIENT> CG_QUEUELISTCOUNT_TO_CLIENT{11611_bus};

// Same field as FinishQueueMessage, but a separate type bound to 11613 instead of 11603.
struct FinishQueueInnerMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<FinishQueueInnerMessage> CG_FINISH_QUEUE_INNER{11613_bus};

}  // namespace qf
