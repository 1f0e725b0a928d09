/*
 * Builds effect paths and lock badges, and fills progress bars in small timed steps. Each step of
 * runProgressAction makes one change and then schedules the next, carrying the fills still to do
 * in its arguments.
 */
#include "script/component/DrawUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/armature/Armature.h"
#include "platform/widget/Image.h"
#include "platform/widget/LoadingBar.h"

namespace qf {
namespace {

constexpr double kFillStepSeconds = 1.0 / 240;
constexpr double kFillStepPercent = 2;

}  // namespace

std::string DrawUI::getAniFilePath(EFF_TYPE kind, std::string_view name) {
    return kind == EFF_TYPE::BATTLE_TYPE ? fmt::format("image/battle/effect/{0}/{0}", name)
                                         : effectStem(name);
}

Image& DrawUI::drawSuo(Node& node, std::string_view file) {
    Image& badge = node.addChild(std::make_unique<Image>(fmt::format("image/panel/{}", file)));
    badge.setTag(kLockTag);
    return badge;
}

void DrawUI::runProgressAction(Callback<void()> callback, LoadingBar& bar, int fullFills,
                               double finalPercent) {
    // The timer belongs to the bar, so the captured reference cannot outlive it.
    bar.after(kFillStepSeconds, [callback = std::move(callback), &bar, fullFills, finalPercent] {
        const double target = fullFills > 0 ? LoadingBar::kFull : std::min(finalPercent, LoadingBar::kFull);
        // Steps are whole: from 0, a finalPercent of 5 stops at 6. A last fill that starts at or
        // above its target calls back without lowering the bar.
        if (bar.percent() < target) {
            bar.setPercent(bar.percent() + kFillStepPercent);
            runProgressAction(callback, bar, fullFills, finalPercent);
        } else if (fullFills > 0) {
            bar.setPercent(0);
            runProgressAction(callback, bar, fullFills - 1, finalPercent);
        } else {
            callback();
        }
    });
}

}  // namespace qf
