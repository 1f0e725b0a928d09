/*
 * Stages a fleet's flight as a chain in which the end of one stage starts the next. The
 * constructor picks the stage to join by the server's clock: beginFly leads to passGate, then
 * tunnelMove, then terminalFly, while a route within one galaxy, or one near its end, is flown
 * straight to the destination. tunnelMove and terminalFly ask the route anew where the fleet is,
 * so the time that the gate's movements took is made up. The free functions at the top give the
 * ship's look and the beats at which ships move on.
 */
#include "script/quillfen/world/logic/OwnFleet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scheduler.h"
#include "platform/widget/Image.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr double kShipScale = 0.5;
/// The ship is drawn facing right, and the warp marker facing left.
constexpr double kShipTurn = -90;
constexpr double kMarkerTurn = 90;

/// What a fleet flies in plain sight at either end of its route.
constexpr double kOpenFlight = 200;
/// How far from the end the warp lets it out.
constexpr double kWarpExit = 300;
/// How far kEmerge carries the ship.
constexpr double kEmergeDistance = 185 * kShipScale;

constexpr std::string_view kFly = "feixing";
constexpr std::string_view kOpenGate = "kaimen";
constexpr std::string_view kHoldGate = "xunhuan";
constexpr std::string_view kEnterGate = "jinru";
constexpr std::string_view kEmerge = "chuxian";

Long now() {
    return l_profile->role->getCurTimestamp();
}

/// As the map's ambient movements (their `rate`), and as often as a frame.
constexpr double kLeastFlightRate = 20;
constexpr double kMostFlightRate = 60;
/// Units that a ship moves on at a beat, at most.
constexpr double kFlightStep = 0.25;
// Counted in beats, not seconds. It keeps a reading that rounding left a hair under a beat from
// counting as the beat before.
constexpr double kBeatSlack = 1e-6;

}  // namespace

// At 10 units a second a ship needs 10 / 0.25 = 40 beats. At 2 units a second it would need 8,
// which the clamp lifts to 20.
double flightRate(const Route& route) {
    const double seconds = route.secondsToFly(route.length());
    // A route that takes no time would divide by zero below.
    if (seconds <= 0) return kMostFlightRate;
    return std::clamp(route.length() / seconds / kFlightStep, kLeastFlightRate, kMostFlightRate);
}

double lastBeat(double rate) {
    return std::floor(l_scheduler->now() * rate + kBeatSlack) / rate;
}

// At rate 20 and a reading of 1.03, 20.6 rounds up to 21, which gives a hair under 1.05. A reading
// right on a beat gives the following one, since the slack is added before rounding up. The slack
// taken off again is what lastBeat adds back.
double nextBeat(double rate) {
    return (std::ceil(l_scheduler->now() * rate + kBeatSlack) - kBeatSlack) / rate;
}

std::unique_ptr<Armature> makeFleetShip(double heading) {
    auto ship = Armature::load(effectStem("zhujiemian-chongdong"));
    ship->setScale(kShipScale);
    ship->setRotation(heading + kShipTurn);
    ship->play(kFly, Repeat::Forever);
    return ship;
}

OwnFleet::OwnFleet(const Route& route) : route_(route) {
    setName("fleet");
    const double left = route_.distanceLeft(now());
    // On a route of 1000 with 850 left, 150 are flown, so the fleet is still leaving. With 500
    // left it joins in the warp, and with 150 left it flies openly to the end. Where a short route
    // meets both limits, leaving wins.
    const bool leaving = route_.length() - left < kOpenFlight;
    if (route_.withinOneGalaxy() || (!leaving && left < kOpenFlight)) {
        addShip().run(
            act::stepped(flightRate(route_), act::moveTo(route_.secondsLeft(now()), route_.destination())));
    } else if (leaving) {
        beginFly();
    } else {
        tunnelMove();
    }
}

void OwnFleet::beginFly() {
    // What is left of the open flight: with 150 units flown, 50 remain to the gate.
    const double toGate = kOpenFlight - (route_.length() - route_.distanceLeft(now()));
    Armature& ship = addShip();
    ship.run(act::sequence(
        act::stepped(flightRate(route_), act::moveBy(route_.secondsToFly(toGate), route_.forward() * toGate)),
        act::call([this, &ship] { passGate(ship); })));
}

void OwnFleet::passGate(Armature& ship) {
    ship.play(kOpenGate, Repeat::Once);
    ship.onCompleted({this, [this, &ship](std::string_view ended) {
                          // Each movement's end picks the next: kOpenGate is followed by
                          // kHoldGate, and kHoldGate by kEnterGate. After kEnterGate the ship goes
                          // and the marker takes over.
                          if (ended != kEnterGate)
                              return ship.play(ended == kOpenGate ? kHoldGate : kEnterGate, Repeat::Once);
                          ship.remove();
                          tunnelMove();
                      }});
}

void OwnFleet::tunnelMove() {
    auto& marker = add<Image>("image/world/world_ui_1/world_guangbiao.png");
    marker.setName("warp");
    marker.setPosition(route_.shipAt(now()));
    marker.setRotation(route_.heading() + kMarkerTurn);
    // A fleet that joins with less than kWarpExit left would otherwise get a negative distance and
    // move backwards. With 0 the sequence goes on to terminalFly.
    const double distance = std::max(route_.distanceLeft(now()) - kWarpExit, 0.0);
    marker.run(act::sequence(act::stepped(flightRate(route_), act::moveBy(route_.secondsToFly(distance),
                                                                          route_.forward() * distance)),
                             act::call([this] { terminalFly(); }), act::remove()));
}

void OwnFleet::terminalFly() {
    Armature& ship = addShip();
    ship.play(kEmerge, Repeat::Once);
    ship.onCompleted({this, [this, &ship, seconds = route_.secondsLeft(now())] {
                          ship.play(kFly, Repeat::Forever);
                          // The movement shifts the picture and not the node, so the node catches
                          // up by 92.5 units here. Without this the ship would jump back when kFly
                          // starts.
                          ship.setPosition(ship.position() + route_.forward() * kEmergeDistance);
                          ship.run(
                              act::stepped(flightRate(route_), act::moveTo(seconds, route_.destination())));
                      }});
}

Armature& OwnFleet::addShip() {
    Armature& ship = addChild(makeFleetShip(route_.heading()));
    ship.setName("ship");
    ship.setPosition(route_.shipAt(now()));
    return ship;
}

}  // namespace qf
