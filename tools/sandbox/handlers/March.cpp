#include "script/network/client2server/Queue.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/enum/Enum_Army.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"

namespace qf::sandbox {
namespace {

constexpr double kReturnSeconds = 90;
constexpr int kGalaxiesInARow = 100;

enum class MarchResult { Ok = 1, NoSuchMarch };

/// The star is the fleet's goal, also while it flies home from there.
struct MarchDetails {
    Long armyId{};
    std::string armyStatus;
    int galaxyId{};
    int posX{};
    int posY{};
    int posZ{};
    WIRE_FIELDS(armyId, armyStatus, galaxyId, posX, posY, posZ)
};

void setFleetState(Player& player, Long armyId, ArmyStateType state) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, armyId);
    if (!army) return;
    army->flag = toInt(state);
    player.push(GC_ARMY_UPDATE, {*army});
}

/// Only there to send the veteran's last fleet out gathering.
struct MarchesState {
    static constexpr auto kKey = "marches";
    int sent{};
    WIRE_FIELDS(sent)

    void seedVeteran(Player& player) {
        constexpr double kGatherSeconds = 3 * 60 * 60;
        constexpr int kGalaxy = kHomeGalaxy + 1;
        constexpr int kStar = 3;
        const auto& armies = player.state<ArmiesState>().armies;
        if (armies.empty()) return;
        ++sent;
        setFleetState(player, armies.back().id, ArmyStateType::Collection);
        startJob(player, *freeSlot(player, QueueType::March), kGatherSeconds,
                 MarchDetails{armies.back().id, "COLLECTION", kGalaxy, (kGalaxy - 1) % kGalaxiesInARow + 1,
                              (kGalaxy - 1) / kGalaxiesInARow + 1, kStar});
    }
};

void arriveHome(Player& player, const MarchDetails& march) {
    setFleetState(player, march.armyId, ArmyStateType::Free);
}

void turnBack(Player& player, const MarchDetails& march) {
    QueueSlot* slot = freeSlot(player, QueueType::Recall);
    if (!slot) return arriveHome(player, march);
    MarchDetails journey = march;
    journey.armyStatus = "RETURN";
    setFleetState(player, march.armyId, ArmyStateType::Back);
    startJob(player, *slot, kReturnSeconds, journey);
}

QueueSlot* runningMarch(Player& player, Long queueId) {
    QueueSlot* job = runningJob(player, queueId);
    return job && job->type == QueueType::March ? job : nullptr;
}

MarchResult recall(Player& player, const CancelQueueMessage& request) {
    QueueSlot* march = runningMarch(player, request.queueId);
    if (!march) return MarchResult::NoSuchMarch;
    cancelJob(player, *march);
    turnBack(player, march->details<MarchDetails>());
    return MarchResult::Ok;
}

/// The shortcut halves what is left.
MarchResult takeShortcut(Player& player, const GalaxyOvergoMessage& request) {
    QueueSlot* march = runningMarch(player, request.queueId);
    if (!march) return MarchResult::NoSuchMarch;
    shortenJob(player, *march, static_cast<double>(march->endtime - player.now()) / kSecond / 2);
    return MarchResult::Ok;
}

}  // namespace

void addMarch(Features& features) {
    features.keep<MarchesState>();
    features.on(CG_CANCEL_QUEUE, recall);
    features.on(CG_GALAXYOVERGO, takeShortcut);
    features.onJobDone(QueueType::March, turnBack);
    features.onJobDone(QueueType::Recall, arriveHome);
}

}  // namespace qf::sandbox
