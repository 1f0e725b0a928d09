#pragma once

#include "script/mvc/framework/Module.h"
#include "script/mvc/instance/model/profile/TechData.h"
#include "script/quillfen/tools/Tools.h"

namespace qf::modules {

/// One technology at a level, and the research of its next.
inline constexpr Module<TechData> TechInfotPanel{"TechInfotPanel"};
/// The research tree, of the player or of the alliance.
inline constexpr Module<KJ_TYPE> TechTreelistPanel_4_1{"TechTreelistPanel_4_1"};

}  // namespace qf::modules
