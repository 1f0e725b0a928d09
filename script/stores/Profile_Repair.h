#pragma once

#include <array>
#include <string>

#include "script/network/server2client/Ship.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

/// The damaged ships of one design. Without that design in the ship store, they have no name and cost
/// nothing.
struct RepairRecord : WireSoldier {
    std::string name;
    std::array<double, 4> Resource_Use{};  ///< What building one ship takes of resources A to D.
    double Time_Use = 0;                   ///< And in seconds.
};

/// The ships that wait in the repair plant. It emits nothing: screens listen to the same message.
class Profile_Repair final : public Store {
public:
    Profile_Repair();
    void clear() override;

    [[nodiscard]] bool hasRepairShipList() const { return loaded_; }
    /// In order of id.
    [[nodiscard]] Records<RepairRecord> getRepairShipList() const { return shipList_.all(); }

private:
    void setRepairShipList(const GetRepairShipBackMessage& message);

    RecordTable<Long, RepairRecord> shipList_;
    bool loaded_ = false;
};

}  // namespace qf
