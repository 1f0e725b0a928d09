/*
 * Turns the calls in `act` into behaviours that change a node frame by frame. Time flows through
 * one Step: an action subtracts the seconds it uses and says whether it has ended, and a sequence
 * or repeat hands the remainder to what comes next within the same frame. The behaviours that hold
 * other actions pass start() and advance() down to them, and start() has to come before the first
 * advance(), since it resets progress and reads the node's values. They stop as soon as the job is
 * found cancelled.
 */
#include "platform/scene/Action.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scheduler.h"
#include "platform/scene/Node.h"

namespace qf {

// The Back curves leave the range of 0 to 1: BackIn at 0.5 gives about -0.088, so the value first
// backs away from its target, and BackOut mirrors it with about 1.088.
double eased(Ease ease, double progress) {
    constexpr double kOvershoot = 1.70158;  // Makes the curve overshoot by a tenth.
    const auto backIn = [](double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); };
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - (1 - progress) * (1 - progress);
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::BackIn: return backIn(progress);
        case Ease::BackOut: return 1 - backIn(1 - progress);
    }
    return progress;
}

namespace act {
namespace {

using Step = Action::Step;

template <class Behaviour, class... Args>
Action make(Args&&... args) {
    return Action{std::make_unique<Behaviour>(std::forward<Args>(args)...)};
}

/// Base of everything that lasts for a set time.
class Timed : public Action::Behaviour {
public:
    // A negative duration, or one that is not a number, counts as 0.
    Timed(double seconds, Ease ease) : duration_(seconds > 0 ? seconds : 0), ease_(ease) {}

    // Final, so that no subclass can skip the reset that repeats rely on; subclasses read their
    // starting values in begin().
    void start(Node& node) final {
        elapsed_ = 0;
        begin(node);
    }

    bool advance(Step& step) override {
        // Takes no more than is left to run: with 0.2 of 0.25 seconds elapsed, a step of 0.1 gives
        // up 0.05 and keeps 0.05 for the next action.
        const double used = std::min(step.seconds, duration_ - elapsed_);
        step.seconds -= used;
        elapsed_ += used;
        // The slack keeps rounding in the summed steps from costing another frame. A duration of 0
        // ends here too, so the division below is not reached with it.
        const bool ended = elapsed_ + kTimeSlack >= duration_;
        apply(step.node, ended ? 1 : eased(ease_, elapsed_ / duration_));
        return ended;
    }

protected:
    [[nodiscard]] double duration() const { return duration_; }

private:
    virtual void begin(Node& /*node*/) {}
    virtual void apply(Node& /*node*/, double /*progress*/) {}

    double duration_;
    double elapsed_ = 0;
    Ease ease_;
};

class Delay final : public Timed {
public:
    explicit Delay(double seconds) : Timed(seconds, Ease::Linear) {}

    bool advance(Step& step) override {
        // Reached after another action ended in this step, a zero delay leaves the step unfinished
        // and its time untouched. It ends in a later step that arrives without the flag.
        if (duration() == 0 && step.followsAnother) return false;
        return Timed::advance(step);
    }
};

/// Takes one property from its value at the start to `target(start)`.
template <class Value, class Target, class Set>
class Change final : public Timed {
public:
    using Get = Value (*)(const Node&);

    Change(double seconds, Ease ease, Get get, Target target, Set set)
        : Timed(seconds, ease), get_(get), target_(target), set_(set) {}

private:
    // The target is worked out from the value at this start, so a relative change that is repeated
    // builds on where the last round ended.
    void begin(Node& node) override {
        from_ = get_(node);
        to_ = target_(from_);
    }
    void apply(Node& node, double progress) override {
        // The end is set exactly, since the sum could miss it by a rounding error. Each value
        // replaces what others set on the same property meanwhile.
        set_(node, progress == 1 ? to_ : from_ + (to_ - from_) * progress);
    }

    Get get_;
    Target target_;
    Set set_;
    Value from_{};
    Value to_{};
};

// The getter is a plain function pointer so that Value can be deduced from it. Callers put a +
// before their lambda to convert it, as deduction does not look through a lambda.
template <class Value, class Target, class Set>
Action change(double seconds, Ease ease, Value (*get)(const Node&), Target target, Set set) {
    return make<Change<Value, Target, Set>>(seconds, ease, get, target, set);
}

template <class Target>
Action changeScale(double seconds, Ease ease, Target target) {
    return change(
        seconds, ease, +[](const Node& node) { return node.scale(); }, target,
        [](Node& node, Vec2 scale) { node.setScale(scale); });
}

template <class Target>
Action changeRotation(double seconds, Ease ease, Target target) {
    return change(
        seconds, ease, +[](const Node& node) { return node.rotation(); }, target,
        [](Node& node, double degrees) { node.setRotation(degrees); });
}

/// Moves the node along `path`, which gives the offset from the start at each progress.
template <class Path>
class Follow final : public Timed {
public:
    Follow(double seconds, Ease ease, Path path) : Timed(seconds, ease), path_(path) {}

private:
    void begin(Node& node) override { origin_ = placed_ = node.position(); }
    void apply(Node& node, double progress) override {
        // Whatever else moved the node since the last step shifts the origin. If it was placed at
        // 12 from an origin of 10 and now stands at 15, the origin becomes 13 and both movements
        // add up.
        origin_ += node.position() - placed_;
        placed_ = origin_ + path_(progress);
        node.setPosition(placed_);
    }

    Path path_;
    Vec2 origin_;
    Vec2 placed_;
};

template <class Path>
Action follow(double seconds, Ease ease, Path path) {
    return make<Follow<Path>>(seconds, ease, path);
}

class Tween final : public Timed {
public:
    Tween(double seconds, Ease ease, std::function<void(double)> function)
        : Timed(seconds, ease), function_(std::move(function)) {}

private:
    void apply(Node& /*node*/, double progress) override { function_(progress); }

    std::function<void(double)> function_;
};

// Uses none of the step's time, so what follows it in a sequence runs in the same frame.
template <class Function>
class Instant final : public Action::Behaviour {
public:
    explicit Instant(Function function) : function_(std::move(function)) {}

    bool advance(Step& step) override {
        function_(step.node);
        return true;
    }

private:
    Function function_;
};

template <class Function>
Action instant(Function function) {
    return make<Instant<Function>>(std::move(function));
}

/// Came due as much before this frame as the frame has left over, and what it starts counts from then.
class Call final : public Action::Behaviour {
public:
    explicit Call(std::function<void()> function) : function_(std::move(function)) {}

    bool advance(Step& step) override {
        // What is left of the step is how long ago the call came due. The object has to stay in
        // scope while the function runs.
        const Scheduler::LateStart late(*l_scheduler, step.seconds);
        function_();
        return true;
    }

private:
    std::function<void()> function_;
};

class Sequence final : public Action::Behaviour {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    void start(Node& node) override {
        current_ = 0;
        if (!actions_.empty()) actions_.front()->start(node);
    }

    bool advance(Step& step) override {
        while (current_ < actions_.size()) {
            // Cancellation is checked after the action has run, because the action itself may have
            // caused it; the next one is then not started.
            if (!actions_[current_]->advance(step) || step.job.cancelled()) return false;
            step.followsAnother = true;
            // Started only now, so that it reads the values that the previous action left on the
            // node.
            if (++current_ < actions_.size()) actions_[current_]->start(step.node);
        }
        return true;
    }

private:
    std::vector<Action> actions_;
    std::size_t current_ = 0;
};

class Parallel final : public Action::Behaviour {
public:
    explicit Parallel(std::vector<Action> actions) : actions_(std::move(actions)), ended_(actions_.size()) {}

    void start(Node& node) override {
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            ended_[i] = false;
            actions_[i]->start(node);
        }
    }

    bool advance(Step& step) override {
        // Every action gets the same time, not what the one before it left over.
        const Step given = step;
        bool allEnded = true;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            // An action that has ended is not advanced again while the longer ones finish.
            if (ended_[i]) continue;
            Step own = given;
            ended_[i] = actions_[i]->advance(own);
            if (step.job.cancelled()) return false;
            allEnded = allEnded && ended_[i];
            // The one that needed most decides what is handed on: if two leave 0.04 and 0.07 of a
            // step, 0.04 remains.
            step.seconds = std::min(step.seconds, own.seconds);
        }
        return allEnded;
    }

private:
    std::vector<Action> actions_;
    std::vector<bool> ended_;
};

class Repeat final : public Action::Behaviour {
public:
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    void start(Node& node) override {
        done_ = 0;
        action_->start(node);
    }

    bool advance(Step& step) override {
        // The count survives the cap: 300 rounds of something instant run as 256 in one frame and
        // 44 in the next.
        for (int round = 0; round < kMostRoundsAFrame; ++round) {
            // With a count of 0 or less it ends without advancing the action.
            if (times_ && done_ >= *times_) return true;
            const double before = step.seconds;
            if (!action_->advance(step) || step.job.cancelled()) return false;
            step.followsAnother = true;
            // Also happens after the last round, since the count is checked at the top of the
            // loop. The behaviours here only reset and record in start(), so this does not change
            // the node.
            action_->start(step.node);
            if (times_) {
                ++done_;
            } else if (step.seconds == before) {
                return false;  // An endless loop that takes no time runs once a frame.
            }
        }
        return false;
    }

private:
    /// After a long stall the rest is skipped, not caught up with.
    static constexpr int kMostRoundsAFrame = 256;

    std::optional<int> times_;
    Action action_;
    int done_ = 0;
};

class Stepped final : public Action::Behaviour {
public:
    Stepped(double rate, Action action) : rate_(rate), action_(std::move(action)) {}

    void start(Node& node) override {
        held_ = 0;
        // With no beat stored, the first advance matches none and runs the action at once.
        beat_.reset();
        action_->start(node);
    }

    bool advance(Step& step) override {
        // A little early, so that a frame that lands on a beat has it, as armatures do.
        constexpr double kBeatSlack = 1e-6;
        // Takes the whole step even between beats, so nothing is left for a following action until
        // this one ends.
        held_ += std::exchange(step.seconds, 0);
        // Beats are counted on the shared clock, not from the start, so actions of one rate move
        // in the same frames. At a rate of 10, times 0.34 and 0.38 are both beat 3, and 0.41 is
        // beat 4.
        const double beat = std::floor(l_scheduler->now() * rate_ + kBeatSlack);
        if (beat_ == beat) return false;
        beat_ = beat;
        // Beats missed in a long frame are not replayed; the action runs once with all the time
        // held.
        Step own{step.node, step.job, std::exchange(held_, 0), step.followsAnother};
        const bool ended = action_->advance(own);
        step.seconds = own.seconds;
        return ended;
    }

private:
    double rate_;
    Action action_;
    double held_ = 0;
    std::optional<double> beat_;
};

}  // namespace

Action moveTo(double seconds, Vec2 position, Ease ease) {
    return change(
        seconds, ease, +[](const Node& node) { return node.position(); },
        [position](Vec2) { return position; }, [](Node& node, Vec2 reached) { node.setPosition(reached); });
}

Action moveBy(double seconds, Vec2 offset, Ease ease) {
    return follow(seconds, ease, [offset](double t) { return offset * t; });
}

Action bezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease ease) {
    // The start is the zero offset, so its term drops out. Halfway, the weights are 0.375 for each
    // control point and 0.125 for the end.
    return follow(seconds, ease, [=](double t) {
        const double u = 1 - t;
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
    return changeScale(seconds, ease, [scale](Vec2) { return scale; });
}

Action scaleBy(double seconds, double factor, Ease ease) {
    return changeScale(seconds, ease, [factor](Vec2 from) { return from * factor; });
}

Action rotateTo(double seconds, double degrees, Ease ease) {
    // The remainder lies within half a turn either way: from 350 to 10 the difference of -340
    // becomes 20, so the node turns on to 370 and does not spin back.
    return changeRotation(
        seconds, ease, [degrees](double from) { return from + std::remainder(degrees - from, kFullTurn); });
}

Action rotateBy(double seconds, double degrees, Ease ease) {
    return changeRotation(seconds, ease, [degrees](double from) { return from + degrees; });
}

Action fadeTo(double seconds, int opacity, Ease ease) {
    // Interpolated as a double from the stored start and rounded only when set, so a slow fade
    // does not lose its fractions.
    return change(
        seconds, ease, +[](const Node& node) { return static_cast<double>(node.opacity()); },
        [opacity](double) { return static_cast<double>(opacity); },
        [](Node& node, double reached) { node.setOpacity(static_cast<int>(std::lround(reached))); });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, Node::kOpaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tween(double seconds, std::function<void(double)> apply, Ease ease) {
    return make<Tween>(seconds, ease, std::move(apply));
}

Action delay(double seconds) {
    return make<Delay>(seconds);
}

Action call(std::function<void()> function) {
    return make<Call>(std::move(function));
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action remove() {
    return instant([](Node& node) { node.remove(); });
}

Action sequence(std::vector<Action> actions) {
    return make<Sequence>(std::move(actions));
}

Action parallel(std::vector<Action> actions) {
    return make<Parallel>(std::move(actions));
}

Action repeat(int times, Action action) {
    return make<Repeat>(times, std::move(action));
}

Action forever(Action action) {
    // Without a count the repeat never reports an end, so nothing after it in a sequence gets its
    // turn.
    return make<Repeat>(std::nullopt, std::move(action));
}

Action stepped(double rate, Action action) {
    return make<Stepped>(rate, std::move(action));
}

}  // namespace act
}  // namespace qf
