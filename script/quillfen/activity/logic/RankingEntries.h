#pragma once

#include "script/mvc/framework/Module.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"

namespace qf {

/// Opens the activity's screen while its switch is on, and says that it is not running while it is off. It
/// does nothing before the switches are known, without a switch for it, or for a switch in another state.
void enterRanking(ActType type, Module<> screen);

}  // namespace qf
