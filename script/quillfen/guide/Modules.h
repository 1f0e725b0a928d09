#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> Guide{"Guide", Placement{LayerTag::guideTag, BgType::BG_NONE}};

}  // namespace qf::modules
