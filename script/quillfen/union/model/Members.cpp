/*
 * Decides from plain values what a post may do on a member's row and where the rows stand.
 */
#include "script/quillfen/union/model/Members.h"

namespace qf {

namespace {

constexpr int kLeader = 5;

}  // namespace

MemberActions actionsOn(int playerJob, int memberJob, bool ownRow) {
    if (ownRow) return {.menu = false};
    const bool leads = playerJob == kLeader;
    // The gap of more than 1 keeps the promoted member below the player: post 4 may raise 2 to 3,
    // but not 3 to 4.
    return {.promote = isPost(playerJob) && isPost(memberJob) && playerJob - memberJob > 1,
            .expel = leads,
            .transfer = leads && memberJob != kLeader};
}

RowStacking stackRows(const std::vector<bool>& barsOpen) {
    RowStacking stacking;
    stacking.tops.reserve(barsOpen.size());
    for (const bool open : barsOpen) {
        // Taken before the row's own height is added: an open row, then a closed one, give tops 0
        // and 153 and height 238.
        stacking.tops.push_back(stacking.height);
        stacking.height += kMemberRowPitch + (open ? kActionBarDrop : 0);
    }
    return stacking;
}

}  // namespace qf
