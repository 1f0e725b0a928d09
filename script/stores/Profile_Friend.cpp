/*
 * Keeps the friend lists and the number of friends online in step with what the server sends, and
 * tells of changes by signals. A whole list replaces what was held, while a push adds, refreshes
 * or removes one player; both turn the wire's number into a FriendType first and ignore one that
 * has none. askForList only sends a request: the answer comes later, through setFriendList. Both
 * ways to change the online count end in announceOnline.
 */
#include "script/stores/Profile_Friend.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Friend.h"
#include "script/rules/social/FriendLists.h"
#include "script/stores/signal/Signal_Friend.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

constexpr int kCameOnline = 1;
constexpr int kWentOffline = 2;

// A code other than these two counts as no change, though updateOnlineCount still announces the
// count.
double onlineChange(int presence) {
    switch (presence) {
        case kCameOnline: return 1;
        case kWentOffline: return -1;
        default: return 0;
    }
}

}  // namespace

std::size_t mostListed(FriendType type) {
    return type == FriendType::Apply ? kMostApplications : kMostListed;
}

// The enum is stored as an int, so the cast takes any number; the switch then lets 1 to 4 through,
// and 0 or 5 gives nothing.
std::optional<FriendType> friendListOf(int friType) {
    switch (FriendType{friType}) {
        case FriendType::Friend:
        case FriendType::Enemy:
        case FriendType::Black:
        case FriendType::Apply: return FriendType{friType};
    }
    return std::nullopt;
}

Profile_Friend::Profile_Friend() {
    listen(GC_GETFRIENDLIST, &Profile_Friend::setFriendList);
    listen(GC_UPDATEFRIEND, &Profile_Friend::updateFriend);
    listen(GC_MYFRIENDONLINECOUNT, &Profile_Friend::setOnlineCount);
    listen(GC_UPDATEFRIENDONLINEOROFFLINE, &Profile_Friend::updateOnlineCount);
}

void Profile_Friend::clear() {
    lists_.clear();
    online_ = 0;
}

Records<FriendRecord> Profile_Friend::getFriendList(FriendType type) const {
    const auto list = lists_.find(type);
    return list == lists_.end() ? Records<FriendRecord>{} : list->second.all();
}

void Profile_Friend::askForList(FriendType type) {
    if (lists_[type].takeTurnToAsk()) l_msgSender->sendMessage(CG_GETFRIENDLIST, {.friType = toInt(type)});
}

void Profile_Friend::setFriendList(const GetFriendListBackMessage& message) {
    const auto type = friendListOf(message.friType);
    if (!type) return;
    auto& list = lists_[*type];
    list.assign(message.list);
    // Marks the list as answered, so that askForList does not send for it again.
    list.asked = true;
    l_bus->emit(g_signal_Friend_List, *type);
}

void Profile_Friend::updateFriend(const UpdateFriendMessage& message) {
    const auto type = friendListOf(message.friType);
    if (!type) return;
    const auto change = std::make_shared<UpdateFriendMessage>(message);
    auto& list = lists_[*type];
    // Without records there is no end() to compare with, so each use of the result also depends on
    // list.records.
    const auto listed = [&] {
        return list.records ? std::ranges::find(*list.records, message.roleId, &FriendRecord::roleId)
                            : Records<FriendRecord>::iterator{};
    };
    if (message.udpateType == kFriendAdded) {
        // A player is listed once: an add of one who is listed already tells what changed of them.
        if (const auto held = listed(); list.records && held != list.records->end()) {
            *held = change;
        } else if (list.records && list.records->size() >= mostListed(*type)) {
            dropped_.drop("a player beyond the {} that a list holds", mostListed(*type));
            return;
        } else {
            list.append(change);
        }
    } else if (list.records) {
        if (const auto held = listed(); held != list.records->end()) list.records->erase(held);
    }
    // Also sent when the player to remove was not listed, but not for a dropped one, which has
    // returned above.
    l_bus->emit(g_signal_Friend_Update, Shared<UpdateFriendMessage>{change});
}

void Profile_Friend::setOnlineCount(const MyFriendOnLineCountMessage& message) {
    announceOnline(message.myFriendOnLineCount);
}

void Profile_Friend::updateOnlineCount(const UpdateFriendOnLineOrOffLineMessage& message) {
    // Summed as a double, since the server's count may stand at the limit of an int.
    announceOnline(floorToInt(online_ + onlineChange(message.friendOnLineOrOffLineType)));
}

void Profile_Friend::announceOnline(int count) {
    // A friend going offline at a count of 0 gives -1, which is held as 0.
    online_ = std::max(count, 0);
    l_bus->emit(g_siganl_Update_Home_OnlineNum);
}

}  // namespace qf
