#pragma once

#include "script/quillfen/friends/control/Friends_ItemControl.h"
#include "script/quillfen/friends/logic/FriendRows.h"

namespace qf {

/// A commander of a list: name, alliance and power. A tap opens or closes the bar of actions below it.
class Friends_ItemLogic final : public PartLogic<Friends_ItemControl, FriendRowArgs> {
public:
    void updateView(const FriendRowArgs& fill) override;

    void onImage_bgClick();

    [[nodiscard]] bool barOpen() const { return bar_ != nullptr; }

private:
    void openBar();
    void closeBar();

    FriendRowArgs fill_;
    Node* bar_ = nullptr;
};

}  // namespace qf
