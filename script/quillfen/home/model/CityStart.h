#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace qf {

/// What decides where the city stands when the home screen opens, in screen coordinates, with the city where
/// its plain rule would put it.
struct CityStartScene {
    /// Where the rule puts the city's container.
    Vec2 rule;
    /// The buildings' name plates.
    std::vector<Rect> labels;
    /// What lies over the city at the screen's edges.
    std::vector<Rect> buttons;
    /// The part of the screen the city is seen through. A plate across one of its sides is cut by the
    /// screen's edge.
    Rect view;
    /// The command centre, which the player arrives on: it stays wholly in view.
    Rect heart;
    /// How far the city may be moved from the rule's place: a drag could take it anywhere in here.
    Rect reach;
};

/// The place nearest the rule's (in straight distance) at which no plate lies under a button or across a side
/// of the view, and the heart is in view. Where every place leaves some plate covered or cut, the nearest of
/// those that cover the fewest, and of those the fewest cut.
[[nodiscard]] Vec2 cityStart(const CityStartScene& scene);

}  // namespace qf
