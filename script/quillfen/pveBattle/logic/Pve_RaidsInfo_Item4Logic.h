/*
 * Fills a list with the reward cells of one sweep run, whose item and count pairs come from
 * runDrops.
 */
#pragma once

#include "script/network/server2client/Campaign.h"
#include "script/quillfen/pveBattle/control/Pve_RaidsInfo_Item4Control.h"

namespace qf {

/// What one run dropped.
class Pve_RaidsInfo_Item4Logic final : public PartLogic<Pve_RaidsInfo_Item4Control, WireSweepReward> {
public:
    void updateView(const WireSweepReward& run) override;
};

}  // namespace qf
