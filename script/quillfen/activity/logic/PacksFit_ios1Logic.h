#pragma once

#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/PacksFit_ios1Control.h"

namespace qf {

/// The power ranking: when it runs, the player's place and its rewards, and every band.
class PacksFit_ios1Logic final : public Logic<PacksFit_ios1Control> {
public:
    void requestMsg() override;

    void showItem(const GetFightPowerCompetitionBackMessage& answer);
};

}  // namespace qf
