#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Chat.h"
#include "script/network/server2client/Common.h"

// World, alliance and private chat.
namespace qf {

/// Answered by the generic result and GC_UPDATECHAT.
struct SendChatMessage {
    int chatType{};
    Long tarRoleId{};
    std::string content;
    WIRE_FIELDS(chatType, tarRoleId, content)
};
inline constexpr Request<SendChatMessage, GC_COMMON_RESULT_MSG> CG_SENDCHAT{11501_bus};

struct GetChatListMessage {
    int chatType{};
    WIRE_FIELDS(chatType)
    [[nodiscard]] auto about() const { return chatType; }
};
inline constexpr Request<GetChatListMessage, GC_GETCHATLIST> CG_GETCHATLIST{11503_bus};

}  // namespace qf
