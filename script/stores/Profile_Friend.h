#pragma once

#include <optional>
#include <unordered_map>

#include "script/network/server2client/Friend.h"
#include "script/stores/DropLog.h"
#include "script/stores/PushedList.h"
#include "script/stores/Store.h"

namespace qf {

/// The four lists: friends, enemies, blocked players and requests to become friends.
enum class FriendType { Friend = 1, Enemy, Black, Apply };

/// The list of a wire `friType`, or nothing for one that the client does not know.
[[nodiscard]] std::optional<FriendType> friendListOf(int friType);

/// The most players that pushes add to a list, as the rules allow: a new one beyond them is dropped. A whole
/// list that the server answers is kept as it is.
[[nodiscard]] std::size_t mostListed(FriendType type);

using FriendRecord = WireFriend;

/// The `udpateType` of a pushed change that adds; any other removes.
inline constexpr int kFriendAdded = 1;

/// The friend lists, and the number of friends online. What the server says of a list that the client does
/// not know is dropped, and so is a player beyond what a list holds (`mostListed`); the rest is told, once
/// held, under g_signal_Friend_Update and g_signal_Friend_List.
class Profile_Friend final : public Store {
public:
    Profile_Friend();
    void clear() override;

    /// In the order received; empty until the list has been answered or started by a push.
    [[nodiscard]] Records<FriendRecord> getFriendList(FriendType type) const;
    /// Asks the server for the list until it has been answered or started by a push, and once for a list that
    /// pushes alone have started.
    void askForList(FriendType type);

    [[nodiscard]] int getFriendOnlineCount() const { return online_; }

private:
    void setFriendList(const GetFriendListBackMessage& message);
    void updateFriend(const UpdateFriendMessage& message);
    void setOnlineCount(const MyFriendOnLineCountMessage& message);
    void updateOnlineCount(const UpdateFriendOnLineOrOffLineMessage& message);
    void announceOnline(int count);

    std::unordered_map<FriendType, PushedList<FriendRecord>> lists_;
    int online_ = 0;
    DropLog dropped_{"the friend lists"};
};

}  // namespace qf
