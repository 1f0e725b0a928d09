#pragma once

#include <cstddef>

namespace qf {

/// The most players that each of the lists of friends, enemies and blocked players holds. The server refuses
/// one more with "the list is full", and the client keeps no more than that of what it is sent.
inline constexpr std::size_t kMostListed = 8;

/// The most requests to become friends that wait at once (ours: no rule gives a number). The server asks for
/// no more, and the client keeps no more than that.
inline constexpr std::size_t kMostApplications = 30;

}  // namespace qf
