#pragma once

#include "platform/core/Shared.h"
#include "script/stores/GalaxyRecord.h"

namespace qf::GalaxyLayer {

/// How the player came to a star. A tap is answered with a sound for more kinds of star than a jump.
enum class Approach { Tap, Jump };

/// Opens the screen for the star's kind, and asks the server for the star's latest record. The player's own
/// planet closes the map, so the caller may be gone afterwards. Null does nothing.
void showStarInfo(const Shared<StarRecord>& star, Approach approach = Approach::Jump);

}  // namespace qf::GalaxyLayer
