/*
 * Sorts the star plunder's entries by rewardId and maps a raw reward status to a row's look.
 */
#include "script/quillfen/activity/model/Plunder.h"

#include <algorithm>

namespace qf::plunder {

std::vector<WireStarPlunder> inTierOrder(std::vector<WireStarPlunder> entries) {
    std::ranges::stable_sort(entries, {}, &WireStarPlunder::rewardId);
    return entries;
}

std::optional<TierLook> lookOf(int rewardStatus) {
    // The cast also takes numbers without an enumerator: 3 matches no case and ends at nullopt.
    switch (TierStatus{rewardStatus}) {
        case TierStatus::NotReached: return TierLook::Waiting;
        case TierStatus::Claimable: return TierLook::Claimable;
        case TierStatus::Claimed: return TierLook::Claimed;
    }
    return std::nullopt;
}

}  // namespace qf::plunder
