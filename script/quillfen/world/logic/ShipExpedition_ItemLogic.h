#pragma once

#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/control/ShipExpedition_ItemControl.h"
#include "script/quillfen/world/model/Expedition.h"

namespace qf {

/// A free fleet that may be sent: its flagship, power, cargo and what the march would take. Its host writes
/// the march's figures; the row keeps the fuel that it needs, and hands a send to its host.
class ShipExpedition_ItemLogic final : public PartLogic<ShipExpedition_ItemControl, ExpeditionRow> {
public:
    void setView() override;
    void requestMsg() override;
    void updateView(const ExpeditionRow& row) override;

    /// Campaign rows show no figures but the load.
    void showFigures(const TravelFigures& figures, bool campaign);

    void onButton_ExpeditionClick();
    void onButton_fanhuiClick();

private:
    ExpeditionRow row_;
    double fuelNeed_ = 0;
};

/// Sends, after the tests of fuel and energy, and tells `asker` alone how it went; a campaign fleet goes to
/// the chapters instead.
void gotoAttack(const SendAsker& asker, const SendOrder& order);

}  // namespace qf
