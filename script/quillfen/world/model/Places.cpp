/*
 * Builds a StarPlace from typed text or from a galaxy id, and writes one out as text.
 */
#include "script/quillfen/world/model/Places.h"

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {

std::optional<StarPlace> parsePlace(std::string_view x, std::string_view y, std::string_view z) {
    const auto column = toWholeNumber(x);
    const auto row = toWholeNumber(y);
    const auto slot = toWholeNumber(z);
    // The numbers are tested for presence before they are compared. Low values such as 0 pass, so
    // a parsed place need not lie on the grid.
    if (!column || !row || !slot || *column > MAX_X || *row > MAX_Y || *slot > MAX_Z) return std::nullopt;
    return StarPlace{{*column, *row}, *slot};
}

std::optional<StarPlace> placeIn(int galaxyId, int z) {
    const auto galaxy = l_profile->world->getGalaxy(galaxyId);
    if (!galaxy) return std::nullopt;
    return StarPlace{{galaxy->posX, galaxy->posY}, z};
}

std::string placeText(StarPlace place) {
    return StringUtil::coordinates(place.galaxy.x, place.galaxy.y, place.z);
}

}  // namespace qf
