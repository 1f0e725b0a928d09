#pragma once

#include "platform/core/Owner.h"
#include "script/framework/Module.h"

namespace qf {

struct VipTabArgs {
    /// Hears the tab's level.
    Callback<void(int)> callback;
    int vip = 0;
};

namespace modules {

/// The player's VIP level: the time left, the login streak, the points and the passes.
inline constexpr Module<> VIP{"VIP"};

}  // namespace modules
}  // namespace qf
