#pragma once

#include <deque>
#include <optional>

#include "script/network/server2client/City.h"
#include "script/stores/LevelKey.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"
#include "script/stores/TechData.h"

namespace qf {

/// A researched technology, with the effect of its level.
struct TechRecord {
    int id = 0;
    int level = 0;
    Effect effectId{};
    double value = 0;
};

/// The researched technologies.
class Profile_Tech final : public Store {
public:
    Profile_Tech();
    void clear() override;

    [[nodiscard]] bool hasTechInfo() const { return loaded_; }

    /// Empty until the list has arrived.
    [[nodiscard]] Records<TechRecord> getTechInfo() const { return techs_.all(); }
    /// Asks the server for the list on every call until it has arrived.
    void askForTechInfo() const;

    [[nodiscard]] int getTechLevel(int techId) const;

    /// Whether the technology is researched to that level or higher.
    [[nodiscard]] bool hasTech(int techId, int level) const;
    /// The same for a level-keyed id. Unlike a building requirement, 0 is not met.
    [[nodiscard]] bool hasTech(int levelKeyedId) const;

    /// Without a level, at the researched one.
    [[nodiscard]] std::optional<TechData> getTechData(int techId, std::optional<int> level = {}) const;

    [[nodiscard]] double getEffectValue(Effect effect) const;

    /// A research time after the reductions by buildings and research. Nothing shortens alliance research.
    [[nodiscard]] double getBuindTime(double time, TecType type) const;

private:
    void setTechInfo(const GetTechInfoBackMessage& message);
    void updateTechInfo(const WireTechLevels& entry);
    void tellTutorial(std::deque<LevelKey> pending, double delay);

    RecordTable<int, TechRecord> techs_;
    bool loaded_ = false;
};

}  // namespace qf
