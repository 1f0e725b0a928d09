#pragma once

#include "script/quillfen/friends/control/Friends_Item_ButtonControl.h"
#include "script/quillfen/friends/logic/FriendRows.h"

namespace qf {

/// The actions on a commander of a list: chat and profile for friends and enemies, the profile for the
/// blocked, and accepting or refusing a request.
class Friends_Item_ButtonLogic final : public PartLogic<Friends_Item_ButtonControl, FriendRowArgs> {
public:
    void updateView(const FriendRowArgs& fill) override;

    void onButton_slClick();
    void onButton_infoClick();
    void onButton_info_2Click() { onButton_infoClick(); }
    void onButton_jsClick();
    void onButton_jjClick();

private:
    FriendRowArgs fill_;
};

}  // namespace qf
