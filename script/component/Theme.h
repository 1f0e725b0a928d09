#pragma once

#include "platform/core/Geometry.h"

/// The theme's colours, for what is coloured at run time. A test holds them to content/layout/theme.xml.
namespace qf::theme {

inline constexpr Color kInk = Color::rgb(0x070b16);
inline constexpr Color kPanel = Color::rgb(0x0f1a2e);
inline constexpr Color kRaised = Color::rgb(0x182842);
inline constexpr Color kLine = Color::rgb(0x2b4468);
inline constexpr Color kText = Color::rgb(0xe6f0ff);
inline constexpr Color kMuted = Color::rgb(0x8fa6c6);
inline constexpr Color kAccent = Color::rgb(0x38d0ff);
inline constexpr Color kGold = Color::rgb(0xffc247);
inline constexpr Color kGood = Color::rgb(0x5be39a);
inline constexpr Color kBad = Color::rgb(0xff6b6b);
inline constexpr Color kViolet = Color::rgb(0xb57bff);

}  // namespace qf::theme
