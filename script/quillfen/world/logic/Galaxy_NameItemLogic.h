#pragma once

#include <memory>

#include "script/quillfen/world/control/Galaxy_NameItemControl.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

struct StarPlateArgs {
    std::shared_ptr<StarRecord> star;
    /// A beacon on a region's sand table, whose record has a mark but no state.
    bool isSand = false;
    /// Whether such a beacon shows one picture only, and its galaxy's name while nobody holds it.
    bool isDes = false;
    /// The fleets on their way from this planet to the player's home.
    int attacks = 0;
    /// Called when the protection of the player's own planet runs out.
    Callback<void()> callback;
};

/// The name plate of a star on the map, with its countdowns. It is drawn around the node's origin, and filled
/// once; only its countdowns go on.
class Galaxy_NameItemLogic final : public PartLogic<Galaxy_NameItemControl, StarPlateArgs> {
public:
    void updateView(const StarPlateArgs& args) override;

private:
    void showPlanet(const StarPlateArgs& args);
    void markPlanet(const StarPlateArgs& args);
    void countProtectionDown(const Callback<void()>& onEnd);
    void showMonster(const StarRecord& star);
    void showMapBeacon(const StarRecord& star);
    void showSandBeacon(const StarPlateArgs& args);
    void addDescription(const WireMarkStar& mark);
    void showMainGalaxy(const StarRecord& star);
    void showTower(const StarRecord& star);
    void showResource(StarRecord& star);
};

}  // namespace qf
