#pragma once

#include <optional>

#include "platform/core/Geometry.h"

namespace qf {

/// Room left between a toast and the title it keeps off.
inline constexpr double kToastTitleGap = 8;

/// Where a toast lies on a screen of that size: centred, its top edge two toast heights above the middle.
/// Where that would hide `title`, the title of a pop-up in view, it moves just above the title, or just below
/// it when the screen has no room above. Where it would then hide `kept`, a list read at the top of the
/// screen such as the running jobs, it moves just below that.
[[nodiscard]] constexpr Rect toastPlace(Size screen, Size toast, std::optional<Rect> title,
                                        std::optional<Rect> kept = std::nullopt) {
    const Rect usual = Rect::of(toast, {(screen.width - toast.width) / 2, screen.height / 2 + toast.height});
    Rect place = usual;
    if (title && usual.intersects(*title)) {
        const double above = title->top() + kToastTitleGap;
        place = above + toast.height <= screen.height
                    ? Rect::of(toast, {usual.x, above})
                    : Rect::of(toast, {usual.x, title->y - kToastTitleGap - toast.height});
    }
    if (kept && place.intersects(*kept))
        place = Rect::of(toast, {usual.x, kept->y - kToastTitleGap - toast.height});
    return place;
}

}  // namespace qf
