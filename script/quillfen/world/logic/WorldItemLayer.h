#pragma once

#include "platform/scene/Node.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

class NewGalaxyLayer;
class OtherBattleInfoList;

/// One galaxy's tile of the world map: a picture from afar, its stars from near by, and its name.
class WorldItemLayer final : public Node {
public:
    explicit WorldItemLayer(const OtherBattleInfoList& otherRoutes) : otherRoutes_(otherRoutes) {}

    /// Binds a new tile to its galaxy, and builds the far look. An empty galaxy shows nothing at any zoom.
    void setWorldPosition2(GalaxyXY cell);
    void showDetail(bool isShow = true);
    /// Places the name and the stars again for the screen's new shape.
    void followScreen();
    /// Asks for the galaxy's stars, unless the tile has had them.
    void showGalaxyStars();
    /// Lets the next `showGalaxyStars` ask again, for a galaxy that has changed. The stars stay drawn
    /// meanwhile.
    void forgetStars() { hasStarData_ = false; }

    /// The shown star at a point of the scene, or null.
    [[nodiscard]] Shared<StarRecord> starAt(Vec2 point) const;

private:
    void updateGalaxyInfo(const Shared<GalaxyRecord>& galaxy);

    const OtherBattleInfoList& otherRoutes_;
    int galaxyId_ = 0;
    /// These are null on an empty tile.
    Shared<GalaxyRecord> galaxy_;
    Node* label_ = nullptr;
    Node* starLayer_ = nullptr;
    NewGalaxyLayer* galaxyNode_ = nullptr;
    bool hasStarData_ = false;
};

}  // namespace qf
