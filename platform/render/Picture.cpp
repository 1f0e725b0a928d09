#include "platform/render/Picture.h"

#include "platform/core/MissingContent.h"
#include "platform/render/PictureFile.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

constexpr int kMostSharedPixels = 400 * 400;
constexpr int kLongestSharedSide = 1400;
/// Bilinear filtering looks smooth up to this many texels to a pixel.
constexpr double kMostTexelsPerPixel = 2.4;

}  // namespace

TextureRegion PictureAtlas::add(Bitmap bitmap) {
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    if (whole.width * whole.height > kMostSharedPixels ||
        std::max(whole.width, whole.height) > kLongestSharedSide) {
        auto& single = singles_.emplace_back(
            std::make_unique<Texture>(PixelSize{whole.width, whole.height}, Bitmap::kRgba));
        single->paste({.bitmap = std::move(bitmap)});
        return {single.get(), whole};
    }
    // Only the newest page is filled: what first appears together is drawn together.
    if (!pages_.empty()) {
        if (const auto region = pages_.back()->add(bitmap)) return *region;
    }
    return *pages_.emplace_back(std::make_unique<AtlasPage>(Bitmap::kRgba))->add(bitmap);
}

void PictureAtlas::dropDrawnBefore(double moment) {
    const auto stale = [moment](const auto& texture) { return texture->lastDrawn < moment; };
    std::erase_if(pages_, stale);
    std::erase_if(singles_, stale);
}

Picture::Picture(PictureAtlas& atlas, std::string_view path, const PictureHeader& header)
    : atlas_(&atlas),
      path_(path),
      size_{header.pixels.width / header.density, header.pixels.height / header.density},
      insets_(header.insets),
      density_(header.density) {}

const Picture::Level& Picture::level(double pixelsPerUnit) const {
    std::size_t level = 0;
    for (double texels = density_; texels > kMostTexelsPerPixel * pixelsPerUnit && level + 1 < kLevels;
         texels /= 2) {
        ++level;
    }
    if (!levels_[level].texture && !broken_) load(level);
    return levels_[level];
}

void Picture::load(std::size_t level) const {
    const auto bytes = l_files->read(path_);
    auto bitmap = bytes ? decodePicture(*bytes) : std::nullopt;
    if (!bitmap) {
        broken_ = true;
        return l_missing->report("image", path_);
    }
    for (std::size_t halvings = 0; halvings < level; ++halvings) {
        bitmap = bitmap->halved();
    }
    PictureShape shape = PictureShape::of(*bitmap);
    const auto [texture, area] = atlas_->add(std::move(*bitmap));
    levels_[level] = {texture, area, std::move(shape)};
}

}  // namespace qf
