#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Focus_Ship_ExpeditionControl.h"

namespace qf {

/// The player's free fleets to join a rally with, each with the fuel of its march through the starter's star
/// to the target. A join closes every panel; a refused one returns to the rallies, asked for anew.
class Focus_Ship_ExpeditionLogic final : public Logic<Focus_Ship_ExpeditionControl, WireLeagueFocus> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const WireLeagueFocus& rally) override;

private:
    void draw();
    void join(const SendOrder& order);
    void onJoined(const CommonResultMsgMessage& answer);
    void onJoinRefused(const Refusal& refusal);
};

}  // namespace qf
