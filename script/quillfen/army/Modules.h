#pragma once

#include "script/mvc/framework/Module.h"
#include "script/quillfen/tools/Tools.h"

namespace qf::modules {

/// The fleet list: the player's own, or the alliance's.
inline constexpr Module<KJ_TYPE> Army{"Army"};

}  // namespace qf::modules
