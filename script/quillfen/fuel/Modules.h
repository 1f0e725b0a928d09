#pragma once

#include "script/framework/Module.h"

namespace qf::modules {

/// Ordering fuel from the fuel plant.
/// The fuel plant's info panel, which opens it, shows the server's answer.
inline constexpr Module<> Fuel_Production{"Fuel_Production"};

}  // namespace qf::modules
