#pragma once

#include "platform/core/Shared.h"
#include "platform/widget/Button.h"
#include "platform/widget/LoadingBar.h"
#include "script/stores/Profile_Task.h"
#include "script/stores/QueueRecord.h"

// The one action of a time-limited mission, which the details and the rows of the timed tab share. All such
// missions run one at a time, in the queue of type Daily_tasks.
namespace qf {

/// What the action button of a mission in progress does.
enum class TimedButton { Start = 1, SpeedUp = 2, Blocked = 4 };

struct TimedState {
    TimedButton button = TimedButton::Start;
    /// The run of this mission, while it goes on.
    Shared<QueueRecord> job;
    double leftMillis = 0;
    double totalMillis = 0;
};

/// Reads the queue store: free, running this mission, or held by another. A run that is marked finished
/// leaves the mission free to start again.
[[nodiscard]] TimedState timedStateOf(const MissionRecord& mission);

/// "01:02:05", or "02:05" under an hour.
[[nodiscard]] std::string missionDuration(double seconds);

/// Shows a time-limited mission's action on a details screen or a row, and counts its run down. The countdown
/// runs on frame time from the moment it starts, as a queue's would between two updates, and ends the run
/// itself: the record is the store's and stays as it is, so the end is this object's own mark.
class TimedAction : public Owner {
public:
    struct Widgets {
        Button* button = nullptr;
        TextHolder* label = nullptr;
        TextHolder* time = nullptr;
        LoadingBar* bar = nullptr;
    };

    /// The countdown runs on `host`, and stops with it.
    void bind(Node& host, const Widgets& widgets);

    /// Works out the action anew for the mission and shows it. `duration` is shown while nothing counts.
    void show(const Shared<MissionRecord>& mission);

    /// Done and waiting for its claim, by the server's word or because the run ended here.
    [[nodiscard]] bool claimable() const;
    [[nodiscard]] TimedButton button() const { return state_.button; }
    /// Another mission holds the queue.
    [[nodiscard]] bool blocked() const { return !claimable() && state_.button == TimedButton::Blocked; }

    /// The tap on the action of a mission in progress: starts it, offers the speed-up, or refuses. The
    /// answer of a start is the missions screen's to show.
    void press() const;

private:
    void count();
    void showLeft();

    Node* host_ = nullptr;
    Widgets widgets_;
    Shared<MissionRecord> mission_;
    TimedState state_;
    Timer countdown_;
    bool runOver_ = false;
};

}  // namespace qf
