#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/world/control/GalaxyArea_ItemControl.h"

namespace qf {

/// The chart of the regions, with the player's own marked and a badge for each territory.
class GalaxyArea_ItemLogic final : public PartLogic<GalaxyArea_ItemControl> {
public:
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    /// The button's tag is its region.
    void onRegionClick(const Button& button);

private:
    void showTerritories(const LeagueBattleMarkStarInfoBackMessage& message);

    /// The swelling copy of the region that is about to open.
    Weak<Node> zoom_;
};

}  // namespace qf
