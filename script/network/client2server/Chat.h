#pragma once

#include "script/network/MessageType.h"

// World, alliance and private chat.
namespace qf {

/// Answered by the generic result and GC_UPDATECHAT.
struct SendChatMessage {
    int chatType{};
    Long tarRoleId{};
    std::string content;
    WIRE_FIELDS(chatType, tarRoleId, content)
};
inline constexpr Request<SendChatMessage> CG_SENDCHAT{11501};

/// Answered by GC_GETCHATLIST.
struct GetChatListMessage {
    int chatType{};
    WIRE_FIELDS(chatType)
};
inline constexpr Request<GetChatListMessage> CG_GETCHATLIST{11503};

}  // namespace qf
