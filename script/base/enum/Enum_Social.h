#pragma once

namespace qf {

/// The server's answers to a chat line. The rest have texts by their number.
enum class SendChatResult { Sent = 1, NoAlliance = 2, NoSuchPlayer = 3, Blocked = 4, TooFast = 8 };

/// The server's answers to adding a player to a list, and to taking one off: NotListed when the list is
/// none that a player is added to, or does not hold the player.
enum class AddFriendResult {
    Added = 1,
    Self = 2,
    NotListed = 3,
    UnknownName = 10,
    AlreadyListed = 11,
    ListFull = 12,
    BlockedByThem = 13,
};

}  // namespace qf
