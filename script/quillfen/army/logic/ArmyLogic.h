#pragma once

#include <map>
#include <optional>

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/ArmyControl.h"
#include "script/stores/ArmyRecord.h"

namespace qf {

/// The fleet list, the player's or the alliance's, in the order the fleets were formed, with a row for a new
/// fleet at its end. A tap on a fleet opens its actions below it, and a second tap closes them. It draws what
/// the stores hold, and builds itself anew whenever they change.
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
    void onItemWidgetClick(Long armyId, Widget& container);
    void createArmyMenu(Long armyId, std::size_t position);
    void removeMenu();
    [[nodiscard]] std::optional<std::size_t> positionOf(const Node& item) const;
    void updateDisbandArmy(std::int64_t armyId);

    /// The fleets of the last rebuild, by id.
    std::map<Long, Shared<ArmyRecord>> fleets_;
    std::optional<std::size_t> touchIndex_;
    int touchStage_ = 0;
    std::optional<Long> menuId_;
    bool tapBlocked_ = false;
};

}  // namespace qf
