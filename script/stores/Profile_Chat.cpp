/*
 * Keeps the latest lines of each chat channel and counts the private ones not yet read. A history
 * answer fills a channel through setChatList and single lines join it through updateChat; both
 * store first and signal afterwards, so listeners find the lines already held. The window's
 * opening, channel changes and closing decide which channel is remembered and when the unread
 * count falls to 0. How the player stands towards a sender is read from the friend store's lists.
 */
#include "script/stores/Profile_Chat.h"

#include <algorithm>
#include <span>

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Chat.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Chat.h"

namespace qf {
namespace {

constexpr std::size_t kLinesKeptOfHistory = 11;

bool isListed(FriendType type, Long roleId) {
    return std::ranges::any_of(l_profile->friend_->getFriendList(type),
                               [roleId](const auto& record) { return record->roleId == roleId; });
}

}  // namespace

std::optional<ChatType> chatChannelOf(int chatType) {
    // ChatType has int as its underlying type, so the cast is defined for any number the server
    // sends; one without an enumerator matches no case and gives nothing.
    switch (ChatType{chatType}) {
        case ChatType::World:
        case ChatType::Alliance:
        case ChatType::Private: return ChatType{chatType};
    }
    return std::nullopt;
}

Profile_Chat::Profile_Chat() {
    listen(GC_GETCHATLIST, &Profile_Chat::setChatList);
    listen(GC_UPDATECHAT, &Profile_Chat::updateChat);
}

void Profile_Chat::clear() {
    channels_.clear();
    unread_ = 0;
}

Records<ChatRecord> Profile_Chat::getChatListByType(ChatType type) const {
    const auto channel = channels_.find(type);
    return channel == channels_.end() ? Records<ChatRecord>{} : channel->second.all();
}

void Profile_Chat::askForChatList(ChatType type) {
    if (channels_[type].takeTurnToAsk()) l_msgSender->sendMessage(CG_GETCHATLIST, {.chatType = toInt(type)});
}

void Profile_Chat::chatOpened() {
    // Without an alliance the channel shown last stays the choice.
    if (l_profile->union_->isHaveLeague()) setChatType(ChatType::Alliance);
}

void Profile_Chat::channelShown(ChatType channel) {
    setChatType(channel);
    if (channel == ChatType::Private) setNewChatNum();
}

void Profile_Chat::chatClosed(std::optional<ChatType> channel) {
    // An empty channel does not equal Private, so closing without one leaves the count alone.
    if (channel == ChatType::Private) setNewChatNum();
}

void Profile_Chat::setNewChatNum() {
    unread_ = 0;
    l_bus->emit(g_signal_Chat_Count, 0);
}

RoleRelation Profile_Chat::getRelationById(Long roleId) {
    RoleRelation result;
    if (isListed(FriendType::Friend, roleId)) {
        result.relation = RoleRelation::Kind::Friend;
    } else if (isListed(FriendType::Enemy, roleId)) {
        result.relation = RoleRelation::Kind::Enemy;
    }
    // Blocking is looked up apart from the relation, so a role can be both a friend and blocked.
    result.blocked = isListed(FriendType::Black, roleId);
    return result;
}

void Profile_Chat::askForRelationOf(Long roleId) {
    l_profile->friend_->askForList(FriendType::Friend);
    // While the friend list is not held, the role does not count as listed, so the enemies are
    // asked for as well.
    if (!isListed(FriendType::Friend, roleId)) l_profile->friend_->askForList(FriendType::Enemy);
    l_profile->friend_->askForList(FriendType::Black);
}

void Profile_Chat::askForRelations() {
    for (const FriendType type : {FriendType::Friend, FriendType::Enemy, FriendType::Black}) {
        l_profile->friend_->askForList(type);
    }
}

void Profile_Chat::setChatList(const GetChatListBackMessage& message) {
    const auto type = chatChannelOf(message.chatType);
    if (!type) return;
    const std::span lines{message.chatList};
    auto& channel = channels_[*type];
    // The lower of the two sizes is needed because a span must not be asked for more than it has:
    // of 30 lines the last 11 are kept, of 5 all 5.
    channel.assign(lines.last(std::min(lines.size(), kLinesKeptOfHistory)));
    l_bus->emit(g_signal_Chat_List, *channel.records);
}

void Profile_Chat::updateChat(const UpdateChatMessage& message) {
    const auto known = chatChannelOf(message.chatType);
    if (!known) return;
    const ChatType type = *known;
    const auto line = std::make_shared<UpdateChatMessage>(message);

    auto& channel = channels_[type];
    channel.append(line);
    // The new line is added first and the oldest then leaves: with 101 held, the channel grows to
    // 102 and falls back to 101. One removal is enough, as lines come here one at a time.
    if (channel.records->size() > kMostChatLines) channel.records->erase(channel.records->begin());

    if (type == ChatType::Private) {
        // The player's own private lines do not raise the count, though the signal goes out for
        // them too.
        if (message.isSelf == kChatFromOther) ++unread_;
        l_bus->emit(g_signal_Chat_Count, int{unread_});
    }
    l_bus->emit(g_signal_Chat_Line, Shared<UpdateChatMessage>{line});
}

}  // namespace qf
