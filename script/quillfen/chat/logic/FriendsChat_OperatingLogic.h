#pragma once

#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/chat/control/FriendsChat_OperatingControl.h"
#include "script/quillfen/world/StarJump.h"
#include "script/stores/Profile_Friend.h"

namespace qf {

/// What can be done about the sender of a chat line: find their base on the map (a friend's or an enemy's)
/// or write to them, see their profile, or chat with them in private.
class FriendsChat_OperatingLogic final : public Logic<FriendsChat_OperatingControl, ChatLineArgs> {
public:
    FriendsChat_OperatingLogic();

    void setView() override;
    void updateView(const ChatLineArgs& line) override { draw(line); }
    void show(const ChatLineArgs& line) override { draw(line); }

    void onButton_qwClick();
    void onButton_AttackClick();
    void onButton_FQClick();

private:
    void draw(const ChatLineArgs& line);
    void locate(FriendType list);
    void writeMail();

    ChatLineArgs shown_;
    RoleRelation::Kind relation_ = RoleRelation::Kind::None;
    /// Hosted by the world store: its first step closes this pop-up, while a logout must end it.
    StarJump jump_;
};

}  // namespace qf
