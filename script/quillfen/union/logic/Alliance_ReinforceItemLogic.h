#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_ReinforceItemControl.h"

namespace qf {

/// One request for reinforcement. The player's own is withdrawn from its row; another's is answered with a
/// fleet sent to the requester's star.
class Alliance_ReinforceItemLogic final
    : public PartLogic<Alliance_ReinforceItemControl, WireReinforceRequest> {
public:
    void updateView(const WireReinforceRequest& request) override;

    void onButton_helpClick();

private:
    [[nodiscard]] bool isOwn() const;

    WireReinforceRequest request_;
};

}  // namespace qf
