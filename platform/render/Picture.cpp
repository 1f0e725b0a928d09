#include "platform/render/Picture.h"

#include "platform/core/Clock.h"
#include "platform/core/MissingContent.h"
#include "platform/render/PictureFile.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

/// Pages are small enough to fill, and the pictures that would fill much of one get a texture of their own.
constexpr int kPageSide = 1024;
constexpr int kMostSharedPixels = 256 * 256;
constexpr int kLongestSharedSide = 512;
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
    return *pages_
                .emplace_back(
                    std::make_unique<AtlasPage>(Bitmap::kRgba, kPageSide, AtlasPage::Growth::Doubling))
                ->add(bitmap);
}

bool PictureAtlas::drawnSince(double moment) const {
    const auto drawn = [moment](const auto& texture) { return texture->lastDrawn >= moment; };
    return std::ranges::any_of(pages_, drawn) || std::ranges::any_of(singles_, drawn);
}

std::size_t PictureAtlas::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) {
        bytes += page->bytes();
    }
    for (const auto& single : singles_) {
        bytes += single->bytes();
    }
    return bytes;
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
    if (!levels_[level].texture && !broken_ && !levels_[level].shape.blank) load(level);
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
    // A picture that shows nothing takes no texture, and is not read again.
    if (shape.blank) {
        levels_[level].shape = std::move(shape);
        return;
    }
    const auto [texture, area] = atlas_->add(std::move(*bitmap));
    // Loaded to be drawn, even where it turns out to be out of view, so it is not dropped before it could be.
    texture->lastDrawn = std::max(texture->lastDrawn, l_clock->seconds());
    levels_[level] = {texture, area, std::move(shape)};
}

}  // namespace qf
