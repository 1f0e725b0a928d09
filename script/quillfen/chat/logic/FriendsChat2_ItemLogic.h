#pragma once

#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/chat/control/FriendsChat2_ItemControl.h"

namespace qf {

/// The player's own line, laid out from the right.
class FriendsChat2_ItemLogic final : public PartLogic<FriendsChat2_ItemControl, ChatLineArgs> {
public:
    void updateView(const ChatLineArgs& fill) override;

private:
    void layOutHeader(bool withVip);

    Timer age_;
};

}  // namespace qf
