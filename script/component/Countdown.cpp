/*
 * Runs a repeating action on a label that rewrites the remaining time each second and calls back
 * once the time is up. The shared tag lets a new countdown replace the one already on the label,
 * whichever overload started it.
 */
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
        // Exactly 0 seconds left is still written; only a negative value ends this countdown.
        if (const double left = secondsLeft(); left >= 0) {
            label.setText(wording(left));
            return;
        }
        stopCountDown(label);
        onEnd();
    };
    stopCountDown(label);
    label.run(act::every(kTickSeconds, tick), kCountdownTag);
    // Writes the first text without waiting a second. It runs after the action is added, so that a
    // time already past stops that action and calls onEnd before countDown returns.
    tick(0);
}

void countDown(Text& label, std::function<double()> secondsLeft, Callback<void()> onEnd,
               CountdownWriter wording, double endsWithin) {
    // Kept in the action itself, with what a tick reads first and the end's callback last: a list's clocks
    // are read once a second each, long after anything else touched them.
    struct Clock {
        Text* label;
        CountdownWriter wording;
        double endsWithin;
        std::function<double()> secondsLeft;
        std::string shown;
        Callback<void()> onEnd;

        void write(double left) {
            wording(left, shown);
            label->rewrite(shown);
        }

        void operator()(double) {
            // With endsWithin at 0, exactly 0 seconds left ends the clock, unlike in the other
            // overload.
            if (const double left = secondsLeft(); left > endsWithin) return write(left);
            // The local copy lets the callback run without reading the clock after its action is
            // stopped. Stopping first also leaves a countdown that the callback starts on this
            // label running.
            const Callback<void()> end = onEnd;
            stopCountDown(*label);
            end();
        }
    };
    stopCountDown(label);
    Clock clock{&label, wording, endsWithin, std::move(secondsLeft), {}, std::move(onEnd)};
    // Writes even when the time is already up: the end is left to a tick. This must come before
    // the clock is moved into the action.
    clock.write(clock.secondsLeft());
    label.run(act::every(kTickSeconds, std::move(clock)), kCountdownTag);
}

void stopCountDown(Text& label) {
    label.stopActions(kCountdownTag);
}

}  // namespace qf
