/*
 * Derives new bitmaps from existing ones, at half size or with a repeated edge, and splits a
 * rectangle around a hole. halved() and bordered() fill a fresh blank() and leave their source
 * untouched.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>

namespace qf {

Bitmap Bitmap::blank(PixelSize size, int channels) {
    return {size.width, size.height, channels,
            std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * channels)};
}

Bitmap Bitmap::halved() const {
    Bitmap half = blank({(width + 1) / 2, (height + 1) / 2}, channels);
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = at(0, y);
        const std::uint8_t* lower = at(0, std::min(y + 1, height - 1));
        for (int x = 0; x < width; x += 2) {
            // In the last column of an odd width the pixel is averaged with itself, as the last
            // row is above; a full step would read beyond the row.
            const int next = x + 1 < width ? channels : 0;
            // The 2 added to the sum rounds to nearest: 10, 10, 11 and 11 make 42, which gives 11
            // instead of 10.
            for (int i = x * channels; i < (x + 1) * channels; ++i) {
                *out++ = static_cast<std::uint8_t>(
                    (upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4);
            }
        }
    }
    return half;
}

Bitmap Bitmap::bordered() const {
    Bitmap larger = blank({width + 2, height + 2}, channels);
    for (int y = 0; y < larger.height; ++y) {
        // Needs at least one row, or the clamp's upper bound would fall below its lower one.
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(at(0, row), channels, larger.at(0, y));
        std::copy_n(at(0, row), channels * width, larger.at(1, y));
        std::copy_n(at(width - 1, row), channels, larger.at(width + 1, y));
    }
    return larger;
}

void addAround(const PixelRect& piece, const PixelRect& hole, std::vector<PixelRect>& left) {
    const int right = piece.x + piece.width;
    const int top = piece.y + piece.height;
    const int holeRight = hole.x + hole.width;
    const int holeTop = hole.y + hole.height;
    // A 10 x 10 piece at 0, 0 with a 4 x 5 hole at 2, 3 leaves 10 x 3 below, 10 x 2 above, 2 x 5
    // to the left and 4 x 5 to the right.
    for (const PixelRect& part : {PixelRect{piece.x, piece.y, piece.width, hole.y - piece.y},
                                  PixelRect{piece.x, holeTop, piece.width, top - holeTop},
                                  PixelRect{piece.x, hole.y, hole.x - piece.x, hole.height},
                                  PixelRect{holeRight, hole.y, right - holeRight, hole.height}}) {
        if (!part.empty()) left.push_back(part);
    }
}

}  // namespace qf
