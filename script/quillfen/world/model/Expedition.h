#pragma once

#include <optional>
#include <string>

#include "script/network/Long.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/TravelFigures.h"
#include "script/rules/world/Sending.h"
#include "script/stores/GalaxyGrid.h"

// What sending a fleet costs.
namespace qf {

struct FleetLoad {
    double speed = 0;
    double useTonnage = 0;
    std::optional<double> tonnage;
};

/// The VIP bonus shortens only the flights between the slots and the galaxy's edge, and the fuel burns for
/// the time after it. `vipBonus` is in ten-thousandths.
[[nodiscard]] TravelFigures travelFigures(FleetLoad fleet, StarPlace home, StarPlace target, double vipBonus);

/// The same for a march that calls at `via` on its way, such as a rally's: both legs' time, and their fuel.
[[nodiscard]] TravelFigures travelFigures(FleetLoad fleet, StarPlace home, StarPlace via, StarPlace target,
                                          double vipBonus);

/// The VIP speed bonus in force now, in ten-thousandths: 0 without a VIP record or once it has run out.
[[nodiscard]] double vipSpeedBonus();

/// Whether the city has the fuel for a send, and the flagship the energy (one that the store lacks has
/// enough); otherwise the toast that says which is short.
[[nodiscard]] bool affordsSend(double fuelNeed, std::optional<int> energy);

/// The request's param: {"monsterType":3}.
[[nodiscard]] std::string sendParam(int monsterType);

/// Sends fleet `armyId` to star `starId`, named as `monsterType` in the request's param; the result reaches
/// `asker` alone.
void sendFleet(const SendAsker& asker, Long armyId, Long starId, int monsterType);

}  // namespace qf
