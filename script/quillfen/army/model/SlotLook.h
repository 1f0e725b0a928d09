#pragma once

namespace qf {

class Node;

/// The sight that marks an empty slot, laid over `marker`: it appears once, then turns for as long as the
/// slot is empty.
void playPlaceholder(Node& marker);

/// Removes the sight again.
void stopPlaceholder(Node& marker);

/// The stack slots, from 1 to 6, that take the second look of the empty slot's lines, and of the filled
/// slot's frame.
[[nodiscard]] bool secondSlotLine(int index);
[[nodiscard]] bool secondSlotFrame(int index);

}  // namespace qf
