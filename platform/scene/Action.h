#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Scheduler.h"

namespace qf {

class Job;
class Node;

/// Something that a node does over time. Made by the functions in `act`, and given to Node::run:
///
///     node.run(act::sequence(act::scaleTo(0.15, 1.1), act::scaleTo(0.05, 1), act::call([this] { done();
///     })));
///
/// An action reads the node's starting values when its turn comes. Times are in seconds.
class Action {
public:
    /// One frame's worth of time, handed from action to action until it is used up.
    struct Step {
        Node& node;
        const Job& job;
        double seconds;
        bool followsAnother = false;
    };

    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        /// Called before the first step, and again for every repeat.
        virtual void start(Node& /*node*/) {}
        /// Takes the time it needs out of `step`, and returns true once it has ended.
        virtual bool advance(Step& step) = 0;
    };

    explicit Action(std::unique_ptr<Behaviour> behaviour) : behaviour_(std::move(behaviour)) {}

    Behaviour* operator->() const { return behaviour_.get(); }

private:
    std::unique_ptr<Behaviour> behaviour_;
};

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut };

/// The eased value of a progress between 0 and 1.
[[nodiscard]] double eased(Ease ease, double progress);

namespace act {

[[nodiscard]] Action moveTo(double seconds, Vec2 position, Ease ease = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
[[nodiscard]] Action moveBy(double seconds, Vec2 offset, Ease ease = Ease::Linear);
/// A cubic curve whose control points and end are relative to the start.
[[nodiscard]] Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end,
                              Ease ease = Ease::Linear);

[[nodiscard]] Action scaleTo(double seconds, double scale, Ease ease = Ease::Linear);
[[nodiscard]] Action scaleTo(double seconds, Vec2 scale, Ease ease = Ease::Linear);
[[nodiscard]] Action scaleBy(double seconds, double factor, Ease ease = Ease::Linear);

/// Degrees run clockwise. rotateTo takes the shorter way round.
[[nodiscard]] Action rotateTo(double seconds, double degrees, Ease ease = Ease::Linear);
[[nodiscard]] Action rotateBy(double seconds, double degrees, Ease ease = Ease::Linear);

/// Opacity runs from 0 to 255.
[[nodiscard]] Action fadeTo(double seconds, int opacity, Ease ease = Ease::Linear);
[[nodiscard]] Action fadeIn(double seconds);
[[nodiscard]] Action fadeOut(double seconds);

/// Calls `apply` with the eased progress on every frame, and with exactly 1 on the last.
[[nodiscard]] Action tween(double seconds, std::function<void(double)> apply, Ease ease = Ease::Linear);

/// A delay of 0 waits for the next frame.
[[nodiscard]] Action delay(double seconds);
/// What the function starts counts its time from the moment the call came due, which may lie before the
/// frame that runs it: an action that starts the next in a chain keeps to the delays' sum.
[[nodiscard]] Action call(std::function<void()> function);
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action remove();

[[nodiscard]] Action sequence(std::vector<Action> actions);
[[nodiscard]] Action parallel(std::vector<Action> actions);
[[nodiscard]] Action repeat(int times, Action action);
[[nodiscard]] Action forever(Action action);

/// Never ends; calls `tick` every `interval`, at most once a frame, with the seconds since its last call.
/// The tick is kept in the action itself, so that a list of many small clocks reads one object a tick.
template <std::invocable<double> Tick>
[[nodiscard]] Action every(double interval, Tick tick);
/// Runs the action only on the beats of `rate` a second on the scheduler's clock, each time by all the time
/// since the last, as an armature of that rate shows its poses. A slow move then changes the screen, and asks
/// for a frame, only that often; it ends on the first beat after it would have, and hands on what is left.
[[nodiscard]] Action stepped(double rate, Action action);

template <class... Actions>
[[nodiscard]] std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
[[nodiscard]] Action sequence(Action first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
[[nodiscard]] Action parallel(Action first, Rest... rest) {
    return parallel(listOf(std::move(first), std::move(rest)...));
}

namespace detail {

template <class Tick>
class Every final : public Action::Behaviour {
public:
    Every(double interval, Tick tick) : metronome_(interval), tick_(std::move(tick)) {}

    bool advance(Action::Step& step) override {
        if (const auto elapsed = metronome_.advance(std::exchange(step.seconds, 0))) tick_(*elapsed);
        return false;
    }

private:
    Metronome metronome_;
    Tick tick_;
};

}  // namespace detail

template <std::invocable<double> Tick>
Action every(double interval, Tick tick) {
    return Action{std::make_unique<detail::Every<Tick>>(interval, std::move(tick))};
}

}  // namespace act
}  // namespace qf
