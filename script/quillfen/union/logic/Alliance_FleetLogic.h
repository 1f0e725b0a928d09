#pragma once

#include <vector>

#include "script/network/server2client/World.h"
#include "script/quillfen/union/control/Alliance_FleetControl.h"
#include "script/quillfen/world/Modules.h"

namespace qf {

/// The fleets for a contested star: in send mode the player's or the alliance's free fleets, each with what
/// the march takes; in stationed mode those of them that stand at the star, to call back. The star panel
/// below it hears the result of a send.
class Alliance_FleetLogic final : public Logic<Alliance_FleetControl, ExpeditionArgs> {
public:
    enum class Tab { Personal = 1, Alliance = 2 };

    void updateView(const ExpeditionArgs& star) override;

    /// A tab, from 1, as the layout's tabs stand.
    void showTab(Tab tab);

private:
    [[nodiscard]] bool stationed() const;
    void onMarkFleets(const GetMarkArmysBackMessage& answer);
    /// The tab's fleets as rows: the free ones, or those at the star, the oldest first.
    [[nodiscard]] Records<ArmyRecord> fleetsOf(Tab tab) const;
    void addPersonalRows(const Records<ArmyRecord>& fleets);
    void addAllianceRows(const Records<ArmyRecord>& fleets);

    ExpeditionArgs star_;
    Tab tab_ = Tab::Personal;
    /// The fleets at the star, once the server has named them.
    std::vector<Long> atStar_;
};

}  // namespace qf
