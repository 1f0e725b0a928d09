/*
 * Reads the steady clock for running time and the system clock for the date, and derives the
 * virtual date from the seconds advanced so far.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>

namespace qf {

double SystemClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::unixMillis() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t VirtualClock::unixMillis() const {
    // Rounds to the nearest millisecond: 1.2346 s adds 1235.
    return start_ + std::llround(seconds_ * 1000);
}

}  // namespace qf
