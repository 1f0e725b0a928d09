#pragma once

#include <map>
#include <optional>

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/ArmyControl.h"
#include "script/stores/ArmyRecord.h"
#include "script/stores/HeroRecord.h"

namespace qf {

/// The fleet list, the player's or the alliance's, in the order the fleets were formed, with a row for a new
/// fleet at its end. A tap on a fleet opens its actions below it, and a second tap closes them. It draws what
/// the stores hold: an update of a fleet that it shows redraws that fleet's row alone, and it builds itself
/// anew only when the fleets themselves change (one comes or goes, or a whole list brings new records).
class ArmyLogic final : public Logic<ArmyControl, KJ_TYPE> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const KJ_TYPE& kind) override;

    [[nodiscard]] KJ_TYPE kind() const { return argu(); }

private:
    void reFreshUI();
    void updateList();
    void addRow(const Shared<ArmyRecord>& army, std::size_t position);
    /// Redraws the row of a fleet that the list shows as it is now.
    void redrawRow(const Shared<ArmyRecord>& army);
    /// Redraws the rows of the fleets that the flagship leads.
    void redrawRowsLedBy(const Shared<HeroRecord>& flagship);
    /// The fleets to show, in order; nothing until the player's own list has come.
    [[nodiscard]] std::optional<Records<ArmyRecord>> fleetsToShow() const;
    void onItemWidgetClick(Long armyId, Widget& container);
    void createArmyMenu(Long armyId, std::size_t position);
    void removeMenu();
    /// Removes the menu, and forgets which row it was under.
    void closeMenu();
    [[nodiscard]] std::optional<std::size_t> positionOf(const Node& item) const;
    void updateDisbandArmy(std::int64_t armyId);

    /// The fleets of the last rebuild, by id, and in the order of their rows.
    std::map<Long, Shared<ArmyRecord>> fleets_;
    Records<ArmyRecord> shown_;
    std::optional<std::size_t> touchIndex_;
    int touchStage_ = 0;
    std::optional<Long> menuId_;
    bool tapBlocked_ = false;
};

}  // namespace qf
