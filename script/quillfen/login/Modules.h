#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "script/framework/Module.h"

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

/// The longest login notice that is shown: a dozen screens of news. Each character of a notice is a node of
/// its own, some 0.8 kB of memory a character, so a longer one is not read to its end.
inline constexpr std::size_t kMostNoticeBytes = std::size_t{8} << 10;

/// What a role is renamed from.
struct RenameArgs {
    std::string roleName;
    std::string img;
};

struct RoleFormArgs {
    /// A role is to be made, rather than the present one renamed.
    bool isCreate = false;
    /// For renaming; without it, the role store's name and portrait stand in.
    std::optional<RenameArgs> info;
};

namespace modules {

/// The first screen: the saved accounts, quick start, log in or create an account.
/// Title: no title: the game's emblem above the ways in
inline constexpr Module<> Loginplayer{"Loginplayer"};
/// Logging in with an account name and a password.
inline constexpr Module<> LoginInput{"LoginInput", placement::kUndimmedDialog};
/// Creating an account: a name and the password twice.
inline constexpr Module<> LoginRegister{"LoginRegister", placement::kUndimmedDialog};
/// The saved accounts, to log in with one, or another account.
inline constexpr Module<> Loginother{"Loginother"};
/// Changing the account.
/// Nothing leads here yet.
inline constexpr Module<> Login_change{"Login_change"};
/// The server to play on, and the way into the galaxy.
/// Without an argument, it takes the last one again.
/// Title: no title: the game's emblem above the server and Enter the galaxy
inline constexpr Module<std::optional<LoginArgs>> Login{"Login"};
/// The servers by region, with the last one played.
inline constexpr Module<> Server_select{"Server_select",
                                        Placement{LayerTag::windowTag, BgType::BG_TRANSPARENT}};
/// The news shown before the game starts.
inline constexpr Module<NoticeArgs> Notice{"Notice"};
/// The new commander: portrait, commander's name and base's name.
inline constexpr Module<RoleFormArgs> ChuangJianJueSe{"ChuangJianJueSe", placement::kDialog};

}  // namespace modules
}  // namespace qf
