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
    Glyph& glyph = entry->second;
    if (!isNew || overflowed_) return glyph;

    const GlyphBitmap drawn = font.rasterise(request);
    if (drawn.bitmap.bytes.empty()) return glyph;
    if (!page_) page_.emplace(Bitmap::kCoverage, PixelSize{kPageSide, rows_});
    if (const auto region = page_->add(drawn.bitmap)) {
        glyph = {*region, drawn.left, drawn.top};
    } else {
        overflowed_ = true;
    }
    return glyph;
}

void GlyphAtlas::clear() {
    if (overflowed_) rows_ = std::min(2 * rows_, kPageSide);
    page_.reset();
    glyphs_.clear();
    overflowed_ = false;
}

}  // namespace qf
