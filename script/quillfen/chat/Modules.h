#pragma once

#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/framework/Module.h"
#include "script/stores/Profile_Chat.h"

namespace qf {

/// How the chat window opens. Nothing given is the plain opening from the bottom bar.
struct ChatArgs {
    std::optional<ChatType> channel;
    /// The private chat's partner, shown without an alliance tag.
    std::optional<std::string> roleName;
    std::optional<Long> roleId;
};

/// A line of another player's that was tapped, with what the window knew when it drew it.
struct ChatLineArgs {
    Shared<ChatRecord> line;
    /// The channel on which the line was shown.
    ChatType channel = ChatType::World;
    /// Addresses the window's private chat to the line's sender.
    Callback<void(const Shared<ChatRecord>&)> privateChat;
};

}  // namespace qf

namespace qf::modules {

/// The chat: world, alliance and private lines, and the field to send one.
inline constexpr Module<ChatArgs> Friends_Chat{"Friends_Chat"};
/// What can be done about the sender of a line.
/// Title: {sender}
inline constexpr Module<ChatLineArgs> FriendsChat_Operating{"FriendsChat_Operating"};

}  // namespace qf::modules
