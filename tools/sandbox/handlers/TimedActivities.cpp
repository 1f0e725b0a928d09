/*
 * Answers the client's requests about the timed activities from a few small states kept for the
 * player. One stored start time yields the run under way, and nothing is scheduled: the cat and
 * the plunder remember the run their progress belongs to and start afresh when first read in
 * another. Handlers must therefore reach them through luckyCat and plunder, not through the raw
 * state. The wheel keeps one count of spins across the runs, from which its score, its pool and
 * its dice all follow.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/device/Random.h"
#include "script/base/util/Number.h"
#include "script/network/client2server/Activity.h"
#include "script/network/server2client/Activity.h"
#include "script/rules/activity/ActivityCodes.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Rank.h"
#include "tools/sandbox/handlers/Role.h"
#include "tools/sandbox/handlers/Vip.h"

// The lottery wheel, the lucky cat, the star plunder and the two rankings. The activities run a week at a
// time, one run after the other, the first from two days before the player came.
namespace qf::sandbox {
namespace {

constexpr Long kRunFor = 7 * kDay;
// How much of the first run has passed when the player is created: 2 of its 7 days, so 5 are left.
constexpr Long kRunning = 2 * kDay;
constexpr int kPoolAtStart = 48'000;
constexpr int kScorePerSpin = 10;
constexpr int kNeighboursListed = 10;
/// The last two listed stand beyond every bracket of the wheel's ranking.
constexpr std::array kFarPlaces{51, 64};

/// When the first run began, kept so that every run starts and ends at the same times whenever one looks.
struct ActivityCalendar {
    static constexpr auto kKey = "activityCalendar";
    Long firstBegins{};
    WIRE_FIELDS(firstBegins)
    void seedNew(Player& player) { firstBegins = player.now() - kRunning; }
};

/// The run under way: which one it is, counted from 0, and when it began.
struct Run {
    Long index{};
    Long begins{};
    // This is also the moment the next run begins, so there is no gap between runs.
    [[nodiscard]] Long ends() const { return begins + kRunFor; }
};

// If the first run began on day 0, day 9 gives 9 / 7 = 1, the second run, which began on day 7. A
// clock set before the first start counts as run 0.
Run currentRun(Player& player) {
    const Long first = player.state<ActivityCalendar>().firstBegins;
    const Long index = std::max<Long>(player.now() - first, 0) / kRunFor;
    return {index, first + index * kRunFor};
}

struct WheelState {
    static constexpr auto kKey = "wheel";
    // Not tied to a run, so a new week does not reset it.
    int spins{};
    WIRE_FIELDS(spins)
    void seedVeteran(Player&) { spins = 6; }
};

/// The first wheel of the rules.
std::string wheelRow(Player& player) {
    // An empty string stands for a sheet without rows; doLottery refuses to spin then.
    const auto keys = player.sheets.lottery_lottery.getKeyList();
    return keys.empty() ? std::string{} : keys.front();
}

// Worked out from the spins and not stored: at 6 spins it is 48,000 plus six times the row's share
// for the pool.
int pool(Player& player) {
    return kPoolAtStart + player.state<WheelState>().spins *
                              player.sheets.lottery_lottery.getCostPool<int>(wheelRow(player));
}

// The rank is reported as 0 whatever the score; six spins give a score of 60.
GetLotteryInfoBackMessage lotteryInfo(Player& player) {
    return {.nowRank = 0,
            .nowScore = player.state<WheelState>().spins * kScorePerSpin,
            .poolStone = pool(player)};
}

// The numbers go to the client as the reply's result: 1, 2 and 3.
enum class SpinResult { Done = 1, TooPoor, NoWheel };

/// A box drawn by the rates of the row, with dice of the wheel's own that the number of spins seeds.
int drawBox(Player& player, const std::string& row) {
    // The rates are weights and need not add up to any fixed sum, as the roll is scaled by their
    // total.
    const auto& sheet = player.sheets.lottery_lottery;
    double total = 0;
    for (int box = 1; box <= 8; ++box)
        total += sheet.numberAt(row, fmt::format("Item_Rate{}", box));
    // The same player at the same number of spins draws the same box, so asking again without a
    // counted spin changes nothing.
    const auto dice = makeSeededRandom(static_cast<std::uint64_t>(player.identity.roleId) * 7919 +
                                       static_cast<std::uint64_t>(player.state<WheelState>().spins));
    double roll = dice->fraction() * total;
    for (int box = 1; box <= 8; ++box) {
        // With rates of 10, 30 and 60 and a roll of 25, the first box leaves 15 and the second
        // leaves -15, so box 2 is drawn.
        roll -= sheet.numberAt(row, fmt::format("Item_Rate{}", box));
        if (roll < 0) return box;
    }
    // Reached when rounding leaves a remainder, or when all the rates are 0.
    return 8;
}

// The row is checked before its price is read, and nothing is drawn or counted until the spin is
// paid for.
DoLotteryBackMessage doLottery(Player& player) {
    const std::string row = wheelRow(player);
    const auto& sheet = player.sheets.lottery_lottery;
    if (row.empty()) return {.result = toInt(SpinResult::NoWheel)};
    if (!pay(player, {.gold = sheet.getLotteryCost<Long>(row)}))
        return {.result = toInt(SpinResult::TooPoor)};
    const int box = drawBox(player, row);
    // Counted after the draw, whose dice depend on the old count, and before the reply, whose pool
    // must include this spin.
    ++player.state<WheelState>().spins;
    grant(player, {.items = {{sheet.numberAt<int>(row, fmt::format("Item_ID{}", box)), 1}}});
    return {.result = toInt(SpinResult::Done), .prizeIndex = box, .poolHit = 0, .poolStone = pool(player)};
}

GetLotteryRankBackMessage lotteryRank(Player& player) {
    GetLotteryRankBackMessage ranking{.lotteryBeanId = toInteger<int>(wheelRow(player)).value_or(0)};
    for (int i = 0; i < kNeighboursListed; ++i) {
        const Neighbour& each = kNeighbours[static_cast<std::size_t>(i)];
        const Alliance* alliance = each.alliance();
        // The neighbours' scores fall evenly from 10 x 140 = 1,400 for the first to 140 for the
        // tenth.
        ranking.rankList.push_back({.score = (kNeighboursListed - i) * 14 * kScorePerSpin,
                                    .roleName = std::string{each.name},
                                    .leagueShort = alliance ? std::string{alliance->tag} : std::string{}});
    }
    const int score = player.state<WheelState>().spins * kScorePerSpin;
    // Added behind the neighbours, and the sort is stable, so a tie leaves the player below: 14
    // spins score 140 and stand after the tenth neighbour. A player without spins is not listed.
    if (score > 0) ranking.rankList.push_back({.score = score, .roleName = player.identity.roleName});
    std::ranges::stable_sort(ranking.rankList, std::greater{}, &WireLotteryRank::score);
    for (std::size_t i = 0; i < ranking.rankList.size(); ++i)
        ranking.rankList[i].rank = static_cast<int>(i + 1);
    // Replaces the last two places after the numbering. With the player listed there are 11 rows,
    // and rows 10 and 11 show 51 and 64; six spins score 60, which is last and so shows 64. The
    // ten neighbours ensure there are two rows to change.
    for (std::size_t far = 0; far < kFarPlaces.size(); ++far) {
        ranking.rankList[ranking.rankList.size() - kFarPlaces.size() + far].rank = kFarPlaces[far];
    }
    return ranking;
}

struct LuckyCatState {
    static constexpr auto kKey = "luckyCat";
    // The last level invested in, 0 before the first.
    int curLev{};
    /// The run whose levels these are; a new run starts from the first level.
    Long run{};
    WIRE_FIELDS(curLev, run)
    void seedVeteran(Player&) { curLev = 2; }
};

// Returns the state of the present run, wiping an older one first. The veteran's seeded level
// survives because its run is 0, the index of the first run.
LuckyCatState& luckyCat(Player& player) {
    auto& state = player.state<LuckyCatState>();
    if (const Long run = currentRun(player).index; state.run != run) state = {.curLev = 0, .run = run};
    return state;
}

GetLuckyCatBackMessage luckyCatInfo(Player& player) {
    const Run run = currentRun(player);
    return {.curLev = luckyCat(player).curLev, .activeBiginTime = run.begins, .activeEndTime = run.ends()};
}

/// The refusal, or nothing when the level may be invested.
std::optional<ActivityState> luckyCatRefusal(Player& player, int level) {
    // The payment is the last check, so an empty result means the gold has already been taken.
    // Call it once for each play, never just to ask.
    const auto& levels = player.sheets.iOSactivity_Luckycat;
    const int done = luckyCat(player).curLev;
    // Levels go strictly in order: after level 2 only 3 is accepted, and with no row for 3 the
    // activity counts as ended.
    if (!levels.hasRow(done + 1)) return ActivityState::Ended;
    if (level != done + 1) return ActivityState::Unknown;
    if (levels.getNeedViplv<int>(level) > activeVipLevel(player)) return ActivityState::VipTooLow;
    if (!pay(player, {.gold = levels.getNeedStone<Long>(level)})) return ActivityState::TooPoor;
    return std::nullopt;
}

void playLuckyCat(Player& player, const PlayLuckyCatMessage& request) {
    if (const auto refusal = luckyCatRefusal(player, request.curLev)) {
        player.push(GC_COMMON_RESULT_MSG, {CG_PLAY_LUCKY_CAT.id, std::to_string(toInt(*refusal))});
        return;
    }
    const auto& levels = player.sheets.iOSactivity_Luckycat;
    // What comes back is drawn between the row's two bounds, and the price was paid in
    // luckyCatRefusal, so a play can gain or lose gold.
    const int back = player.random().between(levels.getStoneDown<int>(request.curLev),
                                             levels.getStoneUp<int>(request.curLev));
    grant(player, {.gold = back});
    luckyCat(player).curLev = request.curLev;
    player.push(GC_PLAY_LUCKY_CAT, {.getStoneNum = back, .curLev = request.curLev});
}

struct PlunderState {
    static constexpr auto kKey = "plunder";
    // A status of 0 is a tier not reached, 1 one that can be claimed and 2 one already claimed.
    std::vector<WireStarPlunder> entries;
    /// The run whose tiers these are; a new run has none reached.
    Long run{};
    WIRE_FIELDS(entries, run)

    /// Each tier not reached, in no particular order; the veteran has claimed the first and reached the
    /// second.
    void seedNew(Player& player) {
        const auto tiers = player.sheets.iOSactivity_Starplunder.sortedIds();
        // Each entry gets an id of its own besides its tier, and it is this id that a claim names.
        for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier)
            entries.push_back({.id = player.newId(), .rewardId = *tier, .rewardStatus = 0});
    }
    // Only changes entries that are already there, so seedNew has to have filled the list before.
    void seedVeteran(Player&) {
        for (WireStarPlunder& entry : entries) {
            if (entry.rewardId == 1) entry.rewardStatus = 2;
            if (entry.rewardId == 2) entry.rewardStatus = 1;
        }
    }
};

// A new run clears the statuses but keeps the entries, so the ids the client knows stay valid.
PlunderState& plunder(Player& player) {
    auto& state = player.state<PlunderState>();
    if (const Long run = currentRun(player).index; state.run != run) {
        state.run = run;
        for (WireStarPlunder& entry : state.entries)
            entry.rewardStatus = 0;
    }
    return state;
}

GetStarPlunderBackMessage plunderInfo(Player& player) {
    const Run run = currentRun(player);
    return {.activeBiginTime = run.begins,
            .activeEndTime = run.ends(),
            .starPlunderList = plunder(player).entries};
}

// The two messages use `rewardId` differently: in the request it is the entry's id, in the answer
// it is the tier.
void claimPlunder(Player& player, const GetStarPlunderRewardMessage& request) {
    auto& entries = plunder(player).entries;
    const auto entry = std::ranges::find(entries, request.rewardId, &WireStarPlunder::id);
    const auto refuse = [&](ActivityState code) {
        player.push(GC_COMMON_RESULT_MSG,
                    {CG_GET_STAR_PLUNDER_ACTIVE_REWARD.id, std::to_string(toInt(code))});
    };
    if (entry == entries.end()) return refuse(ActivityState::Unknown);
    if (entry->rewardStatus == 0) return refuse(ActivityState::NothingToClaim);
    if (entry->rewardStatus == 2) return refuse(ActivityState::Claimed);
    // Marked before the reward is granted, so a second claim finds it taken.
    entry->rewardStatus = 2;
    const auto& sheet = player.sheets.iOSactivity_Starplunder;
    Goods reward;
    for (int slot = 1; slot <= 5; ++slot) {
        const int count = sheet.numberAt<int>(entry->rewardId, fmt::format("item_num{}", slot));
        // A row may fill fewer than five slots; those with a count of 0 are left out.
        if (count > 0)
            reward.addItem(sheet.numberAt<int>(entry->rewardId, fmt::format("plunder_item{}", slot)), count);
    }
    grant(player, reward);
    player.push(GC_GET_STAR_PLUNDER_ACTIVE_REWARD, {.rewardId = entry->rewardId});
}

/// The veteran stands among the neighbours; the new player is unranked.
int rankOf(Player& player, int veteranRank) {
    return player.identity.start == Start::Veteran ? veteranRank : 0;
}

/// The place of the power board, for a player whose power reaches the ranking's lowest; none below it.
GetFightPowerCompetitionBackMessage powerRanking(Player& player) {
    const Run run = currentRun(player);
    const auto& tiers = player.sheets.iOSactivity_Powerank;
    const auto keys = tiers.sortedIds();
    // The threshold is read from the first of the sorted tiers. An empty sheet gives 0.
    const Long lowest = keys.empty() ? 0 : tiers.numberAt<Long>(keys.front(), "power_lowest");
    return {.curRank = fightPower(player) >= lowest ? powerPlace(player) : 0,
            .activeBiginTime = run.begins,
            .activeEndTime = run.ends()};
}

// The place and the stars are fixed figures that depend only on how the player started; battles do
// not change them.
GetPointCompetitionBackMessage battleRanking(Player& player) {
    const Run run = currentRun(player);
    return {.curRank = rankOf(player, 2),
            .curStar = player.identity.start == Start::Veteran ? 1'840 : 0,
            .activeBiginTime = run.begins,
            .activeEndTime = run.ends()};
}

}  // namespace

// The cat, the plunder and the rankings all ask currentRun, so the calendar must be kept along
// with them.
void addTimedActivities(Features& features) {
    features.keep<ActivityCalendar>();
    features.keep<WheelState>();
    features.keep<LuckyCatState>();
    features.keep<PlunderState>();
    features.on(CG_GET_LOTTERY_INFO, lotteryInfo);
    features.on(CG_DO_LOTTERY, doLottery);
    features.on(CG_GET_LOTTERY_RANK, lotteryRank);
    features.on(CG_GET_LUCKY_CAT_ACTIVE_INFO, luckyCatInfo);
    features.on(CG_PLAY_LUCKY_CAT, playLuckyCat);
    features.on(CG_GET_STAR_PLUNDER_ACTIVE_INFO, plunderInfo);
    features.on(CG_GET_STAR_PLUNDER_ACTIVE_REWARD, claimPlunder);
    features.on(CG_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO, powerRanking);
    features.on(CG_GET_PIONT_COMPETITION_ACTIVE_INFO, battleRanking);
}

}  // namespace qf::sandbox
