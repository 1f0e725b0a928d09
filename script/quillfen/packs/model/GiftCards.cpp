/*
 * Works out from plain numbers and flags how gift cards and the bar of the tiers look, without
 * touching a widget.
 */
#include "script/quillfen/packs/model/GiftCards.h"

#include <algorithm>
#include <cmath>

#include "platform/widget/LoadingBar.h"

namespace qf {
namespace {

constexpr int kNotYet = 0;
constexpr int kClaimable = 1;

}  // namespace

CardState giftCardState(int flag) {
    if (flag == kNotYet) return CardState::Dark;
    if (flag == kClaimable) return CardState::Bright;
    return CardState::Received;
}

CardState tierCardState(double threshold, double total, std::string_view totalRewards, std::string_view id) {
    if (threshold > total) return CardState::Dark;
    if (!id.empty() && totalRewards.find(id) != std::string_view::npos) return CardState::Received;
    return CardState::Bright;
}

// Expects rising thresholds and stops at the first one above the total. For 100, 300 and 600 with
// a total of 200, one tier is reached and half the way to the next is done, so the bar stands at
// 1.5 / 3, or 50. With each threshold reached, or none given, it is full.
double totalBarPercent(const std::vector<double>& thresholds, double total) {
    const auto tiers = static_cast<double>(thresholds.size());
    double reached = 0;
    double last = 0;
    for (const double threshold : thresholds) {
        if (threshold <= total) {
            ++reached;
            last = threshold;
            continue;
        }
        // A tier no higher than the one before it has no way to go: its share counts as empty.
        const double way = threshold - last;
        const double part = way > 0 ? std::clamp((total - last) / way, 0.0, 1.0) : 0.0;
        const double percent = LoadingBar::kFull * (part + reached) / tiers;
        return std::isfinite(percent) ? std::clamp(percent, 0.0, LoadingBar::kFull) : 0.0;
    }
    return LoadingBar::kFull;
}

}  // namespace qf
