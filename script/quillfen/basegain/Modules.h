#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

/// Every buff of the base, running or not.
inline constexpr Module<> BaseGain{"BaseGain", placement::kAboveMenu};
/// One buff of the base, with the items that grant it.
/// Takes the buff's id.
/// Title: {buff}
inline constexpr Module<int> BaseGain_Info{"BaseGain_Info", placement::kAboveMenu};

}  // namespace qf::modules
