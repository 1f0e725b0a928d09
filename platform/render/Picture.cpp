#include "platform/render/Picture.h"

namespace qf {
namespace {

constexpr int kMostSharedPixels = 400 * 400;
constexpr int kLongestSharedSide = 1400;
/// Bilinear filtering looks smooth up to this many texels to a pixel.
constexpr double kMostTexelsPerPixel = 2.4;
constexpr std::size_t kSmallestLevel = 4;

}  // namespace

TextureRegion PictureAtlas::add(Bitmap bitmap) {
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    if (whole.width * whole.height > kMostSharedPixels ||
        std::max(whole.width, whole.height) > kLongestSharedSide) {
        return {singles_.emplace_back(std::make_unique<Texture>(std::move(bitmap))).get(), whole};
    }
    // Only the newest page is filled: what is loaded together is drawn together.
    if (!pages_.empty()) {
        if (const auto region = pages_.back()->add(bitmap)) return *region;
    }
    return *pages_.emplace_back(std::make_unique<AtlasPage>(Bitmap::kRgba))->add(bitmap);
}

Picture::Picture(PictureAtlas& atlas, Bitmap bitmap, double density, Insets insets)
    : atlas_(&atlas),
      size_{bitmap.width / density, bitmap.height / density},
      insets_(insets),
      density_(density) {
    levels_.push_back(atlas.add(std::move(bitmap)));
}

TextureRegion Picture::region(double pixelsPerUnit) const {
    std::size_t level = 0;
    for (double texels = density_; texels > kMostTexelsPerPixel * pixelsPerUnit && level < kSmallestLevel;
         texels /= 2) {
        if (++level < levels_.size()) continue;
        const TextureRegion larger = levels_.back();
        levels_.push_back(atlas_->add(larger.texture->bitmap().halved(larger.area)));
    }
    return levels_[level];
}

}  // namespace qf
