#pragma once

#include "script/framework/Module.h"
#include "script/stores/Profile_Role.h"

namespace qf {

/// Opens the activity's screen while its switch is on, and says that it is not running while it is off. It
/// does nothing before the switches are known, without a switch for it, or for a switch in another state.
void enterRanking(ActType type, Module<> screen);

}  // namespace qf
