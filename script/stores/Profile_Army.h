#pragma once

#include <optional>

#include "script/stores/ArmyRecord.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

/// The player's fleets, which the server calls armies. Each follows the changes of its flagship.
///
/// A fleet is led by a flagship, and a player has no more flagships than the command center berths at its
/// highest level, so the store keeps no more fleets than that (mostFleets): a new id beyond them is dropped.
class Profile_Army final : public Store {
public:
    Profile_Army();
    void clear() override;

    /// The flagships that the command center berths at its highest level; 0, and no limit, where the sheets
    /// say nothing of it.
    [[nodiscard]] static std::size_t mostFleets();

    [[nodiscard]] bool hasArmyList() const { return loaded_; }
    [[nodiscard]] Records<ArmyRecord> getArmyList() const { return armies_.all(); }

    // Each of these gives null when there is no such fleet.
    [[nodiscard]] Shared<ArmyRecord> getArmyDateWithId(Long id) const { return armies_.find(id); }
    [[nodiscard]] Shared<ArmyRecord> getArmyInfoByHeroId(Long heroId) const;

    /// The class, 1 to 4, of one of the player's designs, among those held. Never asks.
    [[nodiscard]] static std::optional<int> getShipType(Long templateId);
    /// Asks the ship store for the classes, in order, that getShipType looks through up to the one that holds
    /// the design.
    static void askForShipType(Long templateId);

private:
    void setArmyList(const ReArmyListMessage& message);
    void updateArmyList(const WireArmy& entry);
    void setDisbandArmy(const DisbandArmyResultMessage& message);
    void updateArmyInfo(const std::optional<Long>& heroId);
    /// Null for a new fleet beyond mostFleets.
    Shared<ArmyRecord> reviewArmyDate(const WireArmy& entry);

    RecordTable<Long, ArmyRecord> armies_;
    bool loaded_ = false;
};

}  // namespace qf
