#pragma once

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

}  // namespace qf
