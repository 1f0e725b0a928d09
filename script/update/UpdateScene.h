#pragma once

#include "platform/scene/Scene.h"
#include "script/update/Updater.h"

namespace qf {

class LoadingBar;
class Text;

/// The progress screen, shown from the end of the logo until the login scene replaces it.
/// It is built without a layout, since it runs before the files that an update may replace are in order.
class UpdateScene final : public Scene {
public:
    /// `onSuccess` is called once, just after the update has reported success.
    explicit UpdateScene(Callback<void()> onSuccess);

    /// What the updater's events go to.
    [[nodiscard]] Updater::Handler updateHandler() { return {this, &UpdateScene::onUpdateEvent}; }

    /// Calls `function` in a moment, in place of any call that still waits.
    void performWithDelay(std::function<void()> function);

private:
    void onExit() override;
    void onUpdateEvent(const UpdateEvent& event);
    void setProgress(double fraction);

    Callback<void()> onSuccess_;
    Text* label_;
    LoadingBar* bar_ = nullptr;
    Timer pending_;
    /// The latest progress, while it waits to be shown.
    std::optional<double> progress_;
};

}  // namespace qf
