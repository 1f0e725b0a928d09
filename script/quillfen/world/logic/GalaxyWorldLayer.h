#pragma once

#include <map>
#include <optional>

#include "script/component/BaseWorldLayer.h"
#include "script/quillfen/world/model/Marches.h"

namespace qf {

class RouteLayer;
class WorldItemLayer;

/// The world map: an endless surface on which the grid of galaxies repeats, with the fleets' routes and the
/// arrow that shows the way home. It keeps tiles only around the middle of the view.
class GalaxyWorldLayer final : public BaseWorldLayer {
public:
    /// From this zoom up, galaxies show their stars.
    static constexpr double starDetailLimitScale = 0.35;

    /// `otherRoutes` and `homeArrow` are the screen's, and last from one layer to the next.
    GalaxyWorldLayer(const Rect& viewRect, OtherBattleInfoList& otherRoutes, Node& homeArrow);

    /// Centres a new layer on the galaxy, or on its slot `z`, and sets the opening zoom.
    void setCenterGalaxyId(int galaxyId, std::optional<int> z = {});

    /// Places the home arrow, and the tiles if forced or if another cell has come to the middle.
    void refreshGalaxy(bool isForceRefresh = false);
    /// Draws the player's own routes afresh from the march queues.
    void showAllArmyRoute();
    /// Places again, for the screen's new shape, what the map placed by the screen's: the tiles' names and
    /// stars, the routes and the home arrow. The map has taken its new size already.
    void followScreen();

    /// The point of the map in the middle of the view.
    [[nodiscard]] Vec2 getCenterPosition() const;

    [[nodiscard]] Rect getScrollNodeRect() const override;
    /// Even while the tutorial holds the map still, its stars take taps.
    [[nodiscard]] bool claimsTouch(Vec2 point) const override { return ownBounds().contains(point); }
    bool onDrag(const Touch& touch) override;

private:
    void onPinch(Vec2 focus, double ratio) override;
    void onScrollEvent(const PanEvent& event);
    void followGlide();
    void tapStarAt(Vec2 point);

    [[nodiscard]] bool showsDetail() const { return mscale() >= starDetailLimitScale; }
    void centerOn(Vec2 point);
    void relocationToFirstDimension();
    void updateArrow();

    void showOneGalaxy(GalaxyXY cell);
    void dropTile(int galaxyId);
    void dropDistantTiles();
    void loadGalaxy(int galaxyId);

    void initBattleInfoList();
    void showOwnRoutes();
    void updateOtherBattleInfo(const GetStarLigatureListBackMessage& message);
    void showOtherRoutes(int galaxyId, const std::vector<WireStarLigature>& routes);

    OtherBattleInfoList& otherBattleInfoList_;
    const StarPlace home_;
    /// Both by the screen's shape.
    Vec2 bias_;
    Size visibleRect_;

    RouteLayer& otherRoutes_;
    RouteLayer& ownRoutes_;
    Node& ownFleets_;
    Node& arrow_;

    /// By galaxy id.
    std::map<int, Weak<WorldItemLayer>> worlditemList_;
    std::optional<GalaxyXY> lastCenterGalaxy_;
    std::vector<March> battleInfoList_;
    Engagements onBattleGalaxyList_;
    Timer glideWatch_;
    bool pinched_ = false;
};

}  // namespace qf
