#include "platform/render/Texture.h"

namespace qf {
namespace {

/// Repeats the edge of a bitmap, so that filtering there never picks up a neighbour.
constexpr int kBorder = 1;
/// Shelf heights are multiples of this, so that bitmaps of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

std::optional<TextureRegion> AtlasPage::add(const Bitmap& bitmap) {
    const PixelSize padded{bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder};
    Shelf* shelf = shelfFor(padded);
    if (!shelf) return std::nullopt;
    const PixelRect area{shelf->used + kBorder, shelf->y + kBorder, bitmap.width, bitmap.height};
    paste({shelf->used, shelf->y, bitmap.bordered()});
    shelf->used += padded.width;
    return TextureRegion{this, area};
}

AtlasPage::Shelf* AtlasPage::shelfFor(PixelSize size) {
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.used + size.width <= kSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    const bool snug = best && best->height < 2 * height;
    if (snug || top + height > kSide || size.width > kSide) return best;
    return &shelves_.emplace_back(Shelf{top, height});
}

}  // namespace qf
