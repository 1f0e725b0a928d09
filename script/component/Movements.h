#pragma once

#include <string_view>

// The movements that the game's armatures name alike: one plays as the armature comes in, one loops while it
// stays, and one plays as it goes.
namespace qf::movement {

inline constexpr std::string_view kAppear = "chuxian";
inline constexpr std::string_view kLoop = "xunhuan";
inline constexpr std::string_view kVanish = "xiaoshi";

}  // namespace qf::movement
