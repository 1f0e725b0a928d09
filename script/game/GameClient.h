#pragma once

#include <memory>

#include "platform/core/Owner.h"

namespace qf {

/// Owns every service of the game, builds them in order and points the `l_` aliases at them.
/// The engine and the start-up settings must exist before it, and outlive it.
class GameClient : public Owner {
public:
    GameClient();
    /// Ends the running scenes too, since their screens use the services.
    ~GameClient();

    /// Starts the login music and the SDK, and shows the login scene once the SDK has answered.
    void start();

private:
    struct Services;

    void lendScreensToSdk();
    /// On Android, the back key leaves the game: through the channel's own farewell where it has one, and
    /// after asking otherwise.
    void offerToLeave();

    std::unique_ptr<Services> services_;
};

}  // namespace qf
