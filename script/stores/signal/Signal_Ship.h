#pragma once

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct TemplateRecord;

/// From the ship store, once it holds them: a pushed design, and a design whose stock it has counted anew.
inline constexpr Signal<Shared<TemplateRecord>> g_signal_Ship_Design{11720_bus};
inline constexpr Signal<Shared<TemplateRecord>> g_signal_Ship_Stock{11721_bus};

}  // namespace qf
