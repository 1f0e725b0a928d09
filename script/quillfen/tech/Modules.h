#pragma once

#include "script/mvc/framework/Module.h"
#include "script/mvc/instance/model/profile/TechData.h"

namespace qf::modules {

/// One technology at a level, and the research of its next.
inline constexpr Module<TechData> TechInfotPanel{"TechInfotPanel"};

}  // namespace qf::modules
