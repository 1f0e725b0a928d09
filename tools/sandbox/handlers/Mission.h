#pragma once

#include <vector>

#include "script/network/server2client/Mission.h"
#include "script/rules/task/MissionCodes.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// Counts a deed of the player's towards every mission in progress whose goal counts it, such as a campaign
/// battle won: `amount` more of `subject` (a ship type, or 0 where the goal names none). A mission that
/// reaches its number can be claimed, and the client is told at once.
void countDeed(Player& player, MissionGoal goal, Long amount = 1, int subject = 0);

/// The player's main, daily and timed missions, and when the timed ones were drawn.
struct MissionState {
    static constexpr auto kKey = "missions";

    std::vector<WireMission> main;
    std::vector<WireMission> daily;
    std::vector<WireMission> timed;
    Long lastRefreshTime{};
    int draws{};
    /// The day, counted from the epoch, whose deeds the daily missions count.
    Long day{};
    WIRE_FIELDS(main, daily, timed, lastRefreshTime, draws, day)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
    /// Offers the next few of the sheet's timed missions, in turn.
    void draw(Player& player);
    /// The list of a `misType`, or null.
    std::vector<WireMission>* listOf(int misType);
};

}  // namespace qf::sandbox
