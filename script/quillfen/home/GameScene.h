#pragma once

#include "script/framework/BaseScene.h"

namespace qf {

/// Where the game is played. Building it starts the server clock, and its first entry opens the home screen.
class GameScene final : public BaseScene {
public:
    GameScene();

private:
    void onEnter() override;
    /// The screens stay open while a battle is shown over them.
    void onExit() override {}

    bool inited_ = false;
};

}  // namespace qf
