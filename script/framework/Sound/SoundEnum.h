#pragma once

#include <string_view>

/// The opening and closing sounds that the module registry records for a screen. Empty means none.
namespace qf::SoundEnum {

inline constexpr std::string_view OpenMusic_NONE;
inline constexpr std::string_view OpenMusic_WINDOW = "image/music/common_popup_window.mp3";
inline constexpr std::string_view OpenMusic_TIP = "image/music/common_popup_small.mp3";
inline constexpr std::string_view CloseMusic_NONE;
inline constexpr std::string_view CloseMusic_CLOSE = "image/music/common_close_popup_window.mp3";
inline constexpr std::string_view CloseMusic_BACK = "image/music/common_back.mp3";

}  // namespace qf::SoundEnum
