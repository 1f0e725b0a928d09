#pragma once

#include "script/mvc/framework/EventBus.h"

namespace qf {

/// The event bus.
class Framework : public EventBus {};

inline Framework* l_framework = nullptr;

}  // namespace qf
