#pragma once

#include "script/network/Signal.h"

namespace qf {

enum class ResourceType;

/// From the city store, once it holds them: the city's place and stock, and one resource's new amount.
inline constexpr Signal<> g_signal_City_Info{11410_bus};
inline constexpr Signal<ResourceType> g_signal_City_Resource{11411_bus};

}  // namespace qf
