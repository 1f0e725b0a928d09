/*
 * Creates the game client on run and owns it from then on.
 */
#include "src/GameApp.h"

#include "script/game/GameClient.h"

namespace qf {

// Defined here because the unique_ptr needs the complete GameClient to delete it.
GameApp::GameApp() = default;
GameApp::~GameApp() = default;

void GameApp::run() {
    client_ = std::make_unique<GameClient>();
    client_->start();
}

}  // namespace qf
