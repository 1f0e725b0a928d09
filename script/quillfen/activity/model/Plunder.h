#pragma once

#include <optional>
#include <vector>

#include "script/network/server2client/Activity.h"

// The star plunder's tiers, as the server states them.
namespace qf::plunder {

enum class TierStatus { NotReached = 0, Claimable, Claimed };

/// What a tier's row shows of its two buttons.
enum class TierLook { Waiting, Claimable, Claimed };

/// The entries by tier, lowest first; entries of one tier keep their order.
[[nodiscard]] std::vector<WireStarPlunder> inTierOrder(std::vector<WireStarPlunder> entries);

/// Nothing for a status that the server does not send, which leaves the layout's buttons.
[[nodiscard]] std::optional<TierLook> lookOf(int rewardStatus);

}  // namespace qf::plunder
