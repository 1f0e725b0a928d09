/*
 * Runs the flights of fleets as jobs on the march queue, with the march's details carried inside
 * the job. When a flight out or a stay ends, the fleet either remains at its goal on another job
 * or turns back, which starts a second job with the status RETURN; the end of that one lands the
 * fleet and credits its cargo. Requests to recall a fleet or to shorten its flight find the
 * running job by its queue id. The fleet's own flag is changed alongside the job, so that the army
 * list and the queue tell the same story.
 */
#include "tools/sandbox/handlers/March.h"

#include <algorithm>

#include "script/base/enum/Enum_Army.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/World.h"
#include "script/rules/world/Sending.h"
#include "script/stores/GalaxyGrid.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Gathering.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Vip.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

constexpr double kReturnSeconds = 90;

enum class MarchResult { Ok = 1, NoSuchMarch, OnItsWayHome, TooPoor };

// An id without an army is passed over, so a march whose fleet is gone still runs to its end. The
// push carries the army's whole record, not just the flag.
void setFleetState(Player& player, Long armyId, ArmyStateType state) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, armyId);
    if (!army) return;
    army->flag = toInt(state);
    player.push(GC_ARMY_UPDATE, {*army});
}

// Derives the x and y from the galaxy's id, so that the three cannot disagree. Cargo, report key
// and gathered kind start empty.
MarchDetails marchTo(const WireArmy& army, std::string status, int galaxyId, int posZ) {
    const GalaxyXY goal = galaxyXYOf(galaxyId);
    return {army.id, std::move(status), galaxyId, goal.x, goal.y, posZ};
}

/// Only there to send out all but the first of the veteran's fleets: one gathers, one hunts.
struct MarchesState {
    static constexpr auto kKey = "marches";
    int sent{};
    WIRE_FIELDS(sent)

    void seedVeteran(Player& player) {
        constexpr double kGatherSeconds = 3 * 60 * 60;
        constexpr double kFlightSeconds = 50 * 60;
        constexpr int kRaiderSlot = 5;
        const auto& armies = player.state<ArmiesState>().armies;
        // The second and third fleets are sent below, so a smaller list would be read past its
        // end.
        if (armies.size() < 3) return;
        send(player, ArmyStateType::Collection, kGatherSeconds,
             marchTo(armies[2], "COLLECTION", kHomeGalaxy + 1, kSettledMineSlot));
        send(player, ArmyStateType::Fighting, kFlightSeconds,
             marchTo(armies[1], "DEPARTURE", kHomeGalaxy - 1, kRaiderSlot));
    }

    void send(Player& player, ArmyStateType state, double seconds, const MarchDetails& march) {
        // A share of the job's length: for the gatherer's 10800 seconds, 0.15 comes to 1620, or 27
        // minutes.
        constexpr double kShareDone = 0.15;
        ++sent;
        setFleetState(player, march.armyId, state);
        QueueSlot& slot = *freeSlot(player, QueueType::March);
        startJob(player, slot, seconds, march);
        backdateJob(player, slot, kShareDone);
    }
};

// Cargo is credited here and nowhere else in the march's course, whether the fleet flew home, was
// recalled at once or found no slot for its way back.
void arriveHome(Player& player, const MarchDetails& march) {
    setFleetState(player, march.armyId, ArmyStateType::Free);
    grant(player, march.cargo);
    reportGathered(player, march);
}

/// The share of a stay at a mine that has passed.
double shareSpent(Player& player, const QueueSlot& slot) {
    // A stay from 1000 to 5000 asked about at 2000 gives 0.25. A stay without length counts as
    // fully spent, which also avoids a division by zero.
    const Long length = slot.endtime - slot.starttime;
    return length > 0 ? static_cast<double>(player.now() - slot.starttime) / static_cast<double>(length) : 1;
}

/// A fleet on its way home flies a march of its own, which the routes and the fleet's menu count down.
void turnBack(Player& player, const MarchDetails& march) {
    // The end of the way back comes through here too; without this check the fleet would set out
    // for home again and again.
    if (march.armyStatus == "RETURN") return arriveHome(player, march);
    QueueSlot* slot = freeSlot(player, QueueType::March);
    // Without a free slot there is no job to fly on, so the fleet lands now and keeps its cargo.
    if (!slot) return arriveHome(player, march);
    MarchDetails journey = march;
    journey.armyStatus = "RETURN";
    setFleetState(player, march.armyId, ArmyStateType::Back);
    startJob(player, *slot, kReturnSeconds, journey);
    // Once more, for the lists that rebuild on the fleet's update and look for its march there.
    setFleetState(player, march.armyId, ArmyStateType::Back);
}

/// A fleet that reaches its goal does what it came for, and may stay there.
void arrive(Player& player, const MarchDetails& march) {
    // A copy, because the goal writes loot and a report key into the march, and the way home has
    // to carry them.
    MarchDetails journey = march;
    if (journey.armyStatus == "DEPARTURE" && arriveAtGoal(player, journey)) return;
    // The job ran to its end, so the whole stay counts; a recall passes the share that has passed
    // instead.
    if (journey.armyStatus == "COLLECTION") loadGathered(player, journey, 1);
    turnBack(player, journey);
}

// The queue id comes from the client and may name a job of another kind, whose details would not
// be those of a march.
QueueSlot* runningMarch(Player& player, Long queueId) {
    QueueSlot* job = runningJob(player, queueId);
    return job && job->type == QueueType::March ? job : nullptr;
}

/// Along the way back, or at once: for diamonds while the fleet flies out or reinforces, free from a stay.
MarchResult recall(Player& player, const CancelQueueMessage& request) {
    QueueSlot* march = runningMarch(player, request.queueId);
    if (!march) return MarchResult::NoSuchMarch;
    auto details = march->details<MarchDetails>();
    // A stay is not priced below, so a fleet that has loaded here cannot be refused as too poor
    // afterwards.
    if (details.armyStatus == "COLLECTION") loadGathered(player, details, shareSpent(player, *march));
    if (request.optType == toInt(RecallOption::Now)) {
        const bool priced = details.armyStatus == "DEPARTURE" || details.armyStatus == "REINFORCE";
        // Paid before the job is cancelled, so that a refusal leaves the march flying as it was.
        if (priced && !pay(player, {.gold = kRecallNowPrice})) return MarchResult::TooPoor;
        cancelJob(player, *march);
        arriveHome(player, details);
        return MarchResult::Ok;
    }
    if (details.armyStatus == "RETURN") return MarchResult::OnItsWayHome;
    // The old job goes first, so that the way back can look for a slot without this march in its
    // way.
    cancelJob(player, *march);
    turnBack(player, details);
    return MarchResult::Ok;
}

/// The shortcut halves what is left.
MarchResult takeShortcut(Player& player, const GalaxyOvergoMessage& request) {
    QueueSlot* march = runningMarch(player, request.queueId);
    if (!march) return MarchResult::NoSuchMarch;
    // The job's times are divided by kSecond because shortenJob takes seconds: with 120 seconds
    // left, 60 are taken off.
    shortenJob(player, *march, static_cast<double>(march->endtime - player.now()) / kSecond / 2);
    return MarchResult::Ok;
}

}  // namespace

MarchCost marchCost(Player& player, const WireArmy& army, const WireHero* hero, StarPlace from,
                    StarPlace to) {
    const FleetShips ships = shipsOf(player, army);
    // A fleet without a hero enters with a hero speed of 0, and its pace then rests on the ships.
    const double speed =
        fleetPace(hero ? player.sheets.hero_Hero.getSpeed(hero->heroTemplateId) : 0, ships.pace);
    const int vip = activeVipLevel(player);
    const double bonus = vip > 0 ? player.sheets.vIP_vip_privilege.getVipEffectValue4(vip) : 0;
    const double seconds = travelSeconds(from, to, qf::marchSpeed(speed, bonus));
    // The fuel is worked out from the seconds after the VIP bonus, so the bonus changes both
    // figures.
    return {.seconds = seconds, .fuel = marchFuel(ships.load, seconds)};
}

void addMarch(Features& features) {
    features.keep<MarchesState>();
    features.on(CG_CANCEL_QUEUE, recall);
    features.on(CG_GALAXYOVERGO, takeShortcut);
    features.onJobDone(QueueType::March, arrive);
    features.onJobDone(QueueType::Recall, arriveHome);
}

}  // namespace qf::sandbox
