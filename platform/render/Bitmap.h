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

    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Empty when they do not overlap.
[[nodiscard]] constexpr PixelRect intersected(const PixelRect& one, const PixelRect& other) {
    const int left = one.x > other.x ? one.x : other.x;
    const int bottom = one.y > other.y ? one.y : other.y;
    const int right = one.x + one.width < other.x + other.width ? one.x + one.width : other.x + other.width;
    const int top = one.y + one.height < other.y + other.height ? one.y + one.height : other.y + other.height;
    return {left, bottom, right > left ? right - left : 0, top > bottom ? top - bottom : 0};
}

/// The least rectangle that holds both.
[[nodiscard]] constexpr PixelRect united(const PixelRect& one, const PixelRect& other) {
    const int left = one.x < other.x ? one.x : other.x;
    const int bottom = one.y < other.y ? one.y : other.y;
    const int right = one.x + one.width > other.x + other.width ? one.x + one.width : other.x + other.width;
    const int top = one.y + one.height > other.y + other.height ? one.y + one.height : other.y + other.height;
    return {left, bottom, right - left, top - bottom};
}

/// Adds to `left` the parts of `piece` that lie outside `hole`, a part of it: at most four, the ones below
/// and above it whole across, the ones beside it only as high as the hole.
void addAround(const PixelRect& piece, const PixelRect& hole, std::vector<PixelRect>& left);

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
