#pragma once

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct BuildingRecord;

struct RoleLevelChange {
    int oldLv = 0;
    int newLv = 0;
};

inline constexpr Signal<> g_signal_Receive_Role_Data{10201_bus};
inline constexpr Signal<> g_signal_Update_Role_Data{10202_bus};
inline constexpr Signal<> g_signal_Update_Role_Img{10204_bus};
inline constexpr Signal<RoleLevelChange> g_signal_Update_Role_Level{102120_bus};

inline constexpr Signal<Shared<BuildingRecord>> g_siganl_Update_Build_State{102121_bus};
inline constexpr Signal<> g_siganl_Update_World_Star{102122_bus};
/// The scouting warnings or the battle notices changed.
inline constexpr Signal<> g_siganl_Update_World_BattleInfo{102123_bus};
/// The number of friends online changed.
inline constexpr Signal<> g_siganl_Update_Home_OnlineNum{102125_bus};
/// The world screen has opened (true) or closed.
inline constexpr Signal<bool> g_signal_World_Open{102126_bus};
/// The role store has the day's count of donations to the alliance anew.
inline constexpr Signal<> g_signal_Contribute_Times{102127_bus};

}  // namespace qf
