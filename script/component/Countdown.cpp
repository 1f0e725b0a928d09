#include "script/component/Countdown.h"

#include "platform/scene/Action.h"
#include "platform/widget/Text.h"

namespace qf {
namespace {

constexpr int kCountdownTag = 7001;
constexpr double kTickSeconds = 1;

}  // namespace

void countDown(Text& label, std::function<double()> secondsLeft, Callback<void()> onEnd,
               std::function<std::string(double)> wording) {
    const auto tick = [&label, secondsLeft = std::move(secondsLeft), onEnd = std::move(onEnd),
                       wording = std::move(wording)](double) {
        if (const double left = secondsLeft(); left >= 0) {
            label.setText(wording(left));
            return;
        }
        stopCountDown(label);
        onEnd();
    };
    stopCountDown(label);
    label.run(act::every(kTickSeconds, tick), kCountdownTag);
    tick(0);
}

void stopCountDown(Text& label) {
    label.stopActions(kCountdownTag);
}

}  // namespace qf
