/*
 * Judges a rally's row and countdown from the values passed in, with no clock of its own.
 */
#include "script/quillfen/union/model/RallyRows.h"

#include <algorithm>

#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr int kJoined = 1;

}  // namespace

RallyJoin rallyJoinOf(const WireLeagueFocus& rally, int capacity, std::string_view playerName) {
    // The order of the tests decides: the player's own rally stays Own when full, and a full one
    // that the player has joined is Full.
    if (rally.senderName == playerName) return RallyJoin::Own;
    if (rally.curArmyNum == capacity) return RallyJoin::Full;
    if (rally.joinState == kJoined) return RallyJoin::Joined;
    return RallyJoin::Open;
}

std::optional<double> rallySecondsShown(Long millisLeft, int firings) {
    const double left = static_cast<double>(millisLeft) / kMillisPerSecond - firings;
    // Before any firing, time already run out shows as 0 instead of ending the countdown. From
    // 2500 ms the firings 0 to 3 give 2.5, 1.5, 0.5 and nothing.
    if (firings == 0) return std::max(left, 0.0);
    if (left <= 0) return std::nullopt;
    return left;
}

}  // namespace qf
