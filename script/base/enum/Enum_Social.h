#pragma once

namespace qf {

/// The server's answers to a chat line. The rest have texts by their number.
enum class SendChatResult { Sent = 1, Blocked = 4, TooFast = 8 };

/// The server's answers to adding a player to a list.
enum class AddFriendResult {
    Added = 1,
    Self = 2,
    UnknownName = 10,
    AlreadyListed = 11,
    ListFull = 12,
    BlockedByThem = 13,
};

}  // namespace qf
