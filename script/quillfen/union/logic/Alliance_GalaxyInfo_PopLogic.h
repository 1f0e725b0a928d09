#pragma once

#include <optional>

#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_GalaxyInfo_PopControl.h"
#include "script/quillfen/world/StarJump.h"

namespace qf {

/// A territory of the region overview. Its way in takes the map to the galaxy's main star and closes the
/// overview; the alliance's leaders may unite with the holder of a territory in preparation, or dissolve
/// that.
class Alliance_GalaxyInfo_PopLogic final : public Logic<Alliance_GalaxyInfo_PopControl, TerritoryArgs> {
public:
    Alliance_GalaxyInfo_PopLogic();

    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const TerritoryArgs& territory) override;

    void onButton_NowShipClick() { enter(); }
    void onButton_NowShip_1Click() { enter(); }
    void onButton_lianheClick() { ally(AllyOrUnallyForStarMessage::kUnite); }
    void onButton_jiesanClick() { ally(AllyOrUnallyForStarMessage::kDissolve); }

private:
    void draw();
    void drawTexts();
    void enter();
    void ally(int allyType);

    std::optional<TerritoryArgs> territory_;
    StarJump jump_;
};

}  // namespace qf
