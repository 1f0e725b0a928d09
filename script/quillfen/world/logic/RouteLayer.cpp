/*
 * Paints all routes in one draw call of the layer by stamping a few shared armatures at many
 * places. setLines stores a group of lines with the time on both clocks, and draw turns the clip
 * into map coordinates, then stamps the chevrons and ships that fall inside it. After stamping a
 * ship it asks the director for a redraw at that ship's next beat, which keeps the ships moving.
 */
#include "script/quillfen/world/logic/RouteLayer.h"

#include <algorithm>

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "script/base/util/Number.h"
#include "script/quillfen/world/logic/OwnFleet.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/RecordTable.h"

namespace qf {
namespace {

constexpr std::array kChevronEffects{"zhujiemian-yindaoxian-lv", "zhujiemian-yindaoxian-hong",
                                     "zhujiemian-yindaoxian-bai"};
constexpr double kChevronScale = 0.5;
/// How far a chevron or a ship can show from its centre, on the map.
constexpr double kReach = 3 * Route::kChevronPitch;

Rect widened(const Rect& area, double margin) {
    return Rect::fromEdges(area.x - margin, area.y - margin, area.right() + margin, area.top() + margin);
}

// The placement is applied on the right, so the stamp is first turned and moved in map coordinates
// and then taken to the scene.
DrawState placed(const DrawState& state, Vec2 position, double degrees) {
    return {state.toScene * Affine::place(position, {1, 1}, degrees, {}), state.color};
}

}  // namespace

RouteLayer::RouteLayer() {
    // The stamps are in the scene so that their time passes, but under a node that is never drawn.
    Node& stamps = add();
    stamps.setVisible(false);
    for (std::size_t intent = 0; intent < chevrons_.size(); ++intent) {
        chevrons_[intent] = &stamps.add<Armature>(effectStem(kChevronEffects[intent]));
        chevrons_[intent]->setScale(kChevronScale);
        chevrons_[intent]->play("xunhuan", Repeat::Forever);
    }
    // Made with heading 0 because drawShips turns the shared ship to the heading of each line.
    ship_ = &stamps.addChild(makeFleetShip(0));
}

void RouteLayer::setLines(int key, std::vector<Line> lines) {
    // The two clocks are read together, so that later time on the scheduler's can be added to the
    // server's.
    groups_[key] = {std::move(lines), l_profile->role->getCurTimestamp(), l_scheduler->now()};
    invalidate();
}

const std::vector<RouteLayer::Line>& RouteLayer::lines(int key) const {
    return valueOrEmpty(groups_, key).lines;
}

void RouteLayer::draw(DrawList& list, const DrawState& state) {
    // The margin keeps a chevron or ship whose centre lies just outside the clip but whose edge
    // still shows.
    const Rect view = widened(state.toScene.inverted().apply(list.clip()), kReach);
    for (const auto& [key, group] : groups_) {
        for (const Line& line : group.lines) {
            drawChevrons(list, state, line, view);
        }
    }
    // The ships come in a second pass, so that no chevron of a later group covers them.
    for (const auto& [key, group] : groups_) {
        drawShips(list, state, group, view);
    }
}

void RouteLayer::drawShips(DrawList& list, const DrawState& state, const Group& group, const Rect& view) {
    for (const Line& line : group.lines) {
        if (!line.withShip) continue;
        // Where it was at the last beat of its rate, and it moves on at the next.
        const double rate = flightRate(line.route);
        const double beat = lastBeat(rate);
        // With localTime 5.25 and a beat at 5.5, the ship is placed 250 ms after serverTime. The
        // last beat can lie before the lines were set, and max then keeps the ship at serverTime
        // instead of moving it back.
        const Vec2 position = line.route.shipAt(
            group.serverTime +
            floorToInt64((std::max(beat, group.localTime) - group.localTime) * kMillisPerSecond));
        // A ship out of view is skipped before the redraw is asked for, so it costs no frames.
        if (!view.contains(position)) continue;
        ship_->render(list, placed(state, position, line.route.heading()));
        l_director->invalidateAt(nextBeat(rate));
    }
}

void RouteLayer::drawChevrons(DrawList& list, const DrawState& state, const Line& line, const Rect& view) {
    // The range excludes its end, and an empty one means that no chevron of this route is in view.
    const auto [first, end] = line.route.chevronsIn(view);
    if (first >= end) return;
    Armature& chevron = *chevrons_[static_cast<std::size_t>(line.intent)];
    const double heading = line.route.heading();
    for (int index = first; index < end; ++index) {
        chevron.render(list, placed(state, line.route.chevronAt(index), heading));
    }
}

}  // namespace qf
