#pragma once

#include <optional>
#include <string>

#include "script/mvc/framework/Module.h"
#include "script/network/Long.h"

namespace qf {

struct HomeTopArgs {
    /// The `type` with which the world's overviews open the bar: without the queue list.
    static constexpr int kWorldViews = 1;

    int type = 0;
};

/// Another player, as far as the screen that leads to the profile knows them.
struct PlayerArgs {
    Long roleId = 0;
    std::string roleName;
};

namespace modules {

inline constexpr Module<> HomeBottom{"HomeBottom"};
inline constexpr Module<std::optional<HomeTopArgs>> HomeTop{"HomeTop"};
inline constexpr Module<> HomeMain{"HomeMain", placement::kScene};
/// The settings menu, and its switches for push notifications.
inline constexpr Module<> More{"More", placement::kTopFullScreen};
inline constexpr Module<> Message_Inform{"Message_Inform", placement::kDimmedAboveMenu};
/// That player's profile, or else one's own.
inline constexpr Module<std::optional<PlayerArgs>> Players_Info{"Players_Info", placement::kAboveMenu};

}  // namespace modules
}  // namespace qf
