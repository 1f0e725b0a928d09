#pragma once

#include <array>

#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_MembersControl.h"
#include "script/quillfen/union/logic/Alliance_Members_ItemLogic.h"

namespace qf {

class Alliance_Rank1_ItemLogic;

/// The alliance's members in five groups by post, the leader's on top. The rows ask it to confirm a
/// promotion, an expulsion or the transfer of the lead, so that rows rebuilt by a later answer lose nothing
/// that the player has confirmed: the question holds the member's id and post by value.
class Alliance_MembersLogic final : public Logic<Alliance_MembersControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void onListView_ListClick();

    /// The group of a post, 1 to 5.
    [[nodiscard]] Alliance_Rank1_ItemLogic& group(int job) const;

private:
    void onMembers(const GetLeagueMemberBackMessage& answer);
    void onRowAction(MemberAction action, const WireLeagueMember& member);
    void expel(Long roleId, bool peace);
    void onResult(const CommonResultMsgMessage& answer);

    /// By post, from the members' group to the leader's.
    std::array<Weak<Alliance_Rank1_ItemLogic>, 5> groups_;
};

}  // namespace qf
