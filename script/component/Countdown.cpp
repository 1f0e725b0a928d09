#include "script/component/Countdown.h"

#include "platform/scene/Action.h"
#include "platform/widget/Text.h"
#include "script/base/util/StringUtil.h"

namespace qf {
namespace {

constexpr int kCountdownTag = 7001;
constexpr double kTickSeconds = 1;

}  // namespace

void countDown(Text& label, std::function<double()> secondsLeft, Callback<void()> onEnd) {
    const auto tick = [&label, secondsLeft = std::move(secondsLeft), onEnd = std::move(onEnd)](double) {
        if (const double left = secondsLeft(); left >= 0) {
            label.setText(StringUtil::formatDuration(left));
            return;
        }
        label.stopActions(kCountdownTag);
        onEnd();
    };
    label.stopActions(kCountdownTag);
    label.run(act::every(kTickSeconds, tick), kCountdownTag);
    tick(0);
}

}  // namespace qf
