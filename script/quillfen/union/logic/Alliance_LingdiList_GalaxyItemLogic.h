#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_LingdiList_GalaxyItemControl.h"

namespace qf {

/// One territory of the alliance: its galaxy, state, the time to its next change and its buff. Its button
/// shows the galaxy on the map.
class Alliance_LingdiList_GalaxyItemLogic final
    : public PartLogic<Alliance_LingdiList_GalaxyItemControl, WireBattleMarkStar> {
public:
    void updateView(const WireBattleMarkStar& territory) override;

    void onButton_PZClick();

private:
    /// The galaxy as the tower's sheet row gives it, 0 for a tower without one.
    int galaxyId_ = 0;
};

}  // namespace qf
