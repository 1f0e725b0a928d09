#pragma once

#include "script/network/MessageType.h"

// Timed jobs, and alliance help with them.
namespace qf {

/// Answered by GC_RE_QUEUE_LIST.
inline constexpr Request<> CG_GET_QUEUE_LIST{11601};

struct FinishQueueMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<FinishQueueMessage> CG_FINISH_QUEUE{11603};

struct RequestHelpQueueMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<RequestHelpQueueMessage> CG_REQUEST_HELP_QUEUE{11605};

/// Answered by the generic result.
struct HelpQueueMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<HelpQueueMessage> CG_HELP_QUEUE{11606};

/// Answered by GC_RE_HELP_QUEUE_LIST.
inline constexpr Request<> CG_GET_HELP_QUEUE{11607};

/// Answered by the generic result.
struct CancelQueueMessage {
    Long queueId{};
    int optType{};
    std::string param;
    WIRE_FIELDS(queueId, optType, param)
};
inline constexpr Request<CancelQueueMessage> CG_CANCEL_QUEUE{11609};

struct CreateQueueMessage {
    Long roleId{};
    int queueType{};
    Long nextTime{};
    std::string param;
    int needTick{};
    WIRE_FIELDS(roleId, queueType, nextTime, param, needTick)
};
inline constexpr Request<CreateQueueMessage> CG_CREATE_QUEUE{11610};

/// Answered by GC_LIST_COUNT_TO_CLIENT.
inline constexpr Request<> CG_QUEUELISTCOUNT_TO_CLIENT{11611};

struct FinishQueueInnerMessage {
    Long queueId{};
    WIRE_FIELDS(queueId)
};
inline constexpr Request<FinishQueueInnerMessage> CG_FINISH_QUEUE_INNER{11613};

}  // namespace qf
