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

    /// Takes the store's record of the building and draws it, once a frame after the store has merged a
    /// change; a building that the store does not hold yet, such as one about to be built, is drawn as given.
    void follow();
    void show(const BuildingRecord& record);
    void onDemolished() { order_.showDone(); }

    /// The sheets' reading of the building as the store last held it.
    BuildingData building_;
    Long price_ = 0;
    BuildOrder order_{*this};

    /// The job that is being counted down, or null.
    Shared<QueueRecord> job_;
};

}  // namespace qf
