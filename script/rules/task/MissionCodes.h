#pragma once

#include <cstdint>

// What the server answers to the mission requests, and what it asks for them.
namespace qf {

enum class CompleteMissionResult { Claimed = 1, NotFinished, NoSuchMission };

enum class StartTimeMissionResult { Started = 1, NoSuchMission, AlreadyDone, QueueBusy = 7 };

enum class RefreshTimeMissionResult { Refreshed = 1, NotDue, TooPoor, BadType };

/// How the timed missions are drawn anew: free once it is due, or now for diamonds.
enum class RefreshType { Free = 1, Paid };

/// The diamonds that drawing the timed missions anew costs before it is due; the screen says the price also
/// when it is free.
inline constexpr int kRefreshCost = 80;
/// The timed missions are drawn anew for free this long after the last draw, in milliseconds.
inline constexpr std::int64_t kRefreshMillis = 6 * 60 * 60 * 1000;

/// What a main or daily mission's `goal` counts. A main mission's `goal_param` names what it counts, where
/// that matters (a building kind, a research, a ship type), and `goal_num` how many or which level.
enum class MissionGoal {
    /// A building of the kind at the level.
    Building = 1,
    /// A research at the level.
    Research = 2,
    /// The hourly yield of a resource.
    HourlyYield = 3,
    /// Ships of a type built.
    ShipsBuilt = 4,
    /// Raider groups beaten at stars.
    RaidersBeaten = 5,
    /// Buildings of a kind ("kind|level") standing at the level.
    BuildingsOwned = 10,
    /// Daily missions claimed.
    DailyMissionsDone = 12,
    /// Membership of an alliance.
    InAlliance = 13,
    /// Campaign battles won.
    CampaignWins = 16,
    // Counted afresh each day.
    ConstructionsToday = 101,
    ResearchesToday = 102,
    RaidersBeatenToday = 104,
    /// Resources brought home from the mines.
    ResourcesGatheredToday = 105,
    FuelRefinedToday = 107,
    DonationsToday = 111,
    CampaignWinsToday = 112,
};

}  // namespace qf
