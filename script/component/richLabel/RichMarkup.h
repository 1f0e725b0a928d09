#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace qf {

/// A stretch of rich text in one style, or an inline image.
struct RichRun {
    std::string text;
    std::string fontName;
    double fontSize = 0;
    Color fontColor;
    /// Shown only when the run has no text.
    std::string image;
    double scale = 1;

    friend bool operator==(const RichRun&, const RichRun&) = default;
};

/// Cuts `[fontColor=1EEDFF fontSize=30]text[/fontColor][image=a.png scale=0.5][/image]` into runs, which take
/// from `defaults` whatever their tags leave out. A text with no opening bracket group is one run; in any
/// other, only what lies inside tags counts. Runs do not nest, and one that is never closed lasts to the end.
/// Any input is safe.
[[nodiscard]] std::vector<RichRun> parseRichText(std::string_view markup, const RichRun& defaults);

/// Whether the markup shows a reader anything: a character that is no space or line break, or an image.
[[nodiscard]] bool showsAnything(std::string_view markup);

}  // namespace qf
