#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/control/Alliance_ReinforceInfoControl.h"

namespace qf {

/// The player's own request for reinforcement. It closes by itself alone, so that the list beneath stays.
class Alliance_ReinforceInfoLogic final : public Logic<Alliance_ReinforceInfoControl> {
public:
    void setView() override;

    void onButton_CeateClick();

private:
    void onRequested(const CommonResultMsgMessage& result);
    void onRefused(const Refusal& refusal);
};

}  // namespace qf
