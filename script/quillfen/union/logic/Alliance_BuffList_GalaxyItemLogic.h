#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_BuffList_GalaxyItemControl.h"

namespace qf {

/// A territory of the buffs list: whether it is at peace, the time to its next change, and the way to it.
class Alliance_BuffList_GalaxyItemLogic final
    : public PartLogic<Alliance_BuffList_GalaxyItemControl, WireLeagueBuff> {
public:
    void updateView(const WireLeagueBuff& entry) override;

    void onButton_PZClick();

private:
    int galaxyId_ = 0;
};

}  // namespace qf
