#pragma once

#include "platform/core/Shared.h"
#include "script/mvc/framework/Module.h"

namespace qf {

struct QueueRecord;

struct AccelerateArgs {
    Shared<QueueRecord> queue;
    /// For a fleet on its way out: offers the one march item in place of the queue type's own.
    bool marchSpeedUp = false;
};

namespace modules {

inline constexpr Module<AccelerateArgs> Accelerate{"Accelerate"};

}  // namespace modules
}  // namespace qf
