#pragma once

#include <optional>

#include "script/framework/BaseScene.h"
#include "script/framework/KeptScreens.h"

namespace qf {

/// Where the game is played. Building it starts the server clock, and its first entry opens the home screen,
/// or, for a game laid out anew, the screens that were open before.
class GameScene final : public BaseScene {
public:
    explicit GameScene(std::optional<KeptScreens> kept = std::nullopt);

private:
    void onEnter() override;
    /// The screens stay open while a battle is shown over them.
    void onExit() override {}

    bool inited_ = false;
    std::optional<KeptScreens> kept_;
};

}  // namespace qf
