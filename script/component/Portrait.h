#pragma once

#include <string_view>

namespace qf {

class Image;

/// Shows a player's portrait. `img` is that player's own text, so one that is empty or no plain file name
/// leaves the picture as it is.
void showPortrait(Image& image, std::string_view img);

}  // namespace qf
