#pragma once

#include <cstdint>
#include <vector>

namespace qf {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in memory, the top row first: coverage alone, or red, green, blue and alpha, premultiplied.
struct Bitmap {
    static constexpr int kCoverage = 1;
    static constexpr int kRgba = 4;

    /// Transparent.
    [[nodiscard]] static Bitmap blank(PixelSize size, int channels);

    [[nodiscard]] std::uint8_t* at(int x, int y) { return bytes.data() + offsetOf(x, y); }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return bytes.data() + offsetOf(x, y); }
    [[nodiscard]] std::ptrdiff_t offsetOf(int x, int y) const {
        return (std::ptrdiff_t{y} * width + x) * channels;
    }

    /// At half the width and height, rounded up.
    [[nodiscard]] Bitmap halved() const;
    /// With its edge repeated in one more pixel all around.
    [[nodiscard]] Bitmap bordered() const;

    int width = 0;
    int height = 0;
    int channels = kRgba;
    std::vector<std::uint8_t> bytes;
};

}  // namespace qf
