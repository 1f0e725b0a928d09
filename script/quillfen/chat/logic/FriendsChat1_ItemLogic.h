#pragma once

#include "script/network/server2client/Friend.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/chat/control/FriendsChat1_ItemControl.h"

namespace qf {

/// Another player's line. A tap offers what can be done about its sender; the name takes the colour of how
/// the player stands towards them, and changes with it.
class FriendsChat1_ItemLogic final : public PartLogic<FriendsChat1_ItemControl, ChatLineArgs> {
public:
    void addSlot() override;
    void updateView(const ChatLineArgs& fill) override;

    void onPanel_1Click();

private:
    void layOutHeader(bool withVip);
    void colourName(RoleRelation::Kind relation);
    void onFriendChanged(const Shared<UpdateFriendMessage>& change);

    ChatLineArgs fill_;
    Timer age_;
};

}  // namespace qf
