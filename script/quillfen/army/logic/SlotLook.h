#pragma once

namespace qf {

class Node;

/// The sight that marks an empty slot, laid over `marker`: it appears once, then turns for as long as the
/// slot is empty.
void playPlaceholder(Node& marker);

/// Removes the sight again.
void stopPlaceholder(Node& marker);

}  // namespace qf
