#pragma once

#include "script/mvc/framework/Module.h"
#include "script/network/server2client/Ship.h"

namespace qf::modules {

/// The ship designer. A new design has the id 0.
inline constexpr Module<WireSoldierTemplate> Drawing{"Drawing", placement::kAboveMenu};

}  // namespace qf::modules
