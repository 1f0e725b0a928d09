#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Shared.h"
#include "script/stores/QueueRecord.h"

namespace qf {

class LoadingBar;
class Node;
class Text;

/// Shows a job's name, progress and time left in a layout's widgets, and counts down on the server's clock.
/// Make it a member of the view's logic.
class JobCountdown {
public:
    static constexpr double kDefaultInterval = 0.5;

    struct Setup {
        Text* name = nullptr;
        Text* time = nullptr;
        LoadingBar* bar = nullptr;
        double interval = kDefaultInterval;
        /// Called after each redraw by the timer.
        Callback<void()> onTick;
        /// Called once when the time has run out. It may close the view.
        Callback<void()> onEnd;
    };

    /// The timer runs on `root`, the view's node, and so ends with the view.
    void bind(Node& root, Setup setup);

    /// Draws the job and restarts the timer. A job that is due already is drawn, but neither ticks nor ends.
    void start(Shared<QueueRecord> job);
    void stop() const { timer_.cancel(); }

    /// Null until the first start.
    [[nodiscard]] const Shared<QueueRecord>& job() const { return job_; }
    [[nodiscard]] double secondsLeft() const;

private:
    void tick();
    void draw() const;

    Node* root_ = nullptr;
    Setup setup_;
    Shared<QueueRecord> job_;
    Timer timer_;
};

}  // namespace qf
