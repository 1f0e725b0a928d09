/*
 * Works out what a fleet takes from a mine and reports it once the fleet is home. The two steps
 * meet in the march: loadGathered writes the kind and the amount into it, and reportGathered reads
 * them back, so loading has to come first.
 */
#include "tools/sandbox/handlers/Gathering.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/ParseExactly.h"
#include "script/stores/MailRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Scouting.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {

Long holdsOf(Player& player, Long armyId) {
    const WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, armyId);
    // A fleet that no longer exists has no holds, and therefore loads nothing.
    return army ? army->ton : 0;
}

void loadGathered(Player& player, MarchDetails& march, double shareDone) {
    const auto star = findStar(player, starIdAt(march.galaxyId, march.posZ));
    // Resource types count from 1 and kResources from 0, hence the bounds here and the minus one
    // below. With any other type the march stays unchanged.
    if (!star || star->resType < 1 || star->resType > static_cast<int>(kResources.size())) return;
    // With exceptions off, malformed text gives a value that is no object, which the next line
    // treats as an empty mine.
    const auto param = nlohmann::json::parse(star->param, nullptr, false);
    const Long stock = param.is_object() ? std::max<Long>(param.value("resNum", Long{0}), 0) : 0;
    const double share = std::clamp(shareDone, 0.0, 1.0);
    // With holds of 1001 and half the stay done, 500.5 is cut to 500; a stock of 300 then limits
    // the cargo to 300.
    const auto load = static_cast<Long>(static_cast<double>(holdsOf(player, march.armyId)) * share);
    march.gathered = star->resType;
    march.cargo.*kResources[static_cast<std::size_t>(star->resType - 1)] = std::min(load, stock);
}

void reportGathered(Player& player, const MarchDetails& march) {
    // A march that gathered nothing has no valid type here, and gets neither a report nor mission
    // progress.
    if (march.gathered < 1 || march.gathered > static_cast<int>(kResources.size())) return;
    const Long amount = march.cargo.*kResources[static_cast<std::size_t>(march.gathered - 1)];
    // The report's text is filled with the place, what the holds bring and what they take.
    const nlohmann::json context{
        {"resources", fmt::format("{},0,{}", march.gathered + kMailResourceOffset, amount)},
        {"title",
         fmt::format("x:{} y:{},{},{}", march.posX, march.posY, amount, holdsOf(player, march.armyId))}};
    deliverReport(player, toInt(MailTemplate::StarResources), fmt::format("{},{}", amount, march.gathered),
                  context.dump());
    countDeed(player, MissionGoal::ResourcesGatheredToday, amount);
}

/// Gathering asks nothing of its own: the marches load and unload it.
void addGathering(Features& /*features*/) {}

}  // namespace qf::sandbox
