/*
 * Runs delayed and repeated callbacks from one list of shared jobs, which update() walks once a
 * frame. Timers hold only weak references, so a handle neither keeps a job alive nor stops it by
 * going away. Each job is given the time since it was last advanced, counted from the stamp that
 * start() sets, and leaves the list when advance() returns false.
 */
#include "platform/core/Scheduler.h"

#include <cmath>
#include <exception>

namespace qf {
namespace {

class DelayedCall final : public Job {
public:
    DelayedCall(double delay, Callback<void()> callback) : left_(delay), callback_(std::move(callback)) {}

private:
    bool advance(double seconds) override {
        left_ -= seconds;
        if (left_ > kTimeSlack) return callback_.alive();
        // Comes before the call, so that inside the callback the timer's handle already reads as
        // inactive.
        cancel();
        callback_();
        return false;
    }

    double left_;
    Callback<void()> callback_;
};

class RepeatedCall final : public Job {
public:
    RepeatedCall(double interval, Callback<void(double)> callback)
        : metronome_(interval), callback_(std::move(callback)) {}

private:
    bool advance(double seconds) override {
        if (const auto elapsed = metronome_.advance(seconds)) callback_(*elapsed);
        return callback_.alive();
    }

    [[nodiscard]] bool survivesErrors() const override { return true; }

    Metronome metronome_;
    Callback<void(double)> callback_;
};

}  // namespace

void Timer::cancel() const {
    if (const auto job = job_.lock()) job->cancel();
}

bool Timer::active() const {
    const auto job = job_.lock();
    return job && !job->cancelled();
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock), now_(clock.seconds()) {}

Timer Scheduler::after(double delay, Callback<void()> callback) {
    const auto job = std::make_shared<DelayedCall>(delay, std::move(callback));
    start(job);
    return Timer{job};
}

Timer Scheduler::every(double interval, Callback<void(double)> callback) {
    const auto job = std::make_shared<RepeatedCall>(interval, std::move(callback));
    start(job);
    return Timer{job};
}

void Scheduler::start(std::shared_ptr<Job> job) {
    // With now_ at 5.00 and late_ at 0.02 the stamp is 4.98, so the first advance counts those
    // 0.02 s as well.
    job->lastAdvanced_ = now_ - late_;
    // A job that is still on the list is only stamped anew, never listed twice.
    if (!std::exchange(job->scheduled_, true)) jobs_.push_back(std::move(job));
}

void Scheduler::update() {
    now_ = clock_.seconds();
    std::exception_ptr error;
    // Indexed, because a job may start others, which wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = jobs_.size(); i < count; ++i) {
        // Refers to the job and not to its slot, so it stays good when a callback starts jobs and
        // jobs_ reallocates.
        Job& job = *jobs_[i];
        const double seconds = now_ - std::exchange(job.lastAdvanced_, now_);
        try {
            if (!job.cancelled_ && job.advance(seconds)) continue;
        } catch (...) {
            if (!error) error = std::current_exception();
            // The job keeps its slot for now. Once cancelled, it comes off in the next update.
            if (!job.survivesErrors()) job.cancel();
            continue;
        }
        job.scheduled_ = false;
        jobs_[i].reset();
    }
    std::erase(jobs_, nullptr);
    if (error) std::rethrow_exception(error);
}

std::optional<double> Metronome::advance(double seconds) {
    phase_ += seconds;
    sinceBeat_ += seconds;
    if (phase_ + kTimeSlack < interval_) return std::nullopt;
    // Carries the overshoot over and drops whole missed beats: with an interval of 1 and a phase
    // of 3.25, fmod(2.25, 1) leaves 0.25. A beat let through early by the slack would leave a
    // negative phase, which max() makes 0. An interval of 0 must not reach fmod(), which would
    // give NaN.
    phase_ = interval_ > 0 ? std::fmod(std::max(phase_ - interval_, 0.0), interval_) : 0;
    return std::exchange(sinceBeat_, 0);
}

}  // namespace qf
