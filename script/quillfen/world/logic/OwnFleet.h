#pragma once

#include <memory>

#include "platform/armature/Armature.h"
#include "script/quillfen/world/model/Route.h"

namespace qf {

/// A flying ship, as the map shows a fleet. `heading` is in degrees clockwise from up.
[[nodiscard]] std::unique_ptr<Armature> makeFleetShip(double heading);

/// The beats a second at which a ship on the route moves on: enough that a beat carries it a quarter of a
/// unit at most, and at least the rate of the map's ambient movements, so that a slow fleet asks for a frame
/// no more often than they do.
[[nodiscard]] double flightRate(const Route& route);

/// The beats of `rate` on the scheduler's clock, as an armature of that rate has them: the last one at or
/// before its reading, and the first one after.
[[nodiscard]] double lastBeat(double rate);
[[nodiscard]] double nextBeat(double rate);

/// One of the player's fleets on its route. Between galaxies it flies to a gate, crosses most of the way as
/// a warp marker, and comes out of another gate. It joins in wherever the server's clock has got to.
class OwnFleet final : public Node {
public:
    explicit OwnFleet(const Route& route);

private:
    void beginFly();
    void passGate(Armature& ship);
    void tunnelMove();
    void terminalFly();

    Armature& addShip();

    Route route_;
};

}  // namespace qf
