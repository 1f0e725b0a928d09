#pragma once

#include <array>
#include <memory>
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
        /// Shared, so that pixels kept for drawing again are not copied to be sent.
        std::shared_ptr<const Bitmap> bitmap;
    };

    Texture(PixelSize size, int channels) : size_(size), held_(size), channels_(channels) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// What texel coordinates count in.
    [[nodiscard]] PixelSize size() const { return size_; }
    /// The pixels that it holds, from its top: all of size() but for an atlas page that grows, which holds
    /// only as many rows as its pictures need. The rest reads as nothing.
    [[nodiscard]] PixelSize held() const { return held_; }
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(held_.width) * static_cast<std::size_t>(held_.height) *
               static_cast<std::size_t>(channels_);
    }

    void paste(Patch patch) { patches_.push_back(std::move(patch)); }
    /// Changes when what it holds changes other than by a patch.
    [[nodiscard]] virtual std::uint64_t version() const { return 0; }
    /// What was pasted since the last call.
    [[nodiscard]] std::vector<Patch> takePatches() { return std::exchange(patches_, {}); }

    /// The clock's seconds when a frame last showed any of it.
    double lastDrawn = 0;

protected:
    void holdRows(int rows) { held_.height = rows; }

private:
    PixelSize size_;
    PixelSize held_;
    int channels_;
    std::vector<Patch> patches_;
};

struct TextureRegion {
    Texture* texture = nullptr;
    PixelRect area;
};

/// A texture that is filled with small bitmaps, each as near to the top as it fits.
class AtlasPage : public Texture {
public:
    enum class Growth : std::uint8_t {
        /// All its rows are held from the start.
        None,
        /// It holds the rows that its bitmaps reach, rounded up to a multiple of 64, so that a page of a few
        /// pictures costs little; when it grows, it takes at least a quarter more, so that it seldom grows.
        /// The renderer copies the rows held so far each time, so this needs pixels that it can draw into:
        /// red, green, blue and alpha.
        AsNeeded,
    };

    /// Its width is a multiple of 8.
    AtlasPage(int channels, PixelSize size, Growth growth = Growth::None);

    /// Nothing when there is no room.
    [[nodiscard]] std::optional<TextureRegion> add(const Bitmap& bitmap);
    /// A page that grows gives back the rows that it took ahead of its bitmaps. It grows again if more come.
    void fit();

private:
    static constexpr int kColumnWidth = 8;
    /// The rows that a page that grows holds at first.
    static constexpr int kLeastRows = 64;

    Growth growth_;

    /// How far down each column is taken.
    std::vector<int> filled_;
};

}  // namespace qf
