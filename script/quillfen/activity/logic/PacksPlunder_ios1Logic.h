#pragma once

#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/PacksPlunder_ios1Control.h"

namespace qf {

/// The star plunder: its window and its tiers in order, each claimed from its row.
class PacksPlunder_ios1Logic final : public Logic<PacksPlunder_ios1Control> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void getPlunderInfo(const GetStarPlunderBackMessage& info);
    void getPlunderReward(const GetStarPlunderRewardBackMessage& answer);
};

}  // namespace qf
