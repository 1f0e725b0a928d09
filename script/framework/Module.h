#pragma once

#include <optional>
#include <string_view>

#include "script/framework/PanelEnum.h"
#include "script/framework/TagEnum.h"
#include "script/framework/view/BgEnum.h"

namespace qf {

/// The argument of a module that takes none.
struct NoArgument {};

/// Stands for the default value of whatever argument a module takes, where its type is not known.
struct DefaultArgument {};

/// Where a screen goes when it opens: the layer it lives on, what is laid under it, and, for a panel, how
/// much of the screen it takes. A screen without a panel type is centred on its layer.
struct Placement {
    LayerTag layer = LayerTag::uiTag;
    BgType background = BgType::BG_NONE;
    std::optional<PanelType> panel;

    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

/// The placements that screens share.
namespace placement {
/// A panel that leaves the bottom menu in sight.
inline constexpr Placement kAboveMenu{LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_SHOW_BOTTOM};
/// The same, over a dimmed screen.
inline constexpr Placement kDimmedAboveMenu{LayerTag::uiTag, BgType::BG_TRANSPARENT,
                                            PanelType::PANEL_SHOW_BOTTOM};
/// A panel over the map or the city that leaves both bars in sight.
inline constexpr Placement kBetweenBars{LayerTag::bgTag, BgType::BG_TRANSPARENT,
                                        PanelType::PANEL_SHOW_TOP_AND_BOTTOM};
/// A dialog over everything but the toasts and the tutorial.
inline constexpr Placement kTopDialog{LayerTag::windowTopTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT};
/// A dialog on the screens' layer.
inline constexpr Placement kDialog{LayerTag::uiTag, BgType::BG_TRANSPARENT, PanelType::PANEL_ALERT};
/// The same, without dimming what lies under it.
inline constexpr Placement kUndimmedDialog{LayerTag::uiTag, BgType::BG_NONE, PanelType::PANEL_ALERT};
/// A full-screen panel over everything but the toasts and the tutorial.
inline constexpr Placement kTopFullScreen{LayerTag::windowTopTag, BgType::BG_TRANSPARENT,
                                          PanelType::PANEL_FULL};
/// A screen that stands for the scene itself, such as the city or the map.
inline constexpr Placement kScene{LayerTag::bgTag};
/// A screen centred over a dimmed screen.
inline constexpr Placement kDimmed{LayerTag::uiTag, BgType::BG_TRANSPARENT};
}  // namespace placement

/// The name of a screen, with the type of its argument and where it goes. Each feature declares its own in
/// its Modules.h, which is all that another feature needs to open them:
///
///     inline constexpr Module<BuildingRecord> BuildingPanel{"BuildingPanel"};
///     inline constexpr Module<BuildingData> Remove{"Remove", placement::kTopDialog};
///
/// The build registers every module that has a layout, at the placement given here; a layout whose module has
/// no constant, or whose constant names another, does not compile.
template <class Arg = NoArgument>
struct Module {
    using Argument = Arg;
    static constexpr bool kScreen = true;

    std::string_view name;
    Placement placement{};

    constexpr operator std::string_view() const { return name; }
};

/// The name of a part that only lives inside another screen, such as a row or a card, with the type of what
/// its host fills it with. It cannot be opened as a screen.
template <class Fill = NoArgument>
struct Part {
    using Argument = Fill;
    static constexpr bool kScreen = false;
    static constexpr Placement placement{};

    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

}  // namespace qf
