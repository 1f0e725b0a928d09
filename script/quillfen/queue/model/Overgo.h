#pragma once

namespace qf {

struct QueueRecord;

/// A march may carry the choice of a shortcut. Between its fifth and tenth minute this asks the player, once;
/// after that it closes the choice. Call it on every tick of the job's countdown.
void checkOvergo(const QueueRecord& job);

}  // namespace qf
