#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

/// What a picture file says about its pixels.
struct PictureHeader {
    PixelSize pixels;
    /// Pixels to a design unit: a PNG's resolution over 96 dpi.
    double density = 1;
    /// From a PNG's text chunk "slice": "left bottom right top".
    Insets insets;
};

/// Which of a picture's pixels show: where a picture is mostly empty, only its pieces are drawn, and a
/// software renderer is spared the transparent rest.
struct PictureShape {
    /// Every pixel is opaque.
    bool opaque = false;
    /// Every pixel is transparent.
    bool blank = false;
    /// In the picture's pixels from its top left: where any pixel, or a neighbour that filtering reaches,
    /// shows. Either boxes apart from one another, or bands of rows from the top down that touch those
    /// above and below. Empty when the picture is drawn whole.
    std::vector<PixelRect> pieces;

    [[nodiscard]] static PictureShape of(const Bitmap& bitmap);
};

/// Where the pixels of a piece of a picture lie in its texture.
struct StoredPiece {
    /// In the picture's pixels from its top left.
    PixelRect picture;
    /// The texture's pixel that holds its top left one.
    int x = 0;
    int y = 0;
};

/// Owns the textures of the pictures drawn lately. Small ones share pages, so that they are drawn together.
class PictureAtlas {
public:
    [[nodiscard]] TextureRegion add(Bitmap bitmap);
    void dropDrawnBefore(double moment);
    [[nodiscard]] std::size_t textureBytes() const;
    /// Whether a frame showed any of its textures from that moment on.
    [[nodiscard]] bool drawnSince(double moment) const;

private:
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::vector<std::unique_ptr<Texture>> singles_;
};

/// A picture file, whose pixels are read when it is drawn and the atlas does not hold them. A default one
/// stands for a missing file: it has no size and draws nothing.
class Picture {
public:
    Picture() = default;
    Picture(PictureAtlas& atlas, std::string_view path, const PictureHeader& header);

    [[nodiscard]] bool empty() const { return atlas_ == nullptr; }
    /// In design units.
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] const Insets& insets() const { return insets_; }
    [[nodiscard]] bool sliced() const { return insets_ != Insets{}; }

    /// The pixels to draw from when a unit of the picture covers `pixelsPerUnit` of the screen: a reduced
    /// copy where it would sparkle otherwise. Without a texture when the file turns out to be broken, or
    /// shows nothing.
    [[nodiscard]] TextureRegion region(double pixelsPerUnit) const { return level(pixelsPerUnit).region(); }
    /// What shows of the pixels that region() gives for the same scale.
    [[nodiscard]] const PictureShape& shape(double pixelsPerUnit) const { return level(pixelsPerUnit).shape; }

    /// What the texture holds of the picture at that scale: all of it at region(), or only the pieces that
    /// show, each with a rim of what lies around it so that filtering reads what it read before.
    struct Texels {
        TextureRegion region;
        /// Of the whole picture at that scale.
        PixelSize pixels;
        /// Empty when the region holds the whole picture.
        std::span<const StoredPiece> pieces;
    };
    [[nodiscard]] Texels texels(double pixelsPerUnit) const;

private:
    /// The pixels, halved as often as its index says.
    struct Level {
        Weak<Texture> texture;
        PixelRect area;
        PictureShape shape;
        PixelSize pixels;
        std::vector<StoredPiece> pieces;

        [[nodiscard]] TextureRegion region() const { return {texture.get(), area}; }
    };

    [[nodiscard]] const Level& level(double pixelsPerUnit) const;
    static constexpr std::size_t kLevels = 5;

    void load(std::size_t level) const;

    PictureAtlas* atlas_ = nullptr;
    std::string path_;
    Size size_;
    Insets insets_;
    double density_ = 1;
    mutable std::array<Level, kLevels> levels_;
    mutable bool broken_ = false;
};

}  // namespace qf
