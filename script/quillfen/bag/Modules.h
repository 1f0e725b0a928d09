#pragma once

#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "script/framework/Module.h"

namespace qf {

/// What an item icon shows. A flag that is not set is false.
struct ItemIconArgs {
    /// The icon takes taps.
    bool isTouch = false;
    /// Drawn bright; otherwise dimmed, as for a chosen slot or an icon that only shows.
    bool isBright = false;
    bool showNum = false;
    /// The picture's whole path. With it, `Quality` picks the frame.
    std::optional<std::string> icon;
    std::optional<int> Quality;
    /// Picks the picture when there is no `icon`; an equipment id shows the equipment's.
    std::optional<int> itemId;
    /// The count label's text.
    std::optional<std::string> num;
    /// Called on a tap. The host's closure carries whatever record it stands for.
    Callback<void()> callback;
};

namespace modules {

/// The bag: the player's items by kind, on tabs.
/// Opens on that tab, counted from 1.
inline constexpr Module<std::optional<int>> Bag{"Bag"};
/// An item or a piece of equipment in its quality frame.
/// 96 x 96.
inline constexpr Part<ItemIconArgs> ItemIcon{"ItemIcon"};

}  // namespace modules
}  // namespace qf
