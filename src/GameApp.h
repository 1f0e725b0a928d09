#pragma once

#include <memory>

namespace qf {

class GameClient;

/// Builds the game only once the update has ended, so that it reads the updated sheets, texts and layouts.
class GameApp {
public:
    GameApp();
    ~GameApp();

    void run();

private:
    std::unique_ptr<GameClient> client_;
};

}  // namespace qf
