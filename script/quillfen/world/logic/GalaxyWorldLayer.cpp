#include "script/quillfen/world/logic/GalaxyWorldLayer.h"

#include "platform/scene/Director.h"
#include "script/component/HomeBars.h"
#include "script/framework/Framework.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/logic/GalaxyLayer.h"
#include "script/quillfen/world/logic/OwnFleet.h"
#include "script/quillfen/world/logic/RouteLayer.h"
#include "script/quillfen/world/logic/Starfield.h"
#include "script/quillfen/world/logic/WorldItemLayer.h"
#include "script/quillfen/world/model/MapGeometry.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

constexpr double kSmallestScale = 0.25;
constexpr double kLargestScale = 1.5;
constexpr double kOpeningZoom = -0.3;
constexpr double kBoundless = 999'999'999;
constexpr double kGlideWatchSeconds = 0.1;

/// Tiles further than this from the middle of the view are dropped. No zoom shows even half as far.
constexpr Vec2 kTileRange{4.5 * kColumnPitch, 4.5 * WorldItemHeight};
constexpr Vec2 kHomePointOffset{70, 0};
/// The arrow keeps clear of what lies along the map's edges: the queue and the Regions button at the top, the
/// row of map buttons at the bottom.
constexpr double kArrowClearTop = 120;
constexpr double kArrowClearBottom = 150;
constexpr double kArrowClearSide = 40;

constexpr int kRouteZOrder = 999;
constexpr int kOwnLines = 0;

RouteLayer& addRouteLayer(Node& map, std::string name) {
    auto& layer = map.add<RouteLayer>();
    layer.setName(std::move(name));
    layer.setZOrder(kRouteZOrder);
    return layer;
}

void askForOtherRoutes(int galaxyId) {
    l_msgSender->sendMessage(CG_GET_STARLIGATURE_LIST, {.galaxyId = galaxyId});
}

}  // namespace

GalaxyWorldLayer::GalaxyWorldLayer(const Rect& viewRect, OtherBattleInfoList& otherRoutes, Node& homeArrow)
    : BaseWorldLayer(viewRect),
      otherBattleInfoList_(otherRoutes),
      home_(Profile_World::homeStar()),
      bias_(mapBias(l_director->screenSize())),
      visibleRect_(areaBetweenBars()),
      otherRoutes_(addRouteLayer(innerContainer(), "otherRoutes")),
      ownRoutes_(addRouteLayer(innerContainer(), "ownRoutes")),
      ownFleets_(ownRoutes_.add()),
      arrow_(homeArrow) {
    minscale = kSmallestScale;
    maxscale = kLargestScale;
    // Dragged, the galaxies and routes move as one picture of themselves; the starfield behind drifts at
    // its own pace and is drawn as it goes.
    innerContainer().setCachedWhileMoving(true);
    onScroll({this, &GalaxyWorldLayer::onScrollEvent});
    add<Starfield>([this] { return getCenterPosition(); }).setZOrder(-1);

    l_profile->queue->redrawRoutes = {this, &GalaxyWorldLayer::showAllArmyRoute};
    showAllArmyRoute();
    // The routes are asked for once a galaxy, across the layers that the map builds: the answer to an
    // earlier layer's question is this one's too.
    l_msgSender->hear(this, CG_GET_STARLIGATURE_LIST, &GalaxyWorldLayer::updateOtherBattleInfo);
    askForOtherRoutes(galaxyIdAt(home_.galaxy));
}

// The view

void GalaxyWorldLayer::setCenterGalaxyId(int galaxyId, std::optional<int> z) {
    const GalaxyXY cell = galaxyXYOf(galaxyId);
    const GalaxyXY nearOrigin{cell.x > MaxItemW / 2 ? cell.x - MaxItemW : cell.x,
                              cell.y > MaxItemH / 2 ? cell.y - MaxItemH : cell.y};
    centerOn(getGalaxyPosition(nearOrigin) + (z ? starOffset({cell, *z}) : Vec2{}));
    // They were laid near the origin, which can be a whole world away from here.
    showOwnRoutes();
    refreshGalaxy();
    const Vec2 focus = innerContainer().toParent().inverted().apply(l_director->screenSize().center());
    setContainerScale(focus, kOpeningZoom);
}

Vec2 GalaxyWorldLayer::getCenterPosition() const {
    return (size().center() - innerContainer().position()) / mscale();
}

void GalaxyWorldLayer::centerOn(Vec2 point) {
    innerContainer().setPosition(size().center() - point * mscale());
}

void GalaxyWorldLayer::relocationToFirstDimension() {
    const Vec2 center = getCenterPosition();
    const Vec2 relocated = nearestCopy(center, {});
    if (relocated == center) return;
    centerOn(relocated);
    // The tiles go along, since the same cell is still in the middle and nothing may place them again.
    for (const auto& [galaxyId, tile] : worlditemList_) {
        tile->setPosition(nearestCopy(tile->position(), relocated));
    }
    // So do the other players' routes, which are sent only once.
    otherRoutes_.setPosition(otherRoutes_.position() + (relocated - center));
    refreshGalaxy();
}

Rect GalaxyWorldLayer::getScrollNodeRect() const {
    return innerContainer().toScene().apply(
        Rect::fromEdges(-kBoundless, -kBoundless, kBoundless, kBoundless));
}

void GalaxyWorldLayer::updateArrow() {
    arrow_.setVisible(!showsDetail());
    if (showsDetail()) return;
    const Vec2 center = getCenterPosition();
    const Vec2 home = nearestCopy(getGalaxyPosition(home_.galaxy) + kHomePointOffset, center);
    const Size border{visibleRect_.width - 2 * kArrowClearSide,
                      visibleRect_.height - kArrowClearTop - kArrowClearBottom};
    // From the home to the middle of the border, which lies a little above the middle of the view.
    const Vec2 fromHome = (center - home) * mscale() + Vec2{0, (kArrowClearBottom - kArrowClearTop) / 2};
    const ArrowPose pose = homeArrowPose(fromHome, border);
    arrow_.setPosition(pose.position + Vec2{kArrowClearSide, kArrowClearBottom});
    arrow_.setRotation(pose.rotation);
}

void GalaxyWorldLayer::followScreen() {
    bias_ = mapBias(l_director->screenSize());
    visibleRect_ = areaBetweenBars();
    for (const auto& [galaxyId, tile] : worlditemList_) {
        tile->followScreen();
    }
    showOwnRoutes();
    otherBattleInfoList_.forEach([this](int galaxyId, const std::vector<WireStarLigature>& routes) {
        showOtherRoutes(galaxyId, routes);
    });
    refreshGalaxy(true);
}

// Input

bool GalaxyWorldLayer::onDrag(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) pinched_ = false;
    const bool taken = BaseWorldLayer::onDrag(touch);
    // However far the finger has dragged the map, the star that it lifts from opens.
    if (touch.phase == TouchPhase::Ended && !pinched_) tapStarAt(touch.point);
    return taken;
}

void GalaxyWorldLayer::onPinch(Vec2 focus, double ratio) {
    pinched_ = true;
    BaseWorldLayer::onPinch(focus, ratio);
}

void GalaxyWorldLayer::onScrollEvent(const PanEvent& event) {
    if (event.name == PanEvent::Name::Scaled) refreshGalaxy(true);
    if (event.name == PanEvent::Name::Ended || event.name == PanEvent::Name::ScrollEnd) followGlide();
}

void GalaxyWorldLayer::followGlide() {
    glideWatch_.cancel();
    glideWatch_ = every(kGlideWatchSeconds, [this, last = std::optional<Vec2>{}]() mutable {
        if (last == innerContainer().position()) return glideWatch_.cancel();
        refreshGalaxy();
        last = innerContainer().position();
    });
}

void GalaxyWorldLayer::tapStarAt(Vec2 point) {
    if (!sceneBounds().contains(point)) return;
    for (const auto& [galaxyId, tile] : worlditemList_) {
        if (const auto star = tile->starAt(point))
            return GalaxyLayer::showStarInfo(star, GalaxyLayer::Approach::Tap);
    }
}

// Tiles

void GalaxyWorldLayer::refreshGalaxy(bool isForceRefresh) {
    const GalaxyXY center = transPositionToGalaxyPosition(getCenterPosition());
    updateArrow();
    if (!isForceRefresh && center == lastCenterGalaxy_) return;
    lastCenterGalaxy_ = center;

    dropDistantTiles();
    if (showsDetail()) {
        for (const auto& [galaxyId, tile] : worlditemList_) {
            tile->setVisible(false);
        }
    }
    for (const GalaxyXY cell : cellsAround(center)) {
        showOneGalaxy(foldCell(cell));
    }
    if (showsDetail()) loadGalaxy(galaxyIdAt(center));
}

void GalaxyWorldLayer::showOneGalaxy(GalaxyXY cell) {
    Weak<WorldItemLayer>& tile = worlditemList_[galaxyIdAt(cell)];
    if (!tile) {
        tile = &innerContainer().add<WorldItemLayer>(otherBattleInfoList_);
        tile->setWorldPosition2(cell);
    }
    tile->setPosition(nearestCopy(getGalaxyPosition(cell), getCenterPosition()));
    tile->setVisible(true);
    tile->showDetail(showsDetail());
}

void GalaxyWorldLayer::dropTile(int galaxyId) {
    if (const auto entry = worlditemList_.extract(galaxyId)) entry.mapped()->remove();
}

void GalaxyWorldLayer::dropDistantTiles() {
    const Vec2 center = getCenterPosition();
    std::vector<int> distant;
    for (const auto& [galaxyId, tile] : worlditemList_) {
        const Vec2 away = nearestCopy(tile->position(), center) - center;
        if (std::abs(away.x) > kTileRange.x || std::abs(away.y) > kTileRange.y) distant.push_back(galaxyId);
    }
    for (const int galaxyId : distant) {
        dropTile(galaxyId);
    }
}

void GalaxyWorldLayer::loadGalaxy(int galaxyId) {
    worlditemList_.at(galaxyId)->showGalaxyStars();
    if (otherBattleInfoList_.takeTurnToAsk(galaxyId)) askForOtherRoutes(galaxyId);
}

// Routes

void GalaxyWorldLayer::showAllArmyRoute() {
    relocationToFirstDimension();
    initBattleInfoList();
    showOwnRoutes();
}

void GalaxyWorldLayer::initBattleInfoList() {
    battleInfoList_.clear();
    auto own = readOwnMarches();
    if (!own) return;
    battleInfoList_ = std::move(own->underWay);

    // A galaxy in which a fleet has finished has changed: its tile asks for its stars again.
    for (const auto& [armyId, target] : onBattleGalaxyList_) {
        const auto present = own->engagements.find(armyId);
        if (present != own->engagements.end() && present->second == target) continue;
        if (const auto tile = worlditemList_.find(galaxyIdAt(target.galaxy)); tile != worlditemList_.end())
            tile->second->forgetStars();
    }
    onBattleGalaxyList_ = std::move(own->engagements);
    refreshGalaxy(true);
}

void GalaxyWorldLayer::showOwnRoutes() {
    ownFleets_.removeAllChildren();
    std::vector<RouteLayer::Line> lines;
    for (const March& march : battleInfoList_) {
        const auto route = routeOf(march, bias_, getCenterPosition());
        if (!route) continue;
        lines.push_back({*route});
        ownFleets_.add<OwnFleet>(*route);
    }
    ownRoutes_.setLines(kOwnLines, std::move(lines));
}

void GalaxyWorldLayer::updateOtherBattleInfo(const GetStarLigatureListBackMessage& message) {
    if (message.starLigatureList.empty()) return;
    const int galaxyId = message.starLigatureList.front().galaxyId;
    otherBattleInfoList_.replace(galaxyId, message.starLigatureList);
    showOtherRoutes(galaxyId, message.starLigatureList);
}

void GalaxyWorldLayer::showOtherRoutes(int galaxyId, const std::vector<WireStarLigature>& routes) {
    const Vec2 center = getCenterPosition() - otherRoutes_.position();
    const Long leagueId = l_profile->union_->getUnionInfo().leagueId;
    std::vector<RouteLayer::Line> lines;
    for (const WireStarLigature& record : routes) {
        const March march = marchOf(record);
        if (march.from == home_) continue;
        if (const auto route = routeOf(march, bias_, center))
            lines.push_back({.route = *route, .intent = intentOf(record, home_, leagueId), .withShip = true});
    }
    otherRoutes_.setLines(galaxyId, std::move(lines));
}

}  // namespace qf
