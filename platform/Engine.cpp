/*
 * Publishes the outside services and the engine's own parts under their aliases, then drives them
 * frame by frame. step() moves time and events on, and render() turns the running scene into the
 * one draw list that the engine keeps and reuses. Both work under guard().
 */
#include "platform/Engine.h"

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "platform/storage/CredentialStore.h"

namespace qf {

Engine::Engine(const Services& services, const std::filesystem::path& packageRoot,
               const std::filesystem::path& writablePath, Size screenSize)
    : clock_(l_clock, services.clock),
      random_(l_random, services.random),
      device_(l_device, services.device),
      sockets_(l_sockets, services.sockets),
      http_(l_http, services.http),
      bridge_(l_bridge, services.bridge),
      audio_(l_audio, services.audio),
      credentials_(l_credentials, services.credentials),
      files_(l_files, packageRoot, writablePath),
      preferences_(l_preferences, writablePath),
      scheduler_(l_scheduler, services.clock),
      director_(l_director, screenSize) {}

Engine::~Engine() {
    // While every alias is still set.
    director_->dropScenes();
}

void Engine::step() {
    // A guard for each part, so that with a handler set, an exception from a timer does not cost
    // the frame its HTTP events or its end.
    guard([this] { scheduler_->update(); });
    guard([] { l_http->poll(); });
    guard([this] { director_->endFrame(); });
}

DrawList& Engine::render(double pixelScale) {
    drawList_.setPixelScale(pixelScale);
    guard([this] {
        director_->render(drawList_);
        // An overflow is known only after drawing, so the scene is then drawn again with the
        // glyphs started afresh.
        if (!assets_->glyphs().overflowed()) return;
        assets_->glyphs().restart();
        director_->render(drawList_);
    });
    if (assets_->picturesPending()) director_->invalidate();
    assets_->dropIdleTextures(drawList_, l_clock->seconds());
    return drawList_;
}

}  // namespace qf
