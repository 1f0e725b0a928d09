#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

/// Takes the player to a star: has the server confirm the place, moves the world map there, and hands over
/// the star's record. If the store lacks the star, the jump waits for the galaxy's list and tries once more.
///
///     StarJump jump_{*this, {.onArrival = [this](const Shared<StarRecord>& star) { ... }}};
///     jump_.start({{x, y}, z});
///
/// A jump runs on behalf of its host and ends with it, whatever becomes of this object. One that must outlive
/// its screen takes the world store as its host, and then its functions must not refer to the screen.
class StarJump {
public:
    static constexpr auto kBadPlaceKey = "Error_Coordinate_Input";

    struct Options {
        /// Centres the map on the star, and not on its galaxy.
        bool centreOnStar = false;
        /// The client text for a place that the server refuses.
        std::string refusalKey = kBadPlaceKey;
        /// Runs before each move of the map.
        std::function<void()> onDeparture;
        /// With this, the second try is validated too, for the place that it gives, if it gives one.
        std::function<std::optional<StarPlace>()> placeToRepeat;
        std::function<void(const Shared<StarRecord>&)> onArrival;
    };

    StarJump(Owner& host, Options options);

    /// Replaces the jump that is under way, if there is one.
    void start(StarPlace place);
    /// Like start, without asking the server first.
    void startUnchecked(StarPlace place);

    /// Tells the player that there is no such star.
    static void alertBadPlace();

private:
    class Flight;
    std::shared_ptr<Flight> flight_;
};

}  // namespace qf
