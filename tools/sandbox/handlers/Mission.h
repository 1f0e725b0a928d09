#pragma once

#include <vector>

#include "script/network/server2client/Mission.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// The player's main, daily and timed missions, and when the timed ones were drawn.
struct MissionState {
    static constexpr auto kKey = "missions";

    std::vector<WireMission> main;
    std::vector<WireMission> daily;
    std::vector<WireMission> timed;
    Long lastRefreshTime{};
    int draws{};
    WIRE_FIELDS(main, daily, timed, lastRefreshTime, draws)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
    /// Offers the next few of the sheet's timed missions, in turn.
    void draw(Player& player);
    /// The list of a `misType`, or null.
    std::vector<WireMission>* listOf(int misType);
};

}  // namespace qf::sandbox
