#pragma once

#include <optional>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/framework/Module.h"
#include "script/network/Long.h"

namespace qf {

struct QueueRecord;
struct UseItemMessage;
class BaseLogic;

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

struct PropsArgs {
    int itemId = 0;
    /// What the item is used on, such as a queue; 0 for the player's base.
    Long id = 0;
    /// While the item's effect runs: when it ends, on the server's clock. The row counts down to it in place
    /// of its buttons.
    std::optional<Long> effectEndTime;
};

/// Uses an item for the screen that `part` is in, which then shows the answer; other screens only redraw on
/// the item store's signals. The screen keeps waiting when a use takes the last of the item and with it the
/// row that asked.
void askItemUse(BaseLogic& part, const UseItemMessage& message);

namespace modules {

/// Speeding up a queue: its countdown, and the boosts that the player holds or can buy.
/// Title: Speed up, or Afterburner for a march
inline constexpr Module<AccelerateArgs> Accelerate{"Accelerate"};
/// The members' requests for help with their queues, to help them all.
inline constexpr Module<> Queue_help{"Queue_help"};
/// A queue's row: what it works on and the time left, or that it is idle.
/// The queue widget: a sub-view, 608 x 96.
inline constexpr Part<QueueWidgetArgs> BuildQueue_Item{"BuildQueue_Item"};
/// An item's row, to use it, or to buy one and use it.
/// 608 wide.
inline constexpr Part<PropsArgs> Props{"Props"};

}  // namespace modules
}  // namespace qf
