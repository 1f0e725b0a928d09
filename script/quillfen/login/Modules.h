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

inline constexpr Module<> Loginplayer{"Loginplayer"};
inline constexpr Module<> LoginInput{"LoginInput", placement::kUndimmedDialog};
inline constexpr Module<> LoginRegister{"LoginRegister", placement::kUndimmedDialog};
inline constexpr Module<> Loginother{"Loginother"};
/// Changing the account; nothing leads here yet.
inline constexpr Module<> Login_change{"Login_change"};
/// Without an argument, it takes the last one again.
inline constexpr Module<std::optional<LoginArgs>> Login{"Login"};
inline constexpr Module<> Server_select{"Server_select",
                                        Placement{LayerTag::windowTag, BgType::BG_TRANSPARENT}};
inline constexpr Module<NoticeArgs> Notice{"Notice"};
inline constexpr Module<RoleFormArgs> ChuangJianJueSe{"ChuangJianJueSe", placement::kDialog};

}  // namespace modules
}  // namespace qf
