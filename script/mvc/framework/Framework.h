#pragma once

#include "script/mvc/framework/EventBus.h"
#include "script/mvc/framework/PanelStack.h"

namespace qf {

/// The two things that every screen talks to: the event bus and the panel stack.
class Framework : public EventBus, public PanelStack {};

inline Framework* l_framework = nullptr;

}  // namespace qf
