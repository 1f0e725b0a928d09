/*
 * Brings chat lines either singly or as the list of one chat type, with the same `WireChatLine`
 * fields in both. The type is held outside the line, so whoever stores a line must keep its
 * `chatType` beside it.
 */
#pragma once

#include "script/network/MessageType.h"

// World, alliance and private chat.
namespace qf {

struct WireChatLine {
    Long chatRoleId{};
    int chatVipLv{};
    std::string chatRoleName;
    std::string chatLeagueShort;
    int isSelf{};
    Long time{};
    std::string content;
    Long galaxyId{};
    WIRE_FIELDS(chatRoleId, chatVipLv, chatRoleName, chatLeagueShort, isSelf, time, content, galaxyId)
};

// Copying this into a `WireChatLine` drops `chatType`, so read it first.
struct UpdateChatMessage : WireChatLine {
    int chatType{};
    WIRE_FIELDS(chatType, chatRoleId, chatVipLv, chatRoleName, chatLeagueShort, isSelf, time, content,
                galaxyId)
};
inline constexpr Reply<UpdateChatMessage> GC_UPDATECHAT{11502_bus};

struct GetChatListBackMessage {
    int chatType{};
    std::vector<WireChatLine> chatList;
    // `about()` returns `chatType`, so the list of one chat can be told from that of another.
    WIRE_FIELDS(chatType, chatList)
    [[nodiscard]] auto about() const { return chatType; }
};
inline constexpr Reply<GetChatListBackMessage> GC_GETCHATLIST{11504_bus};

}  // namespace qf
