/*
 * Logs an uncaught error with its trace and, when debugging, shows the same text on a panel over
 * the running scene. The log is written first, so the report is kept even when there is no scene
 * to show it on. The settings must be published before an error is reported, because DEBUG is read
 * from them.
 */
#include "src/app/ErrorHandler.h"

#include "platform/core/Log.h"
#include "platform/device/Diagnostics.h"
#include "platform/scene/Director.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr std::size_t kRuleLength = 40;
constexpr Color kShade{1, 1, 1, 133};
constexpr Size kTextBox{500, 600};
constexpr double kFontSize = 20;
constexpr int kOverlayZOrder = 9999;
// A later report finds the earlier overlay by this tag, so no other child of a scene may carry it.
constexpr int kOverlayTag = 158743;

void addOverlay(Scene& scene, std::string report) {
    auto& overlay = scene.add<Panel>(scene.size(), kShade);
    overlay.setZOrder(kOverlayZOrder);
    overlay.setTag(kOverlayTag);
    overlay.setTouchable(true);
    // The listener is the panel's own remove, and the text goes with it as its child.
    overlay.setTouchListener({&overlay, &Node::remove});

    auto& text = overlay.add<Text>(std::move(report), kFontSize);
    text.setBox(kTextBox);
    text.setPosition(scene.size().center());
}

}  // namespace

void reportUncaughtError(std::string_view message) {
    const auto trace = lastThrowTrace();
    const auto debug = l_packageDefine->config.DEBUG;
    log::error("\n{0}\nUncaught error: {1}\n\n{2}DEBUG is {3}\n{0}", std::string(kRuleLength, '-'), message,
               trace, debug);

    auto* scene = l_director->runningScene();
    if (debug == 0 || !scene) return;
    // An error that comes every frame must not pile up overlays.
    if (auto* earlier = scene->childByTag(kOverlayTag)) earlier->remove();
    addOverlay(*scene, fmt::format("{}\n{}", message, trace));
}

}  // namespace qf
