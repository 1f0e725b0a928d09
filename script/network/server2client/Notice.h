/*
 * Declares two messages that show the player a text: an announcement with its play count, interval
 * and order, and the reason given with a kick.
 */
#pragma once

#include "script/network/MessageType.h"

// Announcements of the server.
namespace qf {

struct SendNoticeByTypeMessage {
    int playCount{};
    int intervalTime{};
    int noticeOrder{};
    std::string disContent;
    WIRE_FIELDS(playCount, intervalTime, noticeOrder, disContent)
};
inline constexpr Reply<SendNoticeByTypeMessage> GC_SENDNOTICE{12800_bus};

struct SendKicksPersonMessage {
    std::string reason;
    WIRE_FIELDS(reason)
};
inline constexpr Reply<SendKicksPersonMessage> GC_KICKSPERSON{12801_bus};

}  // namespace qf
