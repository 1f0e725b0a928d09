/*
 * Shows a turning picture and a label, and turns the updater's events into label texts and a
 * progress bar. Changes go through performWithDelay, which holds one waiting call at a time, so a
 * newer event replaces one that has not been shown yet. Progress differs: while a redraw waits,
 * later events only change the number that it will show. Success passes control to the callback
 * given at construction.
 */
#include "script/update/UpdateScene.h"

#include "platform/core/Log.h"
#include "platform/device/Diagnostics.h"
#include "platform/render/Assets.h"
#include "platform/widget/Image.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr double kDelay = 1.0 / 30;
constexpr double kSpinInterval = 1.0 / 24;
constexpr double kSpinDegrees = 15;
constexpr double kPercent = 100;
constexpr std::string_view kWaiting = "Waiting to try again...";

constexpr double kLabelSize = 24;
/// From the middle of the screen's bottom edge.
constexpr Vec2 kLabelAt{0, 96};
constexpr Vec2 kFrameAt{0, 100};
constexpr Vec2 kBarAt{-4, 97};

void addBackground(Scene& scene) {
    auto& background = scene.add<Image>("image/map/zhujiemian_beijing_01.jpg");
    background.setFixedSize(scene.size(), Image::Scaling::Cover);
    background.setPosition(scene.size().center());
}

void addSpinner(Scene& scene) {
    auto& spinner = scene.add<Image>("image/common/loading.png");
    spinner.setPosition(scene.size().center());
    // Fifteen degrees, 24 times a second, make one full turn a second.
    spinner.every(kSpinInterval, [&spinner] { spinner.setRotation(spinner.rotation() + kSpinDegrees); });
}

}  // namespace

UpdateScene::UpdateScene(Callback<void()> onSuccess)
    : onSuccess_(std::move(onSuccess)), label_(&add<Text>("Loading...", kLabelSize, "Arial")) {
    setName("UpdateScene");
    label_->setName("Label_state");
    label_->setPosition(size().at(anchors::kBottom) + kLabelAt);
    // The label is added before the background, which would otherwise be drawn over it.
    label_->setZOrder(1);
    addBackground(*this);
    addSpinner(*this);
}

void UpdateScene::performWithDelay(std::function<void()> function) {
    pending_.cancel();
    // The cancelled call may have been the redraw that would take this value. If it stayed set,
    // the next progress event would think a redraw still waits, and the bar would stop moving.
    progress_.reset();
    pending_ = after(kDelay, std::move(function));
}

void UpdateScene::onExit() {
    if (!l_packageDefine->config.DEBUG_MEM) return;
    log::info("memory in use, at its peak: {} KiB", peakMemoryKiB());
    log::info("pictures held:\n{}", l_assets->describePictures());
}

void UpdateScene::onUpdateEvent(const UpdateEvent& event) {
    switch (event.kind) {
        case UpdateEvent::Kind::State: performWithDelay([this] { label_->setText("Check File"); }); break;
        case UpdateEvent::Kind::DownloadStart: break;
        case UpdateEvent::Kind::Progress:
            // A redraw that already waits is not put off, or a steady stream of files would freeze the bar.
            if (!progress_)
                performWithDelay([this] { setProgress(*std::exchange(progress_, std::nullopt)); });
            // Set after performWithDelay, which clears it. The waiting redraw reads it only when
            // it runs, so it shows the latest value: 3 of 4 files give 0.75, shown as "75.00%".
            progress_ = std::min(divideOrZero(event.done, event.total), 1.0);
            break;
        // Until the next file is saved.
        case UpdateEvent::Kind::Waiting:
            performWithDelay([this] { label_->setText(std::string{kWaiting}); });
            break;
        // Replaces a redraw that still waits, so the last percentage may not appear.
        case UpdateEvent::Kind::Success: performWithDelay(std::exchange(onSuccess_, {})); break;
    }
}

void UpdateScene::setProgress(double fraction) {
    // Built at the first progress, so a run that saves no file shows no bar. The frame is added
    // first and lies under the bar.
    if (!bar_) {
        const auto foot = size().at(anchors::kBottom);
        add<Image>("image/common/denglu_jindutiao01_01.png").setPosition(foot + kFrameAt);
        bar_ = &add<LoadingBar>("image/common/denglu_jindutiao02_01.png");
        bar_->setName("LoadingBar_update");
        bar_->setPosition(foot + kBarAt);
    }
    bar_->setPercent(fraction * kPercent);
    label_->setText(fmt::format("{:.2f}%", fraction * kPercent));
}

}  // namespace qf
