#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_BuffList_BuffItemControl.h"

namespace qf {

/// A galaxy buff: what it does, how long it lasts or has left, and the button that opens it through its
/// pop-up or closes it. Only the posts that may touch the buffs get further than a toast.
class Alliance_BuffList_BuffItemLogic final
    : public PartLogic<Alliance_BuffList_BuffItemControl, WireLeagueBuff> {
public:
    void updateView(const WireLeagueBuff& entry) override;

    void onButton_PZClick();

private:
    enum class State { Idle, Running, Unknown };

    void showIdle();
    void showRunning();
    void onClosed(const CommonResultMsgMessage& result);
    void onCloseRefused(const Refusal& refusal);

    WireLeagueBuff entry_;
    State state_ = State::Unknown;
};

}  // namespace qf
