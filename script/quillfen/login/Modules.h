#pragma once

#include <string>

#include "script/mvc/framework/Module.h"

namespace qf {

struct LoginArgs {
    int logintype = 0;
    /// The login name, the game server's password or token, and the display name, joined by ",".
    std::string info;
};

namespace modules {

inline constexpr Module<LoginArgs> Login{"Login"};

}  // namespace modules
}  // namespace qf
