/*
 * Runs the campaign: reports chapters and stages, fights or sweeps a stage for energy, and hands
 * out the star boxes of a chapter. CampaignState holds a flag string for each stage reached and
 * each chapter's boxes, and everything else, such as stars and open chapters, is worked out from
 * it. A won attack goes through recordWin, which opens what comes next; sweeps grant drops but
 * leave progress alone. Stage ids are the chapter times 100 plus the stage, so 100105 is stage 5
 * of chapter 1001.
 */
#include "script/network/client2server/Campaign.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/ParseExactly.h"
#include "script/base/util/StringUtil.h"
#include "script/network/server2client/Role.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Role.h"
#include "tools/sandbox/handlers/Ship.h"

namespace qf::sandbox {
namespace {

// Also the length of the flag strings, both of a stage and of a chapter's boxes.
constexpr int kDifficulties = 3;
constexpr int kFirstChapter = 1001;

constexpr char kLocked = flagChar(StageFlag::Locked);
constexpr char kOpen = flagChar(StageFlag::Open);
constexpr char kPassed = flagChar(StageFlag::Passed);
constexpr char kUnclaimed = flagChar(BoxFlag::Unclaimed);
constexpr char kClaimed = flagChar(BoxFlag::Claimed);

/// One stage that the player has reached, with a flag for each difficulty.
struct StageProgress {
    // Position in `flags` is the difficulty from 0: "210" means the first is passed, the second
    // open and the third locked.
    int pointId{};
    std::string flags;
    WIRE_FIELDS(pointId, flags)
};

/// The chapter's three boxes, one `BoxFlag` each.
struct BoxProgress {
    int chapterId{};
    std::string claimed;
    WIRE_FIELDS(chapterId, claimed)
};

// A stage that isn't in `stages` hasn't been reached, and a chapter without an entry in `boxes`
// has claimed none. Pointers from find last only until `stages` grows.
struct CampaignState {
    static constexpr auto kKey = "campaign";
    std::vector<StageProgress> stages;
    std::vector<BoxProgress> boxes;
    WIRE_FIELDS(stages, boxes)

    void seedNew(Player& /*player*/) { stages = {{kFirstChapter * 100 + 1, "100"}}; }

    /// The first chapter passed on every difficulty with its first box claimed, the second half-way, the
    /// third still locked.
    void seedVeteran(Player& /*player*/) {
        stages.clear();
        for (int stage = 1; stage <= 12; ++stage)
            stages.push_back({kFirstChapter * 100 + stage, "222"});
        for (const auto& [stage, flags] :
             {std::pair{1, "222"}, {2, "222"}, {3, "210"}, {4, "221"}, {5, "221"}, {6, "100"}})
            stages.push_back({(kFirstChapter + 1) * 100 + stage, flags});
        boxes = {{kFirstChapter, "100"}};
    }

    [[nodiscard]] StageProgress* find(int pointId) {
        const auto found = std::ranges::find(stages, pointId, &StageProgress::pointId);
        return found == stages.end() ? nullptr : &*found;
    }
    [[nodiscard]] const StageProgress* find(int pointId) const {
        // Borrows the search above, which changes nothing, and hands the result back as const.
        return const_cast<CampaignState*>(this)->find(pointId);
    }
};

// Sent to the client as numbers in text form, so the order matters. The two lists differ: too
// little energy is 4 for an attack but 3 for a sweep, and the request id sent along tells which
// list applies.
enum class AttackRefusal { NoStage = 2, Locked, TooLittleEnergy, NoFleet };
enum class SweepRefusal { NotStarred = 2, TooLittleEnergy, BadCount };
enum class BoxAnswer { NotYet = 0, Claimed = 1, Already = 2 };

/// The stages whose result carries the codes that switch the result screens: the boss of the first chapter
/// leaves the plain note, and the stage before it sends the fleet home.
constexpr int kPlainNoteStage = 100112;
constexpr int kFleetHomeStage = 100111;

// One star for each difficulty passed, so "221" is worth 2.
[[nodiscard]] int starsOf(const StageProgress& stage) {
    return static_cast<int>(std::ranges::count(stage.flags, kPassed));
}

// Sorted because stages are stored in the order they were reached. The pointers refer into `state`
// and fail once a stage is added.
[[nodiscard]] std::vector<const StageProgress*> stagesOf(const CampaignState& state, int chapterId) {
    std::vector<const StageProgress*> found;
    for (const auto& stage : state.stages)
        if (stage.pointId / 100 == chapterId) found.push_back(&stage);
    std::ranges::sort(found, {}, &StageProgress::pointId);
    return found;
}

/// A chapter counts as passed once its last stage is, on the first difficulty.
[[nodiscard]] bool chapterPassed(Player& player, const CampaignState& state, int chapterId) {
    const int last = player.sheets.stage_main_stage.getSubStageNum<int>(chapterId);
    const StageProgress* stage = state.find(chapterId * 100 + last);
    // A stage count of 0 would ask for stage 0 of the chapter, so it never counts as passed.
    return last > 0 && stage && stage->flags.front() == kPassed;
}

GetChaptertStatusBackMessage chapterStatus(Player& player) {
    const auto& state = player.state<CampaignState>();
    GetChaptertStatusBackMessage answer;
    // Carried from chapter to chapter in id order: once one isn't passed, all later ones are shown
    // as closed.
    bool open = true;
    for (const int chapter : player.sheets.stage_main_stage.sortedIds()) {
        WireChapterStatus record{.chapterId = chapter, .chaptertStatus = open ? 1 : 0};
        for (const StageProgress* stage : stagesOf(state, chapter)) {
            // Counts stages with at least one star, while startCount adds up the stars: "222",
            // "210" and "100" give 2 and 4.
            record.schedule += starsOf(*stage) > 0 ? 1 : 0;
            record.startCount += starsOf(*stage);
        }
        answer.starList.push_back(record);
        open = open && chapterPassed(player, state, chapter);
    }
    return answer;
}

// Turns "210" into "2|1|0", the form the client is sent.
[[nodiscard]] std::string joined(std::string_view flags) {
    std::string text;
    for (const char flag : flags) {
        if (!text.empty()) text += '|';
        text += flag;
    }
    return text;
}

GetPointStatusBackMessage pointStatus(Player& player, const GetPointStatusMessage& request) {
    const auto& state = player.state<CampaignState>();
    GetPointStatusBackMessage answer;
    for (const StageProgress* stage : stagesOf(state, request.chapterId)) {
        answer.starList.push_back({.pointId = stage->pointId,
                                   .pointStatus = joined(stage->flags),
                                   .starCount = starsOf(*stage),
                                   .chapterId = request.chapterId});
    }
    const auto boxes = std::ranges::find(state.boxes, request.chapterId, &BoxProgress::chapterId);
    // A chapter without a box record is reported as all unclaimed, and no record is made for it
    // here.
    answer.chaptertStarStatus =
        joined(boxes == state.boxes.end() ? std::string(kDifficulties, kUnclaimed) : boxes->claimed);
    return answer;
}

/// Entry `difficulty`, from 0, of a "|"-separated cell.
[[nodiscard]] std::string entryOf(std::string_view cell, int difficulty) {
    const auto entries = StringUtil::split(cell, '|');
    return difficulty >= 0 && static_cast<std::size_t>(difficulty) < entries.size()
               ? entries[static_cast<std::size_t>(difficulty)]
               : std::string{};
}

// Text that isn't wholly a number, the empty string included, counts as 0.
[[nodiscard]] int numberIn(std::string_view text) {
    return parseExactly<int>(text).value_or(0);
}

[[nodiscard]] std::string reportText(Player& player, Side attacker, Side defender, bool won, int groupId) {
    return fightRounds(attacker, {player.identity.roleName, 50, 15, 7}, defender,
                       {std::string{player.sheets.monster_Monster_Group.getMonsterName(groupId)}},
                       won ? BattleOutcome::Won : BattleOutcome::Lost);
}

/// Opens the next difficulty, and on a first win the next stage, or the next chapter's first.
void recordWin(Player& player, CampaignState& state, int pointId, int difficulty) {
    countDeed(player, MissionGoal::CampaignWins);
    countDeed(player, MissionGoal::CampaignWinsToday);
    const int chapter = pointId / 100;
    // A chapter's last stage is its boss.
    const bool last = pointId % 100 >= player.sheets.stage_main_stage.getSubStageNum<int>(chapter);
    countCampaignWin(player, last);
    StageProgress* stage = state.find(pointId);
    // Must be read before the flag is set below, or no win would look like the first. A win on any
    // difficulty counts.
    const bool first = stage->flags.find(kPassed) == std::string::npos;
    stage->flags[static_cast<std::size_t>(difficulty)] = kPassed;
    // Only a locked difficulty is opened, so one that is already passed doesn't fall back to open.
    if (difficulty + 1 < kDifficulties && stage->flags[static_cast<std::size_t>(difficulty + 1)] == kLocked)
        stage->flags[static_cast<std::size_t>(difficulty + 1)] = kOpen;
    if (!first) return;
    // After 100105 comes 100106; if stage 12 is the chapter's last, 100112 leads to 100201.
    const int next = last ? (chapter + 1) * 100 + 1 : pointId + 1;
    // The row test ends the campaign after its final stage. Adding may move the stages, so `stage`
    // must not be used after this.
    if (player.sheets.stage_stage_detail.hasRow(next) && !state.find(next))
        state.stages.push_back({next, "100"});
}

// Two of item 301 and one of item 305 give "301|2;305|1;". Resources in `drops` aren't listed.
[[nodiscard]] std::string dropText(const Goods& drops) {
    std::string text;
    for (const auto& item : drops.items)
        text += fmt::format("{}|{};", item.itemId, item.num);
    return text;
}

bool payEnergy(Player& player, Long cost) {
    auto& role = player.state<RoleState>();
    // A negative cost is refused, as subtracting it would add energy.
    if (cost < 0 || role.energy < cost) return false;
    role.energy -= cost;
    player.push(GC_UPDATE_ENERGY, {role.energy});
    return true;
}

// All refusals come before the fight, and energy is taken by the last check, so a refused attack
// costs nothing while a lost one still does. The outcome is decided here by comparing strengths;
// the report is then written to match it.
void attackPoint(Player& player, const AttackPointMessage& request) {
    auto& state = player.state<CampaignState>();
    const auto refuse = [&](AttackRefusal why) {
        player.push(GC_COMMON_RESULT_MSG, {CG_ATTACKPOINT.id, std::to_string(toInt(why))});
    };
    const StageProgress* stage = state.find(request.pointId);
    if (!stage || request.difficultyType < 0 || request.difficultyType >= kDifficulties)
        return refuse(AttackRefusal::NoStage);
    if (stage->flags[static_cast<std::size_t>(request.difficultyType)] == kLocked)
        return refuse(AttackRefusal::Locked);
    const WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, request.armyId);
    if (!army) return refuse(AttackRefusal::NoFleet);
    const auto& stages = player.sheets.stage_stage_detail;
    const int groupId = numberIn(entryOf(stages.getStageMonster(request.pointId), request.difficultyType));
    const int dropId = numberIn(entryOf(stages.getDropItem(request.pointId), request.difficultyType));
    const Long cost = numberIn(entryOf(stages.getLevelCost(request.pointId), request.difficultyType));
    if (!payEnergy(player, cost)) return refuse(AttackRefusal::TooLittleEnergy);

    const Side attacker = fleetSide(player, *army);
    const Side defender = groupSide(player, groupId);
    // A tie goes to the attacker.
    const bool won = attacker.strength() >= defender.strength();
    Goods drops;
    if (won) {
        drops = allDrops(player, dropId);
        // A copy takes the stage's resources, so `drops` stays as rolled for the item list in the
        // answer. After a defeat `drops` is empty and so is that list.
        Goods reward = drops;
        const int d = request.difficultyType;
        reward.resourceA = numberIn(entryOf(stages.getDorpResourceA(request.pointId), d));
        reward.resourceB = numberIn(entryOf(stages.getDorpResourceB(request.pointId), d));
        reward.resourceC = numberIn(entryOf(stages.getDorpResourceC(request.pointId), d));
        reward.resourceD = numberIn(entryOf(stages.getDorpResourceD(request.pointId), d));
        grant(player, reward);
        recordWin(player, state, request.pointId, request.difficultyType);
    }
    // The report is stored and only its key goes into the answer.
    const std::string key = keepReport(player, reportText(player, attacker, defender, won, groupId));
    player.push(GC_ATTACKPOINT,
                {.generateReport = key,
                 .itemsIdAndNum = dropText(drops),
                 .pointId = request.pointId,
                 .difficultyType = request.difficultyType,
                 .battulStatus = won ? 1 : 2,
                 .solderStatus = request.pointId == kPlainNoteStage ? AttackPointBackMessage::kPlainNote : 0,
                 .armyStatus = request.pointId == kFleetHomeStage ? AttackPointBackMessage::kArmyBack : 0,
                 // A fleet that lost is told what would have made it stronger.
                 .reachLimit = won ? 0 : AttackPointBackMessage::kLimitReached,
                 .armyId = request.armyId});
}

void sweepPoint(Player& player, const MopboardPointMessage& request) {
    auto& state = player.state<CampaignState>();
    const auto refuse = [&](SweepRefusal why) {
        player.push(GC_COMMON_RESULT_MSG, {CG_MOPBOARDPOINT.id, std::to_string(toInt(why))});
    };
    const StageProgress* stage = state.find(request.pointId);
    // All three difficulties must be passed, whichever one is swept.
    if (!stage || stage->flags != std::string(kDifficulties, kPassed))
        return refuse(SweepRefusal::NotStarred);
    // Comes before the cost is multiplied, so the product is never built from a zero, negative or
    // oversized count.
    if (request.mopboardCount < 1 || request.mopboardCount > MopboardPointMessage::kMostRuns)
        return refuse(SweepRefusal::BadCount);
    const auto& stages = player.sheets.stage_stage_detail;
    const Long cost = numberIn(entryOf(stages.getLevelCost(request.pointId), request.difficultyType));
    // Energy for all runs is taken at once: 5 runs at 6 each need 30, and with 29 none is run.
    if (!payEnergy(player, cost * request.mopboardCount)) return refuse(SweepRefusal::TooLittleEnergy);
    const int dropId = numberIn(entryOf(stages.getDropItem(request.pointId), request.difficultyType));
    MopboardPointBackMessage answer;
    for (int run = 0; run < request.mopboardCount; ++run) {
        // Drops are drawn anew for each run, and the answer has one entry per run.
        const Goods drops = allDrops(player, dropId);
        grant(player, drops);
        answer.itemsIdAndNums.push_back({dropText(drops)});
    }
    player.push(GC_MOPBOARDPOINT, answer);
}

// NotYet also answers a box that doesn't exist or that lies beyond the chapter's third.
BoxAnswer claimBox(Player& player, const GetStarBoxMessage& request) {
    auto& state = player.state<CampaignState>();
    const auto& boxes = player.sheets.stage_star_box;
    if (!boxes.hasRow(request.starBoxId)) return BoxAnswer::NotYet;
    const int chapter = boxes.getStageId<int>(request.starBoxId);
    std::vector<int> keys;
    for (const int id : boxes.sortedIds())
        if (boxes.getStageId<int>(id) == chapter) keys.push_back(id);
    // The box's rank by id within its chapter is its index in `claimed`: if a chapter has boxes 7,
    // 8 and 9, box 8 is at index 1, and claiming it turns "100" into "110".
    const auto place = static_cast<std::size_t>(std::ranges::find(keys, request.starBoxId) - keys.begin());
    if (place >= static_cast<std::size_t>(kDifficulties)) return BoxAnswer::NotYet;
    int stars = 0;
    for (const StageProgress* stage : stagesOf(state, chapter))
        stars += starsOf(*stage);
    auto found = std::ranges::find(state.boxes, chapter, &BoxProgress::chapterId);
    if (found == state.boxes.end()) {
        // The record is created even if the claim is then turned down for too few stars; it reads
        // the same as having none.
        state.boxes.push_back({chapter, std::string(kDifficulties, kUnclaimed)});
        found = std::prev(state.boxes.end());
    }
    // Tested before the stars, so a claimed box answers Already whatever the star count.
    if (found->claimed[place] == kClaimed) return BoxAnswer::Already;
    if (stars < boxes.getBoxStar<int>(request.starBoxId)) return BoxAnswer::NotYet;
    found->claimed[place] = kClaimed;
    grant(player, chestContents(player.sheets, boxes.getBoxReward<int>(request.starBoxId)));
    return BoxAnswer::Claimed;
}

}  // namespace

void addCampaign(Features& features) {
    features.keep<CampaignState>();
    features.on(CG_GETCHAPTERTSTATUS, chapterStatus);
    features.on(CG_GETPOINTSTATUS, pointStatus);
    features.on(CG_ATTACKPOINT, attackPoint);
    features.on(CG_MOPBOARDPOINT, sweepPoint);
    features.on(CG_GETSTARBOX, claimBox);
}

}  // namespace qf::sandbox
