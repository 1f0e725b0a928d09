#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/stores/GalaxyGrid.h"

// Coordinates as the player types and reads them.
namespace qf {

/// Nothing unless all three are whole numbers within the grid's upper limits. Whether a number is too low is
/// for the server to say.
[[nodiscard]] std::optional<StarPlace> parsePlace(std::string_view x, std::string_view y, std::string_view z);

/// By the galaxy's row of the sheet; nothing when there is none.
[[nodiscard]] std::optional<StarPlace> placeIn(int galaxyId, int z);

/// "x:12 y:7 z:3", as every screen writes a place.
[[nodiscard]] std::string placeText(StarPlace place);

}  // namespace qf
