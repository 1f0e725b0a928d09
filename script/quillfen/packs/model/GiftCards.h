#pragma once

#include <string_view>
#include <vector>

namespace qf {

/// How a gift card shows its gift: still out of reach, to be claimed, or received.
enum class CardState { Dark, Bright, Received };

/// A galaxy gift by its flag; a flag that is none of the three shows as claimed.
[[nodiscard]] CardState giftCardState(int flag);

/// A cumulative tier: out of reach above the total, received once its id appears in `totalRewards` (which
/// the server gives without a separator), else to be claimed.
[[nodiscard]] CardState tierCardState(double threshold, double total, std::string_view totalRewards,
                                      std::string_view id);

/// How far the bar of the cumulative tiers is filled, from 0 to 100. Each tier owns an equal share, and the
/// share of the first tier above the total fills in proportion to the way there from the tier before.
[[nodiscard]] double totalBarPercent(const std::vector<double>& thresholds, double total);

}  // namespace qf
