/*
 * Packs small bitmaps into one texture by tracking, for strips eight pixels wide, how far down
 * each is taken. Adding a bitmap finds the strips where it sits highest, marks them taken to its
 * foot, and queues its bordered pixels as a patch. On a growing page the held rows follow the
 * deepest strip.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <span>

namespace qf {

AtlasPage::AtlasPage(int channels, PixelSize size, Growth growth)
    : Texture(size, channels), growth_(growth), filled_(static_cast<std::size_t>(size.width / kColumnWidth)) {
    if (growth_ == Growth::AsNeeded) holdRows(std::min(size.height, kLeastRows));
}

std::optional<TextureRegion> AtlasPage::add(const Bitmap& bitmap) {
    // The border repeats the edge, so that filtering there never picks up a neighbour.
    constexpr int kBorder = 1;
    // Rounded up: a width of 20 is 22 with its border, so it takes 3 columns.
    const int columns = (bitmap.width + 2 * kBorder + kColumnWidth - 1) / kColumnWidth;
    const auto from = [&](int column) { return std::span{filled_}.subspan(column, columns); };

    const int height = size().height;
    int first = 0;
    // Stays at the page's height when the bitmap is too wide, so the check below fails before
    // anything changes.
    int top = height;
    for (int column = 0; column + columns <= std::ssize(filled_); ++column) {
        if (const int depth = std::ranges::max(from(column)); depth < top) {
            first = column;
            top = depth;
        }
    }
    const int bottom = top + bitmap.height + 2 * kBorder;
    if (bottom > height) return std::nullopt;

    std::ranges::fill(from(first), bottom);
    if (growth_ == Growth::AsNeeded && bottom > held().height) {
        const auto rounded = [](int rows) { return (rows + kLeastRows - 1) / kLeastRows * kLeastRows; };
        // From 512 held rows, a bottom at 520 rounds to 576, but a quarter more is 640, which
        // wins.
        holdRows(std::min(height, std::max(rounded(bottom), rounded(held().height * 5 / 4))));
    }
    const int left = first * kColumnWidth;
    paste({left, top, std::make_shared<const Bitmap>(bitmap.bordered())});
    return TextureRegion{this, {left + kBorder, top + kBorder, bitmap.width, bitmap.height}};
}

void AtlasPage::fit() {
    if (growth_ != Growth::AsNeeded) return;
    const int deepest = std::ranges::max(filled_);
    if (deepest > 0 && deepest < held().height) holdRows(deepest);
}

}  // namespace qf
