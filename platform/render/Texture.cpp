#include "platform/render/Texture.h"

#include <algorithm>
#include <utility>

namespace qf {
namespace {

constexpr int kBorder = 1;
/// Shelf heights are multiples of this, so that bitmaps of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

void Texture::paste(const Bitmap& source, const PixelRect& area) {
    const int pixel = source.channels;
    for (int y = -kBorder; y < area.height + kBorder; ++y) {
        const int row = std::clamp(y, 0, area.height - 1);
        std::copy_n(source.at(0, row), pixel, bitmap_.at(area.x - kBorder, area.y + y));
        std::copy_n(source.at(0, row), pixel * area.width, bitmap_.at(area.x, area.y + y));
        std::copy_n(source.at(area.width - 1, row), pixel, bitmap_.at(area.x + area.width, area.y + y));
    }
    const Rows rows{area.y - kBorder, area.y + area.height + kBorder};
    changed_ =
        changed_ ? Rows{std::min(changed_->first, rows.first), std::max(changed_->end, rows.end)} : rows;
}

std::optional<Texture::Rows> Texture::takeChangedRows() {
    return std::exchange(changed_, std::nullopt);
}

std::optional<TextureRegion> AtlasPage::add(const Bitmap& bitmap) {
    const PixelSize padded{bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder};
    Shelf* shelf = shelfFor(padded);
    if (!shelf) return std::nullopt;
    const PixelRect area{shelf->used + kBorder, shelf->y + kBorder, bitmap.width, bitmap.height};
    shelf->used += padded.width;
    texture_.paste(bitmap, area);
    return TextureRegion{&texture_, area};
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
