/*
 * Creates the game client, keeps it in a member and starts it.
 */
#include "res/script/GameApp.h"

#include "script/GameClient.h"

namespace qf {

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

void GameApp::run() {
    client_ = std::make_unique<GameClient>();
    client_->start();
}

}  // namespace qf
