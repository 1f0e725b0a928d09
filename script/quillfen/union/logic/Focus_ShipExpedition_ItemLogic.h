#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/quillfen/union/control/Focus_ShipExpedition_ItemControl.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/TravelFigures.h"

namespace qf {

/// A free fleet that may join or start a rally: the same look as a send row's, with the figures that its list
/// chooses, and a send that its list makes.
struct RallyFleetRow {
    /// What the row states of the march: its time, fuel and energy; only the energy; or only the load.
    enum class Figures { March, Energy, LoadOnly };

    Shared<ArmyRecord> army;
    int index = 1;
    TravelFigures figures;
    Figures shown = Figures::March;
    /// What a send needs of the city's fuel.
    double fuelNeed = 0;
    /// The list's, so that it outlives the row.
    Callback<void(const SendOrder&)> send;
};

/// A free fleet in the list of those that may join or start a rally: its flagship, its march, and Send.
class Focus_ShipExpedition_ItemLogic final
    : public PartLogic<Focus_ShipExpedition_ItemControl, RallyFleetRow> {
public:
    void setView() override;
    void updateView(const RallyFleetRow& row) override;

    void onButton_ExpeditionClick();

private:
    RallyFleetRow row_;
};

}  // namespace qf
