/*
 * Packs rasterised glyphs into one page, handling each font and request pair once between
 * restarts. When a glyph doesn't fit, new ones are refused until restart() empties the page,
 * doubles its height up to kPageSide and keeps the drawn bitmaps for glyph() to place again.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

namespace qf {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kSpread = 1'000'003;
    const auto& [font, request] = key;
    std::size_t hash = std::hash<const Font*>{}(font);
    for (const int part : {static_cast<int>(request.code), request.size, request.outline, request.phase}) {
        hash = hash * kSpread + static_cast<std::size_t>(part);
    }
    return hash;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, const GlyphRequest& request) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, request});
    Placed& placed = entry->second;
    // A refused key stays in the map, so repeats also get the default glyph until a restart.
    if (!isNew || overflowed_) return placed.glyph;

    placed.drawn = drawn(font, request);
    if (placed.drawn.bitmap.bytes.empty()) return placed.glyph;
    if (!page_) page_.emplace(Bitmap::kCoverage, PixelSize{kPageSide, rows_});
    if (const auto region = page_->add(placed.drawn.bitmap)) {
        placed.glyph = {*region, placed.drawn.left, placed.drawn.top};
    } else {
        // placed.drawn survives here, so the glyph that didn't fit needn't be rasterised again
        // after restart().
        overflowed_ = true;
    }
    return placed.glyph;
}

GlyphBitmap GlyphAtlas::drawn(const Font& font, const GlyphRequest& request) {
    if (auto old = kept_.extract({&font, request})) return std::move(old.mapped());
    ++rasterised_;
    return font.rasterise(request);
}

void GlyphAtlas::restart() {
    if (overflowed_) rows_ = std::min(2 * rows_, kPageSide);
    page_.reset();
    // Drops bitmaps nobody asked for since the last restart, so kept_ can't accumulate stale
    // glyphs.
    kept_.clear();
    // Those met after the page was full were never rasterised, and blank ones cost little to ask for again.
    for (auto& [key, placed] : glyphs_) {
        if (!placed.drawn.bitmap.bytes.empty()) kept_.emplace(key, std::move(placed.drawn));
    }
    glyphs_.clear();
    overflowed_ = false;
}

void GlyphAtlas::clear() {
    restart();
    // restart() has just refilled kept_ from glyphs_; emptying it forces fresh rasterising.
    kept_.clear();
}

}  // namespace qf
