#pragma once

#include <cstddef>
#include <vector>

#include "script/network/Long.h"

namespace qf {

// The member list's rules and geometry, which need no screen.

/// Whether a post is one of the five; a member of any other is left out of the list.
[[nodiscard]] constexpr bool isPost(int job) {
    return job >= 1 && job <= 5;
}

/// A member whose last time online lies below this (milliseconds of the server's clock) is online now.
inline constexpr Long kOnlineBelow = 1000;
[[nodiscard]] constexpr bool isOnline(Long lastTime) {
    return lastTime < kOnlineBelow;
}

/// What the player's post allows on a member's row, beyond writing and visiting, which anyone may. The
/// player's own row allows nothing.
struct MemberActions {
    bool promote = false;   ///< By one post, and never to the lead.
    bool expel = false;     ///< The leader only.
    bool transfer = false;  ///< Hand over the lead: the leader only.
    bool menu = true;       ///< Whether the row's bar opens at all.
};
[[nodiscard]] MemberActions actionsOn(int playerJob, int memberJob, bool ownRow);

/// The rows of a group stand one pitch apart below its header; an open action bar pushes the rows below it
/// further down.
inline constexpr double kMemberRowPitch = 85;
inline constexpr double kActionBarDrop = 68;

/// How far below the top of the rows each row's top lies, for rows whose bars are open or not, and how tall
/// they are together.
struct RowStacking {
    std::vector<double> tops;
    double height = 0;
};
[[nodiscard]] RowStacking stackRows(const std::vector<bool>& barsOpen);

}  // namespace qf
