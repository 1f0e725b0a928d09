#pragma once

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct BuildingRecord;

struct RoleLevelChange {
    int oldLv = 0;
    int newLv = 0;
};

inline constexpr Signal<> g_signal_Receive_Role_Data{10201};
inline constexpr Signal<> g_signal_Update_Role_Data{10202};
inline constexpr Signal<> g_signal_Update_Role_Img{10204};
inline constexpr Signal<RoleLevelChange> g_signal_Update_Role_Level{102120};

inline constexpr Signal<Shared<BuildingRecord>> g_siganl_Update_Build_State{102121};
inline constexpr Signal<> g_siganl_Update_World_Star{102122};
/// The scouting warnings or the battle notices changed.
inline constexpr Signal<> g_siganl_Update_World_BattleInfo{102123};
/// The number of friends online changed.
inline constexpr Signal<> g_siganl_Update_Home_OnlineNum{102125};
/// The world screen has opened (true) or closed.
inline constexpr Signal<bool> g_signal_World_Open{102126};
/// The role store has the day's count of donations to the alliance anew.
inline constexpr Signal<> g_signal_Contribute_Times{102127};

}  // namespace qf
