/*
 * Plays server messages into the chat and friend stores of one profile and checks what they hold
 * afterwards, which signals they raise and which requests they send. Most tests follow one path:
 * server.push delivers a message, the store files it under a channel or list chosen by the
 * message's type number, and a getter or a Heard recorder shows the result. Reading a store and
 * asking for its data are separate steps, so the tests on requests compare what was sent with what
 * the getters return. Chat also reads the friend lists to tell how a player stands to the user.
 */
#include <fmt/core.h>

#include "script/network/client2server/Chat.h"
#include "script/network/client2server/Friend.h"
#include "script/network/server2client/League.h"
#include "script/rules/social/FriendLists.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/signal/Signal_Chat.h"
#include "script/stores/signal/Signal_Friend.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct SocialStores : test::StoreTest {
    Profile_Chat& chat = *l_profile->chat;
    Profile_Friend& friends = *l_profile->friend_;
};

// The two ways in have different limits. Of the 30 listed lines the last 11 stay, times 20 to 30.
// The 91 pushed ones then make 102, one more than a channel holds, so the line of time 20 goes and
// 21 becomes the first.
TEST_F(SocialStores, AChannelKeepsTheEndOfItsHistoryAndAtMost101Lines) {
    GetChatListBackMessage history{.chatType = 1};
    for (Long time = 1; time <= 30; ++time) {
        history.chatList.push_back({.time = time});
    }
    server.push(GC_GETCHATLIST, history);
    EXPECT_EQ(chat.getChatListByType(ChatType::World).front()->time, 20);

    for (Long time = 31; time <= 121; ++time) {
        server.push(GC_UPDATECHAT, {{.time = time}, 1});
    }
    const auto lines = chat.getChatListByType(ChatType::World);
    EXPECT_EQ(lines.size(), 101);
    EXPECT_EQ(lines.front()->time, 21);
}

TEST_F(SocialStores, WhatBelongsToNoKnownChannelOrListIsDroppedAndNotTold) {
    test::Heard lines{g_signal_Chat_Line};
    test::Heard lists{g_signal_Chat_List};
    test::Heard changes{g_signal_Friend_Update};
    test::Heard friendLists{g_signal_Friend_List};
    server.push(GC_UPDATECHAT, {{.content = "kept"}, 1});
    server.push(GC_UPDATEFRIEND, {{.roleId = 5}, 1, kFriendAdded});
    // These numbers lie on both sides of the known types, and the last is large enough to show up
    // a store that uses the type as an index or grows to fit it. Both a single update and a whole
    // list are tried for each, as they are separate messages.
    for (const int type : {0, 5, -1, 1'000'000}) {
        server.push(GC_UPDATECHAT, {{.isSelf = kChatFromOther, .content = "unknown"}, type});
        server.push(GC_GETCHATLIST, {type, {{.content = "listed"}}});
        server.push(GC_UPDATEFRIEND, {{.roleId = 6}, type, kFriendAdded});
        server.push(GC_GETFRIENDLIST, {.friType = type, .list = {{.roleId = 7}}});
    }
    ASSERT_EQ(lines.all.size(), 1);
    // Compares the pointers, not the texts: the signal has to carry the very line that the channel
    // holds.
    EXPECT_EQ(lines.all[0], chat.getChatListByType(ChatType::World).back()) << "told once it is held";
    EXPECT_EQ(lines.all[0]->content, "kept");
    EXPECT_THAT(lists.all, IsEmpty());
    ASSERT_EQ(changes.all.size(), 1);
    EXPECT_EQ(changes.all[0]->roleId, 5);
    EXPECT_THAT(friendLists.all, IsEmpty());
    for (const ChatType channel : {ChatType::World, ChatType::Alliance, ChatType::Private}) {
        EXPECT_EQ(chat.getChatListByType(channel).size(), channel == ChatType::World ? 1 : 0);
    }
    EXPECT_EQ(friends.getFriendList(FriendType::Friend).size(), 1);
    for (const FriendType list : {FriendType::Enemy, FriendType::Black, FriendType::Apply}) {
        EXPECT_THAT(friends.getFriendList(list), IsEmpty());
    }
}

// The same rules are run on each of the four lists, with only the limit differing: applications
// have their own, the other three share one. The steps build on each other, since the list must be
// full before the rename and the removal can show anything.
TEST_F(SocialStores, EachListKeepsThePlayersThatTheRulesAllowItAndEachOnce) {
    const auto names = [this](FriendType list) {
        std::vector<std::string> held;
        for (const auto& player : friends.getFriendList(list))
            held.push_back(player->roleName);
        return held;
    };
    const auto add = [this](FriendType list, Long roleId, std::string name) {
        server.push(GC_UPDATEFRIEND,
                    {{.roleId = roleId, .roleName = std::move(name)}, toInt(list), kFriendAdded});
    };
    for (const FriendType list :
         {FriendType::Friend, FriendType::Enemy, FriendType::Black, FriendType::Apply}) {
        SCOPED_TRACE(toInt(list));
        const std::size_t most = mostListed(list);
        EXPECT_EQ(most, list == FriendType::Apply ? kMostApplications : kMostListed);
        // Five more than fit are added, so the first ids stay and the last five are turned away. A
        // list that made room by dropping its oldest would lose id 1, and the rename below would
        // then not find it at the front.
        for (Long id = 1; id <= static_cast<Long>(most) + 5; ++id)
            add(list, id, fmt::format("p{}", id));
        ASSERT_EQ(friends.getFriendList(list).size(), most) << "a new one beyond them is dropped";
        add(list, 1, "renamed");
        EXPECT_EQ(names(list).front(), "renamed") << "a second add of one listed changes them in place";
        EXPECT_EQ(friends.getFriendList(list).size(), most);
        // A change other than kFriendAdded takes the player off the list. The next add needs an id
        // that is not listed, or it would only rename someone; 99 is such an id while the limits
        // stay below it.
        server.push(GC_UPDATEFRIEND, {{.roleId = 2}, toInt(list), kFriendAdded + 1});
        add(list, 99, "late");
        EXPECT_EQ(names(list).back(), "late") << "a place that is freed is taken";
    }
}

// The recorder keeps each count that is told, in order, so a wrong step shows up even when the
// final number is right. Both early values are 1: the world line and the user's own private line
// add nothing, and showing or closing the world channel, or closing with no channel, takes nothing
// away.
TEST_F(SocialStores, OnlyOthersPrivateLinesCountAsUnread) {
    test::Heard counts{g_signal_Chat_Count};
    server.push(GC_UPDATECHAT, {{.isSelf = kChatFromOther}, 1});
    server.push(GC_UPDATECHAT, {{.isSelf = kChatFromOther}, 3});
    server.push(GC_UPDATECHAT, {{.isSelf = kChatFromSelf}, 3});
    chat.channelShown(ChatType::World);
    chat.chatClosed(ChatType::World);
    chat.chatClosed(std::nullopt);
    EXPECT_THAT(counts.all, ElementsAre(1, 1)) << "only the private channel's lines are read";
    // Only the private channel brings the count down. Showing and closing it add two zeros to the
    // record, so a count that is already zero may be told again.
    chat.channelShown(ChatType::Private);
    chat.chatClosed(ChatType::Private);
    EXPECT_THAT(counts.all, ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(chat.getNewChatNum(), 0);
}

// Without an alliance the chat opens on the channel shown last, here World. Once the league
// message says there is one, opening moves to Alliance even though World was the last shown.
// Clearing the profile leaves the chosen channel as it is.
TEST_F(SocialStores, TheChatOpensOnTheAllianceChannelForAMemberAndElseOnTheLastShown) {
    chat.channelShown(ChatType::World);
    chat.chatOpened();
    EXPECT_EQ(chat.getChatType(), ChatType::World);
    server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1});
    chat.chatOpened();
    EXPECT_EQ(chat.getChatType(), ChatType::Alliance);
    l_profile->clear();
    EXPECT_EQ(chat.getChatType(), ChatType::Alliance) << "it outlives the account";
}

TEST_F(SocialStores, AListThatPushesStartedIsAskedForOnceAndAMissingOneEveryTime) {
    server.push(GC_UPDATECHAT, {{}, 2});
    server.push(GC_UPDATEFRIEND, {{.roleId = 5}, 1, kFriendAdded});
    // This takes a player off a list that does not exist yet. It must not create an empty one, or
    // the enemy list would count as started and be asked for only once below.
    server.push(GC_UPDATEFRIEND, {{.roleId = 5}, 2, 2});
    // No answer arrives between the two rounds. The alliance channel and the friend list hold one
    // pushed entry each, which may not be all there is, so the first round asks for them and the
    // second does not. The enemy list is still missing and is asked for in both rounds, hence 1,
    // 2, 2.
    for (int call = 0; call < 2; ++call) {
        chat.askForChatList(ChatType::Alliance);
        friends.askForList(FriendType::Friend);
        friends.askForList(FriendType::Enemy);
        EXPECT_EQ(chat.getChatListByType(ChatType::Alliance).size(), 1);
        EXPECT_EQ(friends.getFriendList(FriendType::Friend).size(), 1);
        EXPECT_THAT(friends.getFriendList(FriendType::Enemy), IsEmpty());
    }
    EXPECT_THAT(server.sent(CG_GETCHATLIST), ElementsAre(FieldsAre(2)));
    EXPECT_THAT(server.sent(CG_GETFRIENDLIST), ElementsAre(FieldsAre(1), FieldsAre(2), FieldsAre(2)));
}

// Player 5 is on the friend, enemy and block lists at once. The relation names only the strongest
// tie, while being blocked is a separate flag that can go with friendship. Taking the player off
// the friend list brings the enmity to light, and none of these reads sends a request.
TEST_F(SocialStores, FriendshipOutranksEnmityAndBlockingIsApart) {
    for (const int type : {1, 2, 3}) {
        server.push(GC_GETFRIENDLIST, {.friType = type, .list = {{.roleId = 5}}});
    }
    EXPECT_THAT(chat.getRelationById(5), FieldsAre(RoleRelation::Kind::Friend, true));
    EXPECT_THAT(chat.getRelationById(6), FieldsAre(RoleRelation::Kind::None, false));

    server.push(GC_UPDATEFRIEND, {{.roleId = 5}, 1, 2});
    EXPECT_EQ(chat.getRelationById(5).relation, RoleRelation::Kind::Enemy);
    EXPECT_THAT(server.sentIds(), IsEmpty());
}

TEST_F(SocialStores, ARelationAsksForTheListsThatItReadsAndNoOthers) {
    Profile_Chat::askForRelationOf(5);
    EXPECT_THAT(server.sent(CG_GETFRIENDLIST), ElementsAre(FieldsAre(1), FieldsAre(2), FieldsAre(3)));
    server.clearSent();
    // Only the friend list is answered. It holds player 5, so the enemy list can no longer change
    // the relation and is left out of the next round; the block list is still unanswered and is
    // asked for again. Until it comes, the player reads as not blocked.
    server.push(GC_GETFRIENDLIST, {.friType = 1, .list = {{.roleId = 5}}});
    Profile_Chat::askForRelationOf(5);
    EXPECT_THAT(server.sent(CG_GETFRIENDLIST), ElementsAre(FieldsAre(3))) << "a friend's enmity goes unread";
    EXPECT_THAT(chat.getRelationById(5), FieldsAre(RoleRelation::Kind::Friend, false));
    EXPECT_EQ(server.sent(CG_GETFRIENDLIST).size(), 1) << "reading asks for nothing";
}

TEST_F(SocialStores, TheOnlineCountNeverFallsBelowZero) {
    // Traced from zero: 2 is someone leaving and stays at 0, the two 1s raise it to 2, 9 is
    // ignored, and the last 2 gives 1. Without the floor the result would be 0, and with 9 counted
    // as an arrival it would be 2.
    for (const int change : {2, 1, 1, 9, 2}) {
        server.push(GC_UPDATEFRIENDONLINEOROFFLINE, {change});
    }
    EXPECT_EQ(friends.getFriendOnlineCount(), 1);
}

}  // namespace
}  // namespace qf
