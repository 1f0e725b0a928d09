#pragma once

#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_Apply_ItemControl.h"

namespace qf {

struct JoinRequestFill {
    WireJoinRole role;
    /// The panel's, which asks and sends: every approval answer rebuilds the rows, perhaps while the question
    /// about another request waits, and a yes must not go with the row it was asked from.
    Callback<void(const WireJoinRole&)> onApprove;
};

/// One request to join the alliance, which the leaders may approve.
class Alliance_Apply_ItemLogic final : public PartLogic<Alliance_Apply_ItemControl, JoinRequestFill> {
public:
    void updateView(const JoinRequestFill& fill) override;

    void onButton_PZClick() { fill_.onApprove(fill_.role); }

private:
    JoinRequestFill fill_;
};

}  // namespace qf
