#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct EquipRecord;
struct HeroRecord;

inline constexpr Signal<> g_signal_HERO_LIST{11870_bus};
inline constexpr Signal<Shared<HeroRecord>> g_signal_HERO_UPDATE{11871_bus};
/// Carries the flagship's id; an empty list names none.
inline constexpr Signal<std::optional<std::int64_t>> g_signal_HERO_EQUIP_LIST{11872_bus};
inline constexpr Signal<Shared<EquipRecord>> g_signal_HERO_EQUIP{11873_bus};
/// Carries the id of a flagship whose fleet must be worked out again.
inline constexpr Signal<std::optional<std::int64_t>> g_signal_UPDATE_ARMY_INFO{11875_bus};

}  // namespace qf
