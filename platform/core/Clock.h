#pragma once

#include <cstdint>

namespace qf {

/// The only source of time. It is handed in, so that tests and journeys run on virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since an arbitrary start; never goes back.
    [[nodiscard]] virtual double seconds() const = 0;

    /// The device's date, in milliseconds since 1970.
    [[nodiscard]] virtual std::int64_t unixMillis() const = 0;
};

inline Clock* l_clock = nullptr;

class SystemClock final : public Clock {
public:
    [[nodiscard]] double seconds() const override;
    [[nodiscard]] std::int64_t unixMillis() const override;
};

/// Stands still until it is advanced.
class VirtualClock final : public Clock {
public:
    /// Noon UTC on 1 June 2026.
    static constexpr std::int64_t kDefaultStart = 1'780'315'200'000;

    explicit VirtualClock(std::int64_t startUnixMillis = kDefaultStart) : start_(startUnixMillis) {}

    void advance(double seconds) { seconds_ += seconds; }

    [[nodiscard]] double seconds() const override { return seconds_; }
    [[nodiscard]] std::int64_t unixMillis() const override;

private:
    std::int64_t start_;
    double seconds_ = 0;
};

}  // namespace qf
