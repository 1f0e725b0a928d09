#pragma once

#include <string>
#include <vector>

#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"
#include "tests/support/TestClient.h"

namespace qf {
class GalaxyWorldLayer;
}

namespace qf::test {

/// A player with a home on the sample galaxies, for whom the world map can be opened.
class WorldClient : public TestClient {
public:
    static constexpr Long kRoleId = 5;
    static constexpr Long kNow = 1'000'000'000;
    static constexpr StarPlace kHome{{5, 10}, 7};
    static constexpr int kHomeGalaxy = 905;

    explicit WorldClient(Size screenSize = Engine::kDefaultScreen);

    void openWorld();
    [[nodiscard]] GalaxyWorldLayer& map() const;
    /// Moves the view by a distance on the map, as the end of a drag would.
    void pan(Vec2 distance) const;
    void zoomTo(double scale) const;

    /// A star's id follows from its place.
    [[nodiscard]] static WireStar star(int posZ, StarType type, std::string param = {},
                                       int galaxyId = kHomeGalaxy);
    /// A mix of planets, mines and monsters on every slot.
    [[nodiscard]] static std::vector<WireStar> crowd(int galaxyId);
    /// Answers with the stars, and waits until each has had its turn.
    void reveal(const std::vector<WireStar>& stars);

    /// Sets the one march queue: `seconds` long, of which the share `flown` has passed.
    void march(std::string_view armyStatus, StarPlace target, double seconds = 1000, double flown = 0);

    [[nodiscard]] int countNodes() const;
};

}  // namespace qf::test
