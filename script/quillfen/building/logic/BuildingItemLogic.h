#pragma once

#include "platform/core/Shared.h"
#include "script/quillfen/building/control/BuildingItemControl.h"
#include "script/quillfen/building/model/BuildOrder.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/QueueRecord.h"

namespace qf {

/// The card at the top of a building's screens. In the building panel it leads to the details and to
/// demolition; in the details panel it builds and upgrades. While the building is busy it counts down.
class BuildingItemLogic final : public PartLogic<BuildingItemControl, BuildingData> {
public:
    void addSlot() override;
    void removeSlot() override { order_.abandon(); }
    void updateView(const BuildingData& building) override;

    void onInfobtn_1Click() { order_.placeOnQueue(building_); }
    void onInfobtn_2Click() { order_.placeOnQueue(building_); }
    void onBuildbtn_1Click() { order_.placeForGold(building_, price_); }
    void onBuildbtn_2Click() { order_.placeForGold(building_, price_); }
    void onBuildbtn_4Click() { order_.placeForGold(building_, price_); }
    void onInfobtn_3Click() const;
    void onInfobtn_4Click() const { onInfobtn_3Click(); }
    void onBuildbtn_3Click() const;
    void onInfobtn_5Click() const;

private:
    void draw();
    void showActions() const;
    void showDetailsGroup(const std::string& reason) const;

    void startCountdown();
    void endCountdown();
    [[nodiscard]] double secondsLeft();

    /// Takes the store's record of the building, once the store has merged a change of it.
    void follow(const Shared<BuildingRecord>& record);
    void show(const BuildingRecord& record);
    void onDemolished() { order_.showDone(); }

    /// The sheets' reading of the building that the store holds, or of the step that its countdown has ended.
    BuildingData building_;
    Long price_ = 0;
    BuildOrder order_{*this};

    /// The job that is being counted down, or null.
    Shared<QueueRecord> job_;
};

}  // namespace qf
