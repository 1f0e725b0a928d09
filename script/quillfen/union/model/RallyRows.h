#pragma once

#include <optional>
#include <string_view>

#include "script/network/Long.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/rules/union/Rally.h"

namespace qf {

// The alliance's rallies on the screen: whether the player may join one, and its countdown.

/// What a rally's row offers: nothing on the player's own, a full or joined one that takes no touch, or a
/// join.
enum class RallyJoin { Own, Full, Joined, Open };

/// Full only at exactly the capacity; joined only as the server says it.
[[nodiscard]] RallyJoin rallyJoinOf(const WireLeagueFocus& rally, int capacity, std::string_view playerName);

/// The seconds that a rally's countdown shows after `firings` of its one-second timer, from the time left
/// that the list gave: nothing once they have run out (the first firing at or below 0), never below 0 before.
[[nodiscard]] std::optional<double> rallySecondsShown(Long millisLeft, int firings);

}  // namespace qf
