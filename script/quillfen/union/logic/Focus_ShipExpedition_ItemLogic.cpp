/*
 * Draws one fleet for either rally list and turns a tap on Send into an order for that list's
 * callback. The row decides nothing about fuel or energy; it passes both on with the order.
 */
#include "script/quillfen/union/logic/Focus_ShipExpedition_ItemLogic.h"

#include "script/quillfen/world/model/FleetRowLook.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {

void Focus_ShipExpedition_ItemLogic::setView() {
    view->Image_28->setVisible(false);
    view->Button_fanhui->setVisible(false);
}

void Focus_ShipExpedition_ItemLogic::updateView(const RallyFleetRow& row) {
    row_ = row;
    // A row without a fleet draws nothing, and its tap is ignored below.
    if (!row.army) return;
    const ArmyRecord& army = *row.army;
    const FleetRowLook look = fleetRowLookOf(*view);
    drawFleetRow(look, army, row.index, row.index);
    switch (row.shown) {
        case RallyFleetRow::Figures::March:
            drawMarchFigures(look, row.figures, energyOfFlagship(army.heroId));
            break;
        case RallyFleetRow::Figures::Energy: look.energy->setText(energyOfFlagship(army.heroId)); break;
        case RallyFleetRow::Figures::LoadOnly: hideMarchFigures(look); break;
    }
    // Drawn for every choice of figures, so LoadOnly still states the load after the march figures
    // are hidden.
    drawFleetLoad(look, army, row.figures);
}

void Focus_ShipExpedition_ItemLogic::onButton_ExpeditionClick() {
    if (!row_.army || !row_.send) return;
    const ArmyRecord& army = *row_.army;
    // Looked up at the tap, so the order carries the flagship's energy of that moment, not the one
    // drawn. An unknown flagship gives no value, which differs from an energy of 0.
    const auto hero = l_profile->flagShip->getHeroDateWithId(army.heroId);
    row_.send({.armyId = army.id,
               .heroId = army.heroId,
               .fuelNeed = row_.fuelNeed,
               .energy = hero ? std::optional{hero->energy} : std::nullopt});
}

}  // namespace qf
