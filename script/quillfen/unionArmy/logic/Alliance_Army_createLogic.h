#pragma once

#include <optional>

#include "script/quillfen/unionArmy/Modules.h"
#include "script/quillfen/unionArmy/control/Alliance_Army_createControl.h"

namespace qf {

class Alliance_Army_FlagShipControl;
struct HeroRecord;

/// A fleet laid out as a flagship slot and six holders for stacks, with the summary of the flagship chosen
/// for it. It sends and stores nothing. Opened on a fleet it shows that fleet's flagship and stays so; opened
/// on none, each flagship that the picker hands back fills the slot, the first ship slot and the summary
/// anew.
class Alliance_Army_createLogic final : public Logic<Alliance_Army_createControl, Shared<ArmyRecord>> {
public:
    void setView() override;
    void updateView(const Shared<ArmyRecord>& fleet) override;

    /// The picker's answer: the flagship that the player confirms. One that the store lacks changes nothing.
    void setHeroId(Long heroId);

    void onButton_InfoClick();

private:
    void addFlagShip();
    void addSoldiers();
    void loadHeroInfo(const HeroRecord& hero);

    std::optional<Long> heroId_;
    Alliance_Army_FlagShipControl* flagShip_ = nullptr;
    bool drawerOpen_ = false;
    double foldedY_ = 0;
};

}  // namespace qf
