#pragma once

#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/control/Bounty_MenuControl.h"

namespace qf {

/// The hub of one kind of point: its maps, its pieces and the point the player holds. It keeps no point:
/// each time it asks the server again, and whatever screen asked, an answer opens the point's panel.
class Bounty_MenuLogic final : public Logic<Bounty_MenuControl, PointMenuArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const PointMenuArgs& args) override;
    void destoryModule() override;

    void onButton_14Click();
    void onButton_15Click();
    void onButton_16Click();

private:
    void onPoints(const GetExploreInfoBackMessage& answer);
};

}  // namespace qf
