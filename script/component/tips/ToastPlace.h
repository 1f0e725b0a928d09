#pragma once

#include <optional>

#include "platform/core/Geometry.h"

namespace qf {

/// Room left between a toast and the title it keeps off.
inline constexpr double kToastTitleGap = 8;

/// Where a toast lies on a screen of that size: centred, its top edge two toast heights above the middle.
/// Where that would hide `title`, the title of a pop-up in view, it moves just above the title, or just below
/// it when the screen has no room above.
[[nodiscard]] constexpr Rect toastPlace(Size screen, Size toast, std::optional<Rect> title) {
    const Rect usual = Rect::of(toast, {(screen.width - toast.width) / 2, screen.height / 2 + toast.height});
    if (!title || !usual.intersects(*title)) return usual;
    const double above = title->top() + kToastTitleGap;
    if (above + toast.height <= screen.height) return Rect::of(toast, {usual.x, above});
    return Rect::of(toast, {usual.x, title->y - kToastTitleGap - toast.height});
}

}  // namespace qf
