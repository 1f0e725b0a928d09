#pragma once

#include "script/network/Signal.h"

namespace qf {

struct GuideReport;
struct GuideManualTrigger;

inline constexpr Signal<GuideReport> g_signale_Guide_Trigger{10126};
inline constexpr Signal<GuideManualTrigger> g_signale_Guide_Manual_Trigger{10130};

inline constexpr Signal<> g_signale_SHOW_HOME_TOP{10131};
inline constexpr Signal<> g_signale_HIDE_HOME_TOP{10132};
inline constexpr Signal<> g_signale_SHOW_HOME_BOTTOM{10133};
inline constexpr Signal<> g_signale_HIDE_HOME_BOTTOM{10134};
inline constexpr Signal<> g_signale_SHOW_HOME_RIGHT{10135};
inline constexpr Signal<> g_signale_HIDE_HOME_RIGHT{10136};

}  // namespace qf
