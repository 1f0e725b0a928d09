#pragma once

#include <optional>
#include <string>

#include "script/mvc/framework/Module.h"

namespace qf {

/// An account that the account server has accepted.
struct LoginArgs {
    int logintype = 0;
    /// The login name, the game server's password or token, and the display name, joined by ",". A secret.
    std::string info;
};

struct NoticeArgs {
    /// In the markup of RichLabel.
    std::string text;
};

/// What a role is renamed from.
struct RenameArgs {
    std::string roleName;
    std::string img;
};

namespace modules {

inline constexpr Module<> Loginplayer{"Loginplayer"};
inline constexpr Module<> LoginInput{"LoginInput"};
inline constexpr Module<> LoginRegister{"LoginRegister"};
inline constexpr Module<> Loginother{"Loginother"};
/// Without an argument, it takes the last one again.
inline constexpr Module<std::optional<LoginArgs>> Login{"Login"};
inline constexpr Module<> Server_select{"Server_select"};
inline constexpr Module<NoticeArgs> Notice{"Notice"};
/// Renames the role, or without an argument creates one.
inline constexpr Module<std::optional<RenameArgs>> ChuangJianJueSe{"ChuangJianJueSe"};

}  // namespace modules
}  // namespace qf
