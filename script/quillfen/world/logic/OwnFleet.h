#pragma once

#include <memory>

#include "platform/armature/Armature.h"
#include "script/quillfen/world/model/Route.h"

namespace qf {

/// A flying ship, as the map shows a fleet. `heading` is in degrees clockwise from up.
[[nodiscard]] std::unique_ptr<Armature> makeFleetShip(double heading);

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
