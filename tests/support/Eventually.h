#pragma once

#include <chrono>
#include <thread>

namespace qf::test {

/// Polls until `attempt` is true, for tests that wait on a real network. False if that takes far too long.
template <class Attempt>
[[nodiscard]] bool eventually(Attempt attempt) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

}  // namespace qf::test
