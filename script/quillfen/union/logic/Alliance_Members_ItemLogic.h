#pragma once

#include "script/network/server2client/League.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/union/control/Alliance_Members_ItemControl.h"
#include "script/quillfen/union/model/Members.h"

namespace qf {

/// What a member's row asks the member list to confirm and send.
enum class MemberAction { Promote, Expel, Transfer };

struct MemberRowFill {
    WireLeagueMember member;
    /// The member list's, which asks and sends, so that rows rebuilt in between lose no confirmed action.
    Callback<void(MemberAction, const WireLeagueMember&)> onAction;
    /// The group's, which lays its rows out again when the row's bar opens or closes.
    Callback<void()> onResize;
};

/// One member of the alliance, and the bar of what the player's post may do to them. What it offers is
/// settled when it is filled, from the post that the store holds then.
class Alliance_Members_ItemLogic final : public PartLogic<Alliance_Members_ItemControl, MemberRowFill> {
public:
    void updateView(const MemberRowFill& fill) override;

    void onImage_bgClick();
    void onButton_PZClick() { fill_.onAction(MemberAction::Transfer, fill_.member); }
    void onButton_1Click();
    void onButton_2Click();
    void onButton_3Click() { fill_.onAction(MemberAction::Promote, fill_.member); }
    void onButton_4Click() { fill_.onAction(MemberAction::Expel, fill_.member); }

    [[nodiscard]] bool barOpen() const { return view->Sprite_Menu->visible(); }
    [[nodiscard]] const WireLeagueMember& member() const { return fill_.member; }

private:
    void showStatus();
    void onStarInfo(const GetStarInfoBackMessage& star);

    MemberRowFill fill_;
    MemberActions actions_;
    bool awaitingStar_ = false;
};

}  // namespace qf
