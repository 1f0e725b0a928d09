#pragma once

namespace qf {

/// The one row of Player_initial_role, from which every role starts.
inline constexpr int kInitialRole = 1;

}  // namespace qf
