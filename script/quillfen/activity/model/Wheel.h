#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lottery wheel's rules: which wheel runs now, how the light moves, and what each place of its ranking
// wins. None of it needs a screen.
namespace qf::wheel {

inline constexpr int kBoxes = 8;
/// The step delay at the start of a spin and at its stop, in seconds.
inline constexpr double kMaxSpeed = 0.3;
/// How much the delay changes from one step to the next.
inline constexpr double kStep = 0.02;
/// The delay is shortened only while it is above this.
inline constexpr double kMinSpeed = 0.0625;
/// The light slows down only once its counter has passed this.
inline constexpr int kRunBeforeSlowing = 50;
/// How long a box stays lit, in step delays, so that a short trail follows the light.
inline constexpr double kTrail = 1.8;

/// The light of one spin. The counter goes on from spin to spin.
struct Spin {
    /// The step counter; the box lit at a step follows from it (boxAt).
    int startIndex = 1;
    /// The delay from this step to the next, in seconds.
    double speed = kMaxSpeed;
    /// The prize's box, or -1 while no prize is known.
    int stopIndex = -1;
};

/// What one step does.
struct Step {
    /// The box it lights, 1 to 8.
    int box{};
    /// Until the next step; the box darkens after kTrail times as long.
    double delay{};
    /// The light stops on this box: no next step.
    bool stops = false;
};

/// The box that the counter stands on: the counter mod 8, where 0 is box 8.
[[nodiscard]] int boxAt(int counter);

/// A spin from where the counter stands, with the prize not yet known.
void startSpin(Spin& spin);

/// Lights the next box and works out the one after: the light speeds up to its fastest, runs until the
/// counter has passed 50 and the prize is known, slows down to its slowest and stops on the prize's box,
/// leaving the counter there so that the next spin starts on it.
[[nodiscard]] Step advance(Spin& spin);

/// Whether a prize's box is one of the wheel's.
[[nodiscard]] bool isBox(int prizeIndex);

/// The time of a wheel's "year-month-day-hour" in seconds, in local time; nothing unless it is four whole
/// numbers.
[[nodiscard]] std::optional<std::time_t> windowTime(std::string_view text);

/// A wheel row's window, as the sheet gives it.
struct Window {
    std::string key;
    std::string start;
    std::string end;
};

/// The wheel that runs at `now` (seconds): the last in the list whose window holds it strictly, else the
/// first of the list; nothing for an empty list. A window that does not read never holds.
[[nodiscard]] std::optional<std::string> currentWheel(const std::vector<Window>& wheels, std::time_t now);

/// One bracket of the ranking: the last place it covers and its prize.
struct Bracket {
    double lastPlace{};
    int prize{};
};

/// The prize of a place: that of the first bracket, by last place, that reaches it. Nothing beyond the last.
[[nodiscard]] std::optional<int> prizeOf(std::vector<Bracket> brackets, int place);

}  // namespace qf::wheel
