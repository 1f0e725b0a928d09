#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/mvc/framework/Module.h"

namespace qf {

struct QueueRecord;

struct AccelerateArgs {
    Shared<QueueRecord> queue;
    /// For a fleet on its way out: offers the one march item in place of the queue type's own.
    bool marchSpeedUp = false;
};

/// Which job the queue widget shows: a running one of the type, and if given, on that slot or else that
/// kind of building.
struct QueueWidgetArgs {
    QueueType type{};
    std::optional<int> indexId;
    std::optional<int> buildingId;
    /// Called when the job's countdown reaches zero.
    Callback<void()> callback;
};

namespace modules {

inline constexpr Module<AccelerateArgs> Accelerate{"Accelerate"};
inline constexpr Module<> Queue_help{"Queue_help"};
/// The queue widget: a sub-view, 608 x 96.
inline constexpr Part<QueueWidgetArgs> BuildQueue_Item{"BuildQueue_Item"};

}  // namespace modules
}  // namespace qf
