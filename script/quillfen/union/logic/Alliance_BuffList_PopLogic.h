#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_BuffList_PopControl.h"

namespace qf {

/// What opening a galaxy buff costs, against the alliance's stock when it opened. It sends the opening only
/// when every cost shown is met, and hears nothing back: the buffs list shows the outcome.
class Alliance_BuffList_PopLogic final : public Logic<Alliance_BuffList_PopControl, WireLeagueBuff> {
public:
    void setView() override;
    void updateView(const WireLeagueBuff& entry) override;

    void onButton_NowShipClick();

private:
    bool canOpen_ = false;
};

}  // namespace qf
