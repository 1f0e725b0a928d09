#pragma once

#include <memory>

#include "platform/armature/Armature.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

/// What the map draws on a star's slot, over the template's own picture: the picture of a mine or a monster,
/// the label plate, and a protected planet's shield.
class GalaxyItem final : public Node {
public:
    /// `attacks` counts the fleets that are on their way from this star to the player's home.
    GalaxyItem(const std::shared_ptr<StarRecord>& star, const Node& slot, int attacks);

private:
    void addMonsterFrame();
    void addProBuffEffect(const Node* starImage);
    void stopProBuffEffect();
    void onShieldMovementEnded(std::string_view movement);

    Weak<Armature> shield_;
};

}  // namespace qf
