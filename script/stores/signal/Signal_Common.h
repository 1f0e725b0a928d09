/*
 * Gives the guide's triggers and the home screen's show and hide requests fixed bus numbers. The
 * show and hide signals carry no payload, so the number alone tells which part is meant and what
 * happens to it.
 */
#pragma once

#include "script/network/Signal.h"

namespace qf {

struct GuideReport;
struct GuideManualTrigger;

inline constexpr Signal<GuideReport> g_signale_Guide_Trigger{10126_bus};
inline constexpr Signal<GuideManualTrigger> g_signale_Guide_Manual_Trigger{10130_bus};

inline constexpr Signal<> g_signale_SHOW_HOME_TOP{10131_bus};
inline constexpr Signal<> g_signale_HIDE_HOME_TOP{10132_bus};
inline constexpr Signal<> g_signale_SHOW_HOME_BOTTOM{10133_bus};
inline constexpr Signal<> g_signale_HIDE_HOME_BOTTOM{10134_bus};
inline constexpr Signal<> g_signale_SHOW_HOME_RIGHT{10135_bus};
inline constexpr Signal<> g_signale_HIDE_HOME_RIGHT{10136_bus};

}  // namespace qf
