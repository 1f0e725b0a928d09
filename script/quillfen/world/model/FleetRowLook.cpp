/*
 * Fills the widgets of a fleet row through the pointers in FleetRowLook, so lists with different
 * controls share one way of drawing. The functions keep no state and are independent of each
 * other: one draws the fleet, one the march's figures, one the load. They test none of the
 * pointers, so the look must be complete for the function called.
 */
#include "script/quillfen/world/model/FleetRowLook.h"

#include <fmt/format.h>

#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/world/model/Expedition.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {

void drawFleetRow(const FleetRowLook& look, const ArmyRecord& army, int place, int number) {
    look.name->setText(fleetName(army.name));
    look.power->setText(StringUtil::format(army.Combat_Power));
    look.cargo->setText(std::to_string(army.ton));
    // The flagship's card is drawn from the player's own record of that hero, looked up by the
    // fleet's hero id.
    fillPart(look.flagship, modules::Flagship_Small_Item,
             l_profile->flagShip->getHeroDateWithId(army.heroId));
    showDigitsCentred(*look.position, kLevelDigits, number);
    l_guideModel->announceRow(*look.row, place, kNextFrameReportDelay);
}

void drawMarchFigures(const FleetRowLook& look, const TravelFigures& figures, const std::string& energy) {
    // A figure that is unset clears its text, so nothing from an earlier draw stays behind.
    look.time->setText(figures.seconds ? StringUtil::formatDuration(*figures.seconds) : std::string{});
    look.fuel->setText(figures.fuel ? StringUtil::format(*figures.fuel) : std::string{});
    look.energy->setText(energy);
}

void hideMarchFigures(const FleetRowLook& look) {
    // The casts give the braced list a single element type; Node and Text pointers mixed would not
    // compile.
    for (Node* each :
         {look.energyIcon, static_cast<Node*>(look.energy), look.timeIcon, static_cast<Node*>(look.time),
          static_cast<Node*>(look.fuelCaption), static_cast<Node*>(look.fuel)}) {
        each->setVisible(false);
    }
}

void drawFleetLoad(const FleetRowLook& look, const ArmyRecord& army, const TravelFigures& figures) {
    // Without a limit the part after the slash stays empty, as in "120/".
    look.load->setText(
        fmt::format("{}/{}", numberText(army.UseTonnage), army.Tonnage ? numberText(*army.Tonnage) : ""));
    look.loadBar->setPercent(figures.loadPercent.value_or(0));
}

std::string energyOfFlagship(Long heroId) {
    const auto hero = l_profile->flagShip->getHeroDateWithId(heroId);
    return fmt::format("{}/{}", kSendEnergy, hero ? hero->energy : 0);
}

}  // namespace qf
