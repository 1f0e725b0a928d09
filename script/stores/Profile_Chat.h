#pragma once

#include <optional>
#include <unordered_map>

#include "script/network/server2client/Chat.h"
#include "script/stores/PushedList.h"
#include "script/stores/Store.h"

namespace qf {

enum class ChatType { World = 1, Alliance, Private };

/// The most lines that a channel keeps: the oldest gives way to a new one.
inline constexpr std::size_t kMostChatLines = 101;

/// The channel of a wire `chatType`, or nothing for one that the client does not know.
[[nodiscard]] std::optional<ChatType> chatChannelOf(int chatType);

using ChatRecord = WireChatLine;

/// The values of a chat record's `isSelf`.
inline constexpr int kChatFromSelf = 1;
inline constexpr int kChatFromOther = 2;

/// How the player stands towards another role.
struct RoleRelation {
    enum class Kind { None, Friend, Enemy };

    Kind relation = Kind::None;
    bool blocked = false;
};

/// The recent lines of each chat channel, and the count of unread private ones. Lines of a channel that the
/// client does not know are dropped; the others are told, once held, under g_signal_Chat_Line and
/// g_signal_Chat_List.
class Profile_Chat final : public Store {
public:
    Profile_Chat();
    void clear() override;

    /// Oldest first; empty until lines of the channel have come.
    [[nodiscard]] Records<ChatRecord> getChatListByType(ChatType type) const;
    /// Asks the server for the channel's lines on its first use, and again for as long as it has no list.
    void askForChatList(ChatType type);

    [[nodiscard]] int getNewChatNum() const { return unread_; }

    /// The channel that the chat screen showed last. It survives a logout.
    [[nodiscard]] std::optional<ChatType> getChatType() const { return shownChannel_; }

    /// The chat window opens: a player in an alliance finds the alliance's channel first.
    void chatOpened();
    /// The chat window shows the channel, which it is to show first next time; the private channel's lines
    /// are read.
    void channelShown(ChatType channel);
    /// The chat window closes on the channel; the private channel's lines are read.
    void chatClosed(std::optional<ChatType> channel);

    /// A friend, enemy or block list that is not held yet counts as empty.
    [[nodiscard]] static RoleRelation getRelationById(Long roleId);
    /// Asks for the lists that getRelationById reads for the role and that are not held yet: the friends, the
    /// enemies unless the role is a friend, and the blocked.
    static void askForRelationOf(Long roleId);
    /// Asks for the friend, enemy and block lists that are not held yet, by which lines colour their senders.
    static void askForRelations();

private:
    /// Marks every private line as read.
    void setNewChatNum();
    void setChatType(ChatType type) { shownChannel_ = type; }
    void setChatList(const GetChatListBackMessage& message);
    void updateChat(const UpdateChatMessage& message);

    std::unordered_map<ChatType, PushedList<ChatRecord>> channels_;
    int unread_ = 0;
    std::optional<ChatType> shownChannel_;
};

}  // namespace qf
