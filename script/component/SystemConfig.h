#pragma once

#include "platform/core/Geometry.h"

/// The colours that screens give to texts by state.
namespace qf::SystemConfig {

inline constexpr Color WHITE_COLOR3B{255, 255, 255};  ///< Normal.
inline constexpr Color RED_COLOR3B{234, 0, 0};        ///< Falling short; an injured flagship.
inline constexpr Color GREEN_COLOR3B{15, 249, 15};    ///< Met or reached.
inline constexpr Color ORANGE_COLOR3B{255, 157, 14};  ///< A sound flagship's hit points.

}  // namespace qf::SystemConfig
