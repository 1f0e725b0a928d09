#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Owner.h"

namespace qf {

/// Sums of frame times are compared with this much slack, so that six frames of 1/60 s make 0.1 s.
inline constexpr double kTimeSlack = 1e-7;

/// Something that the scheduler advances once a frame: a global timer, or an action on a node.
class Job {
public:
    virtual ~Job() = default;

    /// Ends the job for good. Safe from inside its own callback.
    void cancel() { cancelled_ = true; }
    [[nodiscard]] bool cancelled() const { return cancelled_; }

private:
    friend class Scheduler;

    /// Returns false to come off the schedule; a job that is not cancelled may be started again.
    virtual bool advance(double seconds) = 0;
    /// A job that throws is cancelled, lest it repeat the same step for ever. A repeating timer goes on.
    [[nodiscard]] virtual bool survivesErrors() const { return false; }

    double lastAdvanced_ = 0;
    bool scheduled_ = false;
    bool cancelled_ = false;
};

/// A handle to a timer or a running action. Dropping the handle does not stop it.
class Timer {
public:
    Timer() = default;
    explicit Timer(const std::shared_ptr<Job>& job) : job_(job) {}

    /// Does nothing when the timer has already ended or was never started.
    void cancel() const;
    [[nodiscard]] bool active() const;

private:
    std::weak_ptr<Job> job_;
};

/// Runs every timer and action on the main loop, in the order in which they were started.
/// Whatever is started during a frame first runs in the next one.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);

    /// Calls `callback` once, `delay` seconds from now.
    Timer after(double delay, Callback<void()> callback);

    /// Calls `callback` every `interval` seconds, at most once a frame, with the seconds since its last call.
    Timer every(double interval, Callback<void(double)> callback);

    void start(std::shared_ptr<Job> job);

    /// Held while a callback runs that came due `seconds` before this frame: the jobs that it starts count
    /// their time from that moment. A chain of delays, each started by the last, then lasts their sum, and
    /// not the rest of a frame more for each. They still first run in the next frame, so a link shorter than
    /// a frame takes one.
    class LateStart {
    public:
        LateStart(Scheduler& scheduler, double seconds)
            : scheduler_(scheduler), before_(std::exchange(scheduler.late_, seconds)) {}
        ~LateStart() { scheduler_.late_ = before_; }
        LateStart(const LateStart&) = delete;
        LateStart& operator=(const LateStart&) = delete;

    private:
        Scheduler& scheduler_;
        double before_;
    };

    /// Reads the clock and advances every job. Allocates nothing. If jobs throw, the others still have their
    /// turn, and the first exception is passed on afterwards.
    void update();

    /// The clock's reading at the start of this frame.
    [[nodiscard]] double now() const { return now_; }

private:
    const Clock& clock_;
    double now_;
    double late_ = 0;
    std::vector<std::shared_ptr<Job>> jobs_;
};

inline Scheduler* l_scheduler = nullptr;

/// Counts seconds towards a repeating deadline, without drift and without catching up on missed beats.
class Metronome {
public:
    explicit Metronome(double interval) : interval_(interval) {}

    /// When a beat is due, returns the seconds since the previous one.
    std::optional<double> advance(double seconds);

private:
    double interval_;
    double phase_ = 0;
    double sinceBeat_ = 0;
};

}  // namespace qf
