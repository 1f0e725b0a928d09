/*
 * Handles alliance help in both directions. Allies' requests wait in HelpState until the player
 * helps, which removes the request and earns contribution and medals. When the player asks,
 * askForHelp stores one promise for each helping ally, and a tick hands the due ones to
 * receiveHelp, which shortens the job. Outside an alliance there are no allies, so asking then
 * brings no promises.
 */
#include "script/network/client2server/Queue.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

constexpr Long kTimeBetweenHelps = 5 * kSecond;
constexpr int kContributionPerHelp = 20;
constexpr int kMedalsPerHelp = 5;
// The reply when the request is unknown or has already been helped.
constexpr Long kNoSuchRequest = 0;

/// The `param` of an ally's request.
struct AllyJob {
    int isFinished{};
    int buildingId{};
    // 0 marks a construction job: seedVeteran picks the queue type by it.
    int techId{};
    int nowLv{};
    int newLv{};
    int helpcount{};
    int helptotal{};
    WIRE_FIELDS(isFinished, buildingId, techId, nowLv, newLv, helpcount, helptotal)
};

/// Help that an ally is about to give the player.
struct PromisedHelp {
    // An id and not a pointer, because the job may be over by the time the help arrives;
    // receiveHelp looks it up again.
    Long queueId{};
    Long roleId{};
    std::string roleName;
    Long time{};
    WIRE_FIELDS(queueId, roleId, roleName, time)
};

std::vector<Neighbour> alliesOf(Player& player) {
    const auto& league = player.state<LeagueState>();
    if (!league.isMember()) return {};
    // The neighbours are copied into a new vector, so askForHelp can shorten the result without
    // touching kNeighbours.
    return selectBy(std::vector(kNeighbours.begin(), kNeighbours.end()), &Neighbour::allianceId,
                    league.info.leagueId);
}

struct HelpState {
    static constexpr auto kKey = "help";
    std::vector<WireHelpQueue> requests;
    std::vector<PromisedHelp> promised;
    WIRE_FIELDS(requests, promised)

    void seedVeteran(Player& player) {
        constexpr std::array kJobs{
            AllyJob{.buildingId = 1, .nowLv = 13, .newLv = 14, .helpcount = 3, .helptotal = 10},
            AllyJob{.techId = 14, .nowLv = 2, .newLv = 3, .helpcount = 6, .helptotal = 8},
            AllyJob{.buildingId = 8, .newLv = 1, .helpcount = 1, .helptotal = 6}};
        for (const Neighbour& ally : alliesOf(player)) {
            // The number of requests so far is also the index of the next job, so this stops
            // before the index leaves the array. With two allies, the first two jobs are used.
            if (requests.size() == kJobs.size()) break;
            const AllyJob& job = kJobs.at(requests.size());
            requests.push_back({.id = player.newId(),
                                .roleId = ally.roleId,
                                .roleName = std::string{ally.name},
                                .roleImg = std::string{ally.img},
                                .queueType = toInt(job.techId == 0 ? QueueType::Build : QueueType::Science),
                                .nextTime = player.now() + kDay,
                                .param = wire::toJson(job)});
        }
    }
};

ReHelpQueueListMessage requestList(Player& player) {
    return {player.state<HelpState>().requests};
}

ListCountToClientMessage requestCount(Player& player) {
    return {static_cast<int>(player.state<HelpState>().requests.size())};
}

/// The result is the id of the queue that was helped.
Long giveHelp(Player& player, const HelpQueueMessage& request) {
    const auto isAsked = [&](const WireHelpQueue& each) { return each.id == request.queueId; };
    // Erasing doubles as the check: a second try with the same id removes nothing and so earns
    // nothing.
    if (std::erase_if(player.state<HelpState>().requests, isAsked) == 0) return kNoSuchRequest;

    auto& league = player.state<LeagueState>().info;
    league.roleContribution += kContributionPerHelp;
    league.roleMedel += kMedalsPerHelp;
    player.push(GC_HELPER_CHANGE, {.contribution = kContributionPerHelp, .medal = kMedalsPerHelp});
    // Sent after the erasure, so that the client's count no longer includes this request.
    player.push(GC_LIST_COUNT_TO_CLIENT, requestCount(player));
    return request.queueId;
}

/// The allies answer one after the other, as many of them as the embassy lets help one job.
void askForHelp(Player& player, const RequestHelpQueueMessage& request) {
    QueueSlot* job = runningJob(player, request.queueId);
    // The exchange sets the flag and returns its old value, so a job can ask once. The null test
    // must come first, as it guards the access to the job.
    if (!job || std::exchange(job->helpAsked, true)) return;
    player.push(GC_UPDATE_QUEUE, job->toWire());

    auto allies = alliesOf(player);
    // Negative effects are raised to 0 first, since converting a negative double to an unsigned
    // type is undefined. Fractions are dropped: 2.9 allows two helps.
    const auto helps = static_cast<std::size_t>(std::max(buildingEffect(player, kAllianceHelps), 0.0));
    if (allies.size() > helps)
        allies.erase(allies.begin() + static_cast<std::ptrdiff_t>(helps), allies.end());
    Long time = player.now();
    for (const Neighbour& ally : allies) {
        // Advanced before it is stored, so the first ally answers after 5 seconds and the third
        // after 15.
        time += kTimeBetweenHelps;
        player.state<HelpState>().promised.push_back({job->id, ally.roleId, std::string{ally.name}, time});
    }
}

void receiveHelp(Player& player, const PromisedHelp& help) {
    QueueSlot* job = runningJob(player, help.queueId);
    // Help for a job that has ended in the meantime is dropped.
    if (!job || !job->helpAsked) return;
    // Built from the job as it stands before shortenJob changes it.
    player.push(GC_RE_HELP_QUEUE,
                {job->id, help.roleId, toInt(job->type), job->toWire().param, help.roleName});
    shortenJob(player, *job, player.sheets.queue_queue.getHelpReduceTime(job->type));
}

void receiveDueHelp(Player& player) {
    auto& promised = player.state<HelpState>().promised;
    // The list is emptied first and the loop walks the detached copy, so putting promises back
    // below cannot invalidate the iteration. Those not yet due keep their order.
    for (const PromisedHelp& help : std::exchange(promised, {})) {
        // Help arrives with the first tick at or after its time, so several promises can fall due
        // together and each shortens the job in turn.
        if (help.time <= player.now()) {
            receiveHelp(player, help);
        } else {
            promised.push_back(help);
        }
    }
}

}  // namespace

void addHelp(Features& features) {
    features.keep<HelpState>();
    features.on(CG_GET_HELP_QUEUE, requestList);
    features.on(CG_QUEUELISTCOUNT_TO_CLIENT, requestCount);
    features.on(CG_HELP_QUEUE, giveHelp);
    features.on(CG_REQUEST_HELP_QUEUE, askForHelp);
    features.onTick(receiveDueHelp);
}

}  // namespace qf::sandbox
