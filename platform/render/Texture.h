#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/render/Bitmap.h"

namespace qf {

/// Pixels on the graphics card. They wait here only until a renderer takes them there, and it frees them
/// there once the texture has gone.
class Texture : public Owner {
public:
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    Texture(PixelSize size, int channels) : size_(size), channels_(channels) {}

    [[nodiscard]] PixelSize size() const { return size_; }
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height) *
               static_cast<std::size_t>(channels_);
    }

    void paste(Patch patch) { patches_.push_back(std::move(patch)); }
    /// What was pasted since the last call.
    [[nodiscard]] std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

    /// The clock's seconds when a frame last showed any of it.
    double lastDrawn = 0;

private:
    PixelSize size_;
    int channels_;
    std::vector<Patch> patches_;
};

struct TextureRegion {
    Texture* texture = nullptr;
    PixelRect area;
};

/// A square texture that is filled with small bitmaps, each as near to the top as it fits.
class AtlasPage : public Texture {
public:
    /// `side` is a multiple of 8.
    AtlasPage(int channels, int side)
        : Texture({side, side}, channels), filled_(static_cast<std::size_t>(side / kColumnWidth)) {}

    /// Nothing when there is no room.
    [[nodiscard]] std::optional<TextureRegion> add(const Bitmap& bitmap);

private:
    static constexpr int kColumnWidth = 8;

    /// How far down each column is taken.
    std::vector<int> filled_;
};

}  // namespace qf
