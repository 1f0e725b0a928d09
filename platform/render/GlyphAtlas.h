#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace qf {

/// The glyphs drawn lately, on one page. A full page is started afresh, taller until it is square, so the
/// memory is bounded however many sizes a zoom runs through.
class GlyphAtlas {
public:
    struct Glyph {
        /// Without a texture for a blank glyph, and for one that found no room.
        TextureRegion region;
        int left = 0;
        int top = 0;
    };

    [[nodiscard]] const Glyph& glyph(const Font& font, const GlyphRequest& request);

    /// True when a glyph found no room; the frame then has to be built again after restart().
    [[nodiscard]] bool overflowed() const { return overflowed_; }
    /// Starts a new page, larger if it can be. The glyphs of the full one are kept as bitmaps to fill it
    /// with, so that the frame built again only copies them: rasterising all that a screen shows anew took
    /// that frame some 20 ms. What the new page does not take again by its own restart is let go then.
    void restart();
    /// Lets go of every glyph, the kept bitmaps too.
    void clear();

    [[nodiscard]] std::size_t textureBytes() const { return page_ ? page_->bytes() : 0; }
    /// How many glyphs the fonts have rasterised for it.
    [[nodiscard]] std::size_t rasterised() const { return rasterised_; }

private:
    /// A screen's glyphs at the sizes that it uses fill a fifth of a square page of this side.
    static constexpr int kPageSide = 1024;
    /// A page starts with half of that, which holds the home's glyphs and a screen's over it: a quarter
    /// overflowed when a screen first opened, and again when it opened once more. Its texture cannot be
    /// copied into a larger one, so a page that overflows is started afresh with twice the rows, and the
    /// frame rasterises all its glyphs anew.
    static constexpr int kLeastRows = kPageSide / 2;

    using Key = std::pair<const Font*, GlyphRequest>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Placed {
        Glyph glyph;
        GlyphBitmap drawn;
    };

    [[nodiscard]] GlyphBitmap drawn(const Font& font, const GlyphRequest& request);

    std::optional<AtlasPage> page_;
    int rows_ = kLeastRows;
    std::unordered_map<Key, Placed, KeyHash> glyphs_;
    /// The bitmaps of the page before, until the next restart.
    std::unordered_map<Key, GlyphBitmap, KeyHash> kept_;
    bool overflowed_ = false;
    std::size_t rasterised_ = 0;
};

}  // namespace qf
