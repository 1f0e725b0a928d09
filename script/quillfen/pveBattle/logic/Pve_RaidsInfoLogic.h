#pragma once

#include <string>
#include <vector>

#include "script/network/server2client/Campaign.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_RaidsInfoControl.h"

namespace qf {

/// The drops of a run, "item|count;item|count;": every piece with an item and a count, in order.
[[nodiscard]] std::vector<std::pair<int, double>> runDrops(std::string_view drops);

/// A sweep's runs, one after the other about a second apart, the last of the answer first.
class Pve_RaidsInfoLogic final : public Logic<Pve_RaidsInfoControl> {
public:
    /// Lists these runs, replacing any not yet shown.
    void showRuns(const std::vector<WireSweepReward>& runs);

private:
    void showRound();
    void showItem4();

    std::vector<WireSweepReward> left_;
    int shown_ = 0;
};

}  // namespace qf
