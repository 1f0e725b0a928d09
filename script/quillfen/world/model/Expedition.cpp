/*
 * Works out the time, fuel and load of a march and gates and sends the request for it. Both
 * travelFigures overloads pass their stops to figuresAlong, so a direct flight and one with a stop
 * on the way are reckoned alike. A caller can feed the resulting fuel to affordsSend, which reads
 * the city's stock, before it calls sendFleet, which itself checks neither fuel nor energy.
 */
#include "script/quillfen/world/model/Expedition.h"

#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Vip.h"

namespace qf {
namespace {

/// Legs one after the other, from the first place through each to the last.
TravelFigures figuresAlong(FleetLoad fleet, std::initializer_list<StarPlace> places, double vipBonus) {
    TravelFigures figures;
    // Without a speed, time and fuel both stay unset, and a row shows them blank rather than as 0.
    if (fleet.speed > 0) {
        const double speed = marchSpeed(fleet.speed, vipBonus);
        double seconds = 0;
        // Stops at the last place but one, because each step also reads the place after it; three
        // places give two legs.
        for (const StarPlace* from = places.begin(); from + 1 != places.end(); ++from)
            seconds += travelSeconds(*from, *(from + 1), speed);
        figures.seconds = seconds;
        figures.fuel = marchFuel(fleet.useTonnage, seconds);
    }
    // A missing or zero limit leaves the percentage unset and avoids dividing by zero. A load of 1
    // against a limit of 3 gives 33.
    if (fleet.tonnage && *fleet.tonnage > 0)
        figures.loadPercent = std::floor(fleet.useTonnage / *fleet.tonnage * 100);
    return figures;
}

}  // namespace

TravelFigures travelFigures(FleetLoad fleet, StarPlace home, StarPlace target, double vipBonus) {
    return figuresAlong(fleet, {home, target}, vipBonus);
}

TravelFigures travelFigures(FleetLoad fleet, StarPlace home, StarPlace via, StarPlace target,
                            double vipBonus) {
    return figuresAlong(fleet, {home, via, target}, vipBonus);
}

double vipSpeedBonus() {
    const int level = l_profile->vip->levelInForce();
    return level > 0 ? l_cfg2profile->vIP_vip_privilege.getVipEffectValue4(level) : 0;
}

bool affordsSend(double fuelNeed, std::optional<int> energy) {
    const auto refusal =
        unaffordedSend(static_cast<double>(l_profile->city->getCityData().fuel), fuelNeed, energy);
    // An empty refusal means that the send is affordable; only a refusal raises a toast.
    if (!refusal) return true;
    const char* text = *refusal == SendResult::NoFuel ? "FUEL_NOT_ENOUGH" : "ENERGY_NOT_ENOUGH";
    l_QvTipsLabel->alert(l_lang->getClientText(text), SHOWTYPE::DOWN);
    return false;
}

std::string sendParam(int monsterType) {
    // The doubled braces are format escapes and come out as single ones.
    return fmt::format(R"({{"monsterType":{}}})", monsterType);
}

void sendFleet(const SendAsker& asker, Long armyId, Long starId, int monsterType) {
    l_msgSender->askOnBehalf(asker, CG_GOBATTLE,
                             {.armyId = armyId, .starId = starId, .param = sendParam(monsterType)});
}

}  // namespace qf
