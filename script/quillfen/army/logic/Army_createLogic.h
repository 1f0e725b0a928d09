#pragma once

#include <optional>

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_createControl.h"
#include "script/quillfen/flagship/Modules.h"

namespace qf {

class Army_FlagShipControl;
struct FleetSheet;

/// The fleet editor: a flagship slot, up to five stack slots, the fleet's figures, its name and a sheet of
/// its ships and stats. The pickers that its slots open send the changes; the editor redraws when the store
/// announces the fleet. A new fleet is a pending one of the editor's own until the server has formed it.
class Army_createLogic final : public Logic<Army_createControl, FleetEditorArgs> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const FleetEditorArgs& args) override;
    void destoryModule() override;

    void onButton_backClick();
    void onButton_closeClick();
    void onButton_ModifyClick();
    void onButton_InfoClick();

    /// The flagship picker's choice for a fleet that the server does not know yet.
    void setArmyHeroId(Long heroId);

    [[nodiscard]] KJ_TYPE kind() const { return argu().kind; }
    /// The fleet shown: the store's record, the pending fleet, or null before a flagship is chosen.
    [[nodiscard]] const Shared<ArmyRecord>& fleet() const { return info_; }
    [[nodiscard]] bool sheetOpen() const { return sheet_ == 1; }

private:
    /// A pending fleet is the editor's own, and the server has given it no state.
    [[nodiscard]] bool isPending() const { return info_ && !info_->flag; }
    [[nodiscard]] FleetSlotArgs slotArgs() const;
    void reFreshUI(const Shared<ArmyRecord>& fleet);
    void updateFlagShipArea();
    void updateShips();
    void updateArmyInfo(const ArmyRecord& fleet);
    void updateFlagShipInfo(const HeroRecord& hero);
    void addArmyInfo(const FleetSheet& sheet);
    void updateArmyBackClick(const Shared<ArmyRecord>& fleet);
    void onRename(bool confirmed, const std::string& name);

    Shared<ArmyRecord> info_;
    std::optional<Long> heroId_;
    Army_FlagShipControl* flagShip_ = nullptr;
    int sheet_ = 0;
    double posy_ = 0;
};

}  // namespace qf
