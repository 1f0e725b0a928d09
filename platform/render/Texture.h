#pragma once

#include <optional>
#include <vector>

#include "platform/render/Bitmap.h"

namespace qf {

/// A bitmap that a renderer copies to the graphics card when it is first drawn, and again where it changed.
class Texture {
public:
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    [[nodiscard]] const Bitmap& bitmap() const { return bitmap_; }

    /// Copies `source` into `area`, and repeats its edge in the pixel around, so that filtering at the edge
    /// never picks up a neighbour.
    void paste(const Bitmap& source, const PixelRect& area);

    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// The rows pasted into since the last call.
    [[nodiscard]] std::optional<Rows> takeChangedRows();

private:
    Bitmap bitmap_;
    std::optional<Rows> changed_;
};

struct TextureRegion {
    Texture* texture = nullptr;
    PixelRect area;
};

/// A square texture that is filled with small bitmaps, shelf by shelf.
class AtlasPage {
public:
    static constexpr int kSide = 2048;

    explicit AtlasPage(int channels) : texture_(Bitmap::blank({kSide, kSide}, channels)) {}

    /// Nothing when there is no room.
    [[nodiscard]] std::optional<TextureRegion> add(const Bitmap& bitmap);
    /// Gives up every region.
    void clear() { shelves_.clear(); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* shelfFor(PixelSize size);

    Texture texture_;
    std::vector<Shelf> shelves_;
};

}  // namespace qf
