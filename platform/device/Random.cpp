/*
 * Turns 64-bit draws into integers and fractions, with either a seeded Mersenne Twister or
 * OpenSSL's generator behind them. The arithmetic is shared, so a source only has to supply
 * bits(). between() draws once, or not at all when the range holds one value or none, and a change
 * to that would shift the rest of a seeded run.
 */
#include "platform/device/Random.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include <openssl/rand.h>

#include "platform/core/Log.h"

namespace qf {
namespace {

void fillSecurely(void* target, std::size_t count) {
    // Only 1 means success; a failure may be 0 or -1.
    if (RAND_bytes(static_cast<unsigned char*>(target), static_cast<int>(count)) == 1) return;
    // Going on would hand out keys and passwords that can be guessed.
    log::error("the system has no source of randomness");
    std::abort();
}

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t bits() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

class SecureRandom final : public Random {
public:
    std::uint64_t bits() override {
        std::uint64_t value = 0;
        fillSecurely(&value, sizeof value);
        return value;
    }
};

}  // namespace

int Random::between(int low, int high) {
    if (high <= low) return low;
    // At most 2^32 values are drawn from 2^64, so the remainder's bias is too small to matter.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    // For between(1, 6) the count is 6, and a draw of 20 gives 1 + 20 % 6 = 3. The sum is made in
    // 64 bits, so even the full range of int does not overflow.
    return static_cast<int>(low + static_cast<std::int64_t>(bits() % count));
}

double Random::fraction() {
    constexpr int kMantissa = std::numeric_limits<double>::digits;
    constexpr int kSurplus = std::numeric_limits<std::uint64_t>::digits - kMantissa;
    // Keeps the top 53 bits, which a double holds exactly. The largest result is 1 - 2^-53, so
    // rounding never yields 1.
    return std::ldexp(static_cast<double>(bits() >> kSurplus), -kMantissa);
}

std::unique_ptr<Random> makeSeededRandom(std::uint64_t seed) {
    return std::make_unique<SeededRandom>(seed);
}

std::unique_ptr<Random> makeSecureRandom() {
    return std::make_unique<SecureRandom>();
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    fillSecurely(bytes.data(), count);
    return bytes;
}

}  // namespace qf
