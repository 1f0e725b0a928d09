#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/network/server2client/City.h"
#include "script/stores/BuildingData.h"
#include "script/stores/DropLog.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

/// What stands on one slot of the city. An update changes it in place.
struct BuildingRecord {
    int indexId = 0;  ///< The slot.
    int buildingId = 0;
    int level = 0;
    BuildingState state{};
    std::vector<BuildingEffect> effects;

    /// A removed building keeps its record, at level 0, and counts for nothing.
    [[nodiscard]] bool removed() const { return state == BuildingState::Removed; }
};

/// The city's buildings, and the rules for placing and raising them.
///
/// A building stands on one of the city's plots and is of a kind that the building sheet describes: a record
/// of another slot or kind is nothing the city can show, so it is dropped. That keeps no more records than
/// plots times kinds, whatever the server sends.
class Profile_Building final : public Store {
public:
    Profile_Building();
    void clear() override;

    [[nodiscard]] bool hasBuildingList() const { return loaded_; }

    /// By kind, then by slot; empty until the list has arrived.
    [[nodiscard]] Records<BuildingRecord> getBuildingList() const;
    /// Asks the server for the list on every call until it has arrived.
    void askForBuildingList() const;

    /// The buildings of one kind by slot, removed ones included.
    [[nodiscard]] Records<BuildingRecord> getBuildingByID(int buildingId) const;
    [[nodiscard]] int getBuildingMaxLeve(int buildingId) const;
    [[nodiscard]] int getBuildingCount(int buildingId) const;

    /// Whether a building of the kind stands at that level or higher.
    [[nodiscard]] bool hasBuilding(int buildingId, int level) const;
    /// The same for a requirement: a level-keyed id, or 0 for none, which is always met.
    [[nodiscard]] bool hasBuilding(int requirement) const;

    [[nodiscard]] bool canBuild(const BuildingData& data) const;
    /// Whether the city has every building that the level asks for.
    [[nodiscard]] bool requirementsMet(const BuildingLevel& step) const;
    [[nodiscard]] bool canLeveUp(const BuildingData& data) const;

    /// The sum of an effect over the buildings of one kind, or over all.
    [[nodiscard]] double getBuildingEffectValue(int buildingId, Effect effect) const;
    [[nodiscard]] double getEffectValue(Effect effect) const;

    /// A construction time after the reductions by buildings, research and buffs.
    [[nodiscard]] double getBuindTime(double time) const;

    [[nodiscard]] static std::optional<BuildingData> getBuildingData(int buildingId, int level);
    [[nodiscard]] static std::optional<BuildingData> getBuildingDataIDLV(int levelKeyedId);
    [[nodiscard]] static std::string getBuildingName(int buildingId);

private:
    void setBuildingList(const GetBuildingBackMessage& message);
    void updateBuilding(const WireBuilding& entry);
    /// Whether the sheets know the record's plot and kind; a sheet that lists nothing allows everything.
    [[nodiscard]] bool fitsTheCity(const WireBuilding& entry);

    /// By kind, then by slot.
    std::map<int, RecordTable<int, BuildingRecord>> buildings_;
    bool loaded_ = false;
    DropLog dropped_{"the city"};
};

}  // namespace qf
