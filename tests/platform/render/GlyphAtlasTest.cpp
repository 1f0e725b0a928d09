#include <gmock/gmock.h>

#include "platform/render/Assets.h"
#include "platform/render/GlyphAtlas.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

struct GlyphAtlasTest : testing::Test, test::TestEngine {
    /// Large glyphs, so that a few letters fill a page.
    static GlyphRequest letter(int index) {
        constexpr int kLetters = 26;
        constexpr int kLargeSize = 150 * GlyphRequest::kSubpixels;
        return {.code = static_cast<char32_t>('A' + index % kLetters), .size = kLargeSize + index / kLetters};
    }

    /// The letters asked for until the page is full, the one that found no room among them.
    std::vector<GlyphRequest> fill() {
        std::vector<GlyphRequest> asked;
        while (!atlas.overflowed()) {
            asked.push_back(letter(static_cast<int>(asked.size())));
            (void)atlas.glyph(font, asked.back());
        }
        return asked;
    }

    const Font& font = l_assets->font("body");
    GlyphAtlas atlas;
};

TEST_F(GlyphAtlasTest, AFullPageIsFilledAgainFromWhatWasRasterisedWithoutTheFont) {
    std::vector<GlyphRequest> asked = fill();
    const std::size_t rasterised = atlas.rasterised();
    ASSERT_EQ(rasterised, asked.size());
    // The frame goes on to ask for more, which it draws without until the page has room.
    asked.push_back(letter(static_cast<int>(asked.size())));
    EXPECT_EQ(atlas.glyph(font, asked.back()).region.texture, nullptr);
    EXPECT_EQ(atlas.rasterised(), rasterised);
    const PixelRect first = atlas.glyph(font, asked.front()).region.area;

    atlas.restart();
    for (const GlyphRequest& request : asked) {
        const auto& glyph = atlas.glyph(font, request);
        EXPECT_NE(glyph.region.texture, nullptr) << "a letter asked for again has room on the larger page";
    }
    EXPECT_FALSE(atlas.overflowed());
    EXPECT_EQ(atlas.rasterised(), rasterised + 1)
        << "only the letter asked for once the page was full is new to the font";
    const PixelRect again = atlas.glyph(font, asked.front()).region.area;
    EXPECT_EQ(std::pair(again.width, again.height), std::pair(first.width, first.height));

    // What the page did not take again at one restart is let go at the next, and clearing lets go of all.
    atlas.restart();
    (void)atlas.glyph(font, asked.front());
    atlas.restart();
    (void)atlas.glyph(font, asked.front());
    (void)atlas.glyph(font, asked.back());
    EXPECT_EQ(atlas.rasterised(), rasterised + 2);
    atlas.clear();
    (void)atlas.glyph(font, asked.front());
    EXPECT_EQ(atlas.rasterised(), rasterised + 3);
}

}  // namespace
}  // namespace qf
