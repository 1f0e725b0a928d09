#pragma once

#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_Apply_ItemControl.h"

namespace qf {

/// One request to join the alliance, which the leaders may approve.
class Alliance_Apply_ItemLogic final : public PartLogic<Alliance_Apply_ItemControl, WireJoinRole> {
public:
    void updateView(const WireJoinRole& role) override;

    void onButton_PZClick();

private:
    WireJoinRole info_;
};

}  // namespace qf
