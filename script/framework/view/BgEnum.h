#pragma once

#include <optional>
#include <string_view>

namespace qf {

/// What is laid under a screen.
enum class BgType {
    BG_NONE = 1,
    BG_TREE,
    BG_STONE,
    BG_TRANSPARENT,  ///< Dims and shields the whole screen with the panel "Panel_black".
};

/// The background's layout, if it has one.
[[nodiscard]] constexpr std::optional<std::string_view> getBgByType(BgType type) {
    switch (type) {
        case BgType::BG_TREE:
        case BgType::BG_STONE: return "image/panelbg.csb";
        case BgType::BG_TRANSPARENT: return "image/panelbg_transparent.csb";
        case BgType::BG_NONE: break;
    }
    return std::nullopt;
}

}  // namespace qf
