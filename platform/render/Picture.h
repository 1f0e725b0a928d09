#pragma once

#include <memory>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Texture.h"

namespace qf {

/// The margins of a nine-slice picture that keep their size, in design units.
struct Insets {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Keeps the pixels of every picture. Small ones share pages, so that they are drawn together.
class PictureAtlas {
public:
    [[nodiscard]] TextureRegion add(Bitmap bitmap);

private:
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::vector<std::unique_ptr<Texture>> singles_;
};

/// A loaded picture file. A default one stands for a missing file: it has no size and draws nothing.
class Picture {
public:
    Picture() = default;
    Picture(PictureAtlas& atlas, Bitmap bitmap, double density, Insets insets);

    [[nodiscard]] bool empty() const { return levels_.empty(); }
    /// In design units.
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] const Insets& insets() const { return insets_; }
    [[nodiscard]] bool sliced() const { return insets_ != Insets{}; }

    /// The pixels to draw from when a unit of the picture covers `pixelsPerUnit` of the screen. Reduced
    /// copies are made on demand, so that a picture drawn small does not sparkle.
    [[nodiscard]] TextureRegion region(double pixelsPerUnit) const;

private:
    PictureAtlas* atlas_ = nullptr;
    Size size_;
    Insets insets_;
    double density_ = 1;
    mutable std::vector<TextureRegion> levels_;
};

}  // namespace qf
