#pragma once

#include <string>

#include "script/network/server2client/Common.h"

namespace qf {

/// The server's refusals of the timed activities. Each but 7 has its text, "ACTIVITY_STATE_" and the number.
enum class ActivityState {
    Done = 1,
    NotRunning,      ///< Outside the activity's window, or switched off.
    Ended,           ///< Nothing is left of it for this player: every level invested, say.
    NothingToClaim,  ///< The tier has not been reached.
    NotBought,       ///< No diamonds bought today, for the continuous recharge.
    Claimed,         ///< Claimed already.
    VipTooLow = 8,   ///< The level needs a higher VIP level.
    TooPoor,         ///< Not enough diamonds for the stake.
    Unknown,         ///< No such tier or level, or not the next level.
};

/// The toast of a refused investment or claim: the text of its code, or an empty one for a code without a
/// text. A lost link, and the generic result's success, have none.
void toastActivityRefusal(const Refusal& refusal);

/// The key of the code's text, or an empty text for a code that has none.
[[nodiscard]] std::string activityStateKey(const Refusal& refusal);

}  // namespace qf
