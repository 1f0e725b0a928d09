#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qf {

/// The only source of chance. It is handed in, so that a seed repeats a whole run.
class Random {
public:
    virtual ~Random() = default;

    /// 64 evenly distributed bits.
    virtual std::uint64_t bits() = 0;

    /// From `low` to `high`, both included. Gives `low` when the range is empty.
    int between(int low, int high);

    /// From 0 up to, but not including, 1.
    double fraction();

    bool oneIn(int times) { return between(1, times) == 1; }

    /// One of the choices, of which there must be some.
    template <class Choices>
    typename Choices::value_type pick(const Choices& choices) {
        return choices[static_cast<std::size_t>(between(0, static_cast<int>(choices.size()) - 1))];
    }
};

inline Random* l_random = nullptr;

/// The same seed gives the same numbers on every machine.
[[nodiscard]] std::unique_ptr<Random> makeSeededRandom(std::uint64_t seed);

/// Unpredictable, and so fit for passwords. The game runs on this one.
[[nodiscard]] std::unique_ptr<Random> makeSecureRandom();

/// Unpredictable bytes for keys and salts, whichever source is handed in.
[[nodiscard]] std::string secureRandomBytes(std::size_t count);

}  // namespace qf
