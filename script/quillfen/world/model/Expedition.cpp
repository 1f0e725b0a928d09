#include "script/quillfen/world/model/Expedition.h"

#include <cmath>

#include <fmt/format.h>

#include "script/mvc/instance/model/cfg2profile/Cfg2Profile.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"
#include "script/mvc/instance/model/profile/Profile_Vip.h"

namespace qf {
namespace {

constexpr double kFuelPerTonSecond = 0.00017;
constexpr double kBonusScale = 10000;

}  // namespace

TravelFigures travelFigures(FleetLoad fleet, StarPlace home, StarPlace target, double vipBonus) {
    TravelFigures figures;
    if (fleet.speed > 0) {
        const double seconds = travelSeconds(home, target, fleet.speed * (1 + vipBonus / kBonusScale));
        figures.seconds = seconds;
        figures.fuel = std::ceil(fleet.useTonnage * seconds * kFuelPerTonSecond);
    }
    if (fleet.tonnage && *fleet.tonnage > 0)
        figures.loadPercent = std::floor(fleet.useTonnage / *fleet.tonnage * 100);
    return figures;
}

double vipSpeedBonus() {
    const auto vip = l_profile->vip->getVipInfo();
    if (!vip || l_profile->role->getCurTimestamp() >= vip->vipEndTime) return 0;
    return l_cfg2profile->vIP_vip_privilege.getVipEffectValue4(vip->vipLv);
}

std::string sendParam(int monsterType) {
    return fmt::format(R"({{"monsterType":{}}})", monsterType);
}

}  // namespace qf
