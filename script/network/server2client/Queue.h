/*
 * Declares the messages for a player's timed jobs and for the jobs that alliance members can help
 * with. A whole list and a single update use the same WireQueue entry, and the `id` ties an update
 * to its place in the list.
 */
#pragma once

#include "script/network/MessageType.h"

// Timed jobs, and alliance help with them.
namespace qf {

/// `param` is a JSON object with the details of the job, `isFinished` among them.
struct WireQueue {
    Long id{};
    int queueType{};
    Long nextTime{};
    std::string param;
    WIRE_FIELDS(id, queueType, nextTime, param)
};

struct ReQueueListMessage {
    std::vector<WireQueue> itemList;
    WIRE_FIELDS(itemList)
};
inline constexpr Reply<ReQueueListMessage> GC_RE_QUEUE_LIST{11602_bus};

using UpdateQueueMessage = WireQueue;
// The message is an alias of WireQueue and not a type of its own, so overloads cannot tell the two
// apart.
inline constexpr Reply<UpdateQueueMessage> GC_UPDATE_QUEUE{11604_bus};

// Repeats the fields of WireQueue instead of deriving from it, so a change there does not reach
// this struct.
struct WireHelpQueue {
    Long id{};
    Long roleId{};
    std::string roleName;
    std::string roleImg;
    int queueType{};
    Long nextTime{};
    std::string param;
    WIRE_FIELDS(id, roleId, roleName, roleImg, queueType, nextTime, param)
};

struct ReHelpQueueListMessage {
    std::vector<WireHelpQueue> queueList;
    WIRE_FIELDS(queueList)
};
inline constexpr Reply<ReHelpQueueListMessage> GC_RE_HELP_QUEUE_LIST{11608_bus};

struct ListCountToClientMessage {
    int listCountToClient{};
    WIRE_FIELDS(listCountToClient)
};
inline constexpr Reply<ListCountToClientMessage> GC_LIST_COUNT_TO_CLIENT{11612_bus};

// Has no `nextTime` or `roleImg`, so it cannot stand in for a complete WireHelpQueue entry.
struct ReHelpQueueMessage {
    Long id{};
    Long roleId{};
    int queueType{};
    std::string param;
    std::string roleName;
    WIRE_FIELDS(id, roleId, queueType, param, roleName)
};
inline constexpr Reply<ReHelpQueueMessage> GC_RE_HELP_QUEUE{11614_bus};

struct HelperChangeMessage {
    Long contribution{};
    Long medal{};
    WIRE_FIELDS(contribution, medal)
};
inline constexpr Reply<HelperChangeMessage> GC_HELPER_CHANGE{11615_bus};

}  // namespace qf
