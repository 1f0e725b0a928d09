#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

/// The tutorial: the mask that points at the next tap, the guide's words and the Skip button.
/// Title: no title: the tutorial's mask over the screen that it points into
inline constexpr Module<> Guide{"Guide", Placement{LayerTag::guideTag, BgType::BG_NONE}};

}  // namespace qf::modules
