#pragma once

// The server's answers to what the star panels ask.
namespace qf {

enum class ScoutResult { Started = 1, Busy = 6 };

enum class RelocationResult { Moved = 1 };

}  // namespace qf
