/*
 * Steps the light of a spin, picks the wheel whose window holds the present time, and finds the
 * prize of a place. The caller owns the Spin: startSpin resets it, each advance returns one step
 * and moves the counter, and the caller puts the prize's box into stopIndex once it is known.
 */
#include "script/quillfen/activity/model/Wheel.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"

namespace qf::wheel {

int boxAt(int counter) {
    // The added kBoxes keeps a negative counter in range: -1 gives 7. A counter of 16 gives 0,
    // which becomes box 8 below.
    const int box = ((counter % kBoxes) + kBoxes) % kBoxes;
    return box == 0 ? kBoxes : box;
}

void startSpin(Spin& spin) {
    spin.speed = kMaxSpeed;
    spin.stopIndex = -1;
}

Step advance(Spin& spin) {
    Step step{.box = boxAt(spin.startIndex), .delay = spin.speed};
    if (spin.startIndex > kRunBeforeSlowing) {
        if (spin.speed < kMaxSpeed) {
            // Without a prize the delay stays short, so the light keeps circling until stopIndex
            // is set.
            if (spin.stopIndex > 0) spin.speed += kStep;
        } else if (step.box == spin.stopIndex) {
            step.stops = true;
            // The increment below turns this into the box itself: a stop on box 5 leaves the
            // counter at 5, so the next spin has to pass 50 again before it slows.
            spin.startIndex = step.box - 1;
        }
    } else if (spin.speed > kMinSpeed) {
        // From 0.3 the delay falls in 12 steps to about 0.06, as 0.08 is still above the limit.
        spin.speed -= kStep;
    }
    ++spin.startIndex;
    return step;
}

bool isBox(int prizeIndex) {
    return prizeIndex >= 1 && prizeIndex <= kBoxes;
}

std::optional<std::time_t> windowTime(std::string_view text) {
    const auto pieces = StringUtil::split(text, '-');
    if (pieces.size() != 4) return std::nullopt;
    int parts[4]{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto part = toCount<int>(pieces[i]);
        if (!part) return std::nullopt;
        parts[i] = *part;
    }
    std::tm local{};
    local.tm_year = parts[0] - 1900;
    local.tm_mon = parts[1] - 1;
    local.tm_mday = parts[2];
    local.tm_hour = parts[3];
    // Leaves it to mktime to find out whether daylight saving applies at that local time.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return std::nullopt;
    return time;
}

std::optional<std::string> currentWheel(const std::vector<Window>& wheels, std::time_t now) {
    if (wheels.empty()) return std::nullopt;
    std::optional<std::string> chosen;
    for (const Window& wheel : wheels) {
        const auto start = windowTime(wheel.start);
        const auto end = windowTime(wheel.end);
        if (start && end && *start < now && now < *end) chosen = wheel.key;
    }
    return chosen ? chosen : wheels.front().key;
}

std::optional<int> prizeOf(std::vector<Bracket> brackets, int place) {
    // Brackets ending at 50, 1 and 10 become 1, 10, 50, so that place 7 takes the prize of 10.
    std::ranges::stable_sort(brackets, {}, &Bracket::lastPlace);
    const auto bracket =
        std::ranges::find_if(brackets, [place](const Bracket& each) { return each.lastPlace >= place; });
    if (bracket == brackets.end()) return std::nullopt;
    return bracket->prize;
}

}  // namespace qf::wheel
