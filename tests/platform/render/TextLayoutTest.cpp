#include <gmock/gmock.h>

#include "platform/widget/Text.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

using testing::ElementsAre;

struct TextLayoutTest : testing::Test, test::TestEngine {
    static constexpr double kSize = 20;

    TextFormat format(std::optional<double> wrapWidth = {}) {
        return {&l_assets->font("body"), kSize, wrapWidth};
    }

    double widthOf(std::string_view text) {
        layout.set(text, format());
        return layout.size().width;
    }

    std::vector<std::string> lines(std::string_view text, const TextFormat& how) {
        layout.set(text, how);
        std::vector<std::string> result;
        for (const auto& line : layout.lines())
            result.emplace_back(text.substr(line.begin, line.end - line.begin));
        return result;
    }

    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksBetweenWordsAndChineseCharacters) {
    EXPECT_THAT(lines("one two  three\n\nfour", format(widthOf("one two"))),
                ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(lines("mmmmm", format(widthOf("mm"))), ElementsAre("mm", "mm", "m"));
    EXPECT_THAT(lines("ab", format(0)), ElementsAre("a", "b"));
    EXPECT_THAT(lines("星际舰队，出发", format(4 * kSize)), ElementsAre("星际舰", "队，出发"));
    EXPECT_THAT(lines("", format()), ElementsAre(""));

    TextFormat continued = format(widthOf("one two"));
    continued.indent = *continued.wrapWidth - 5;
    EXPECT_THAT(lines("one two", continued), ElementsAre("", "one two"));
}

TEST_F(TextLayoutTest, ShowsInvalidBytesAsTheReplacementCharacter) {
    layout.set("a\xff\xe6\x98\x9f\xe6", format());
    std::u32string codes;
    for (const auto& glyph : layout.glyphs(layout.lines()[0]))
        codes += glyph.code;
    EXPECT_EQ(codes, U"a\uFFFD星\uFFFD");
}

TEST_F(TextLayoutTest, FindsTheOffsetOfEveryCaret) {
    TextFormat centred = format(200);
    centred.align = HorizontalAlign::Center;
    layout.set("ab\n星c\n", centred);
    for (const std::size_t offset : {0, 1, 2, 3, 6, 7, 8}) {
        EXPECT_EQ(layout.offsetAt(layout.caretAt(offset) + Vec2{1, kSize / 2}), offset);
    }
    EXPECT_EQ(layout.offsetAt({-50, 999}), 0U);
}

TEST_F(TextLayoutTest, ATextIsAsLargeAsItsWordsUnlessItIsConfined) {
    Text text("Crystal", kSize, "Arial");
    EXPECT_EQ(text.size().width, widthOf("Crystal"));
    text.setMaxWidth(100);
    text.setText("A very long name for a mine");
    EXPECT_NEAR(text.size().width, 100, 0.01);

    text.setWrapWidth(100);
    EXPECT_GT(text.size().height, 2 * kSize);
    text.setSize({300, 90});
    text.setText("Short");
    EXPECT_EQ(text.size(), (Size{300, 90}));
    EXPECT_EQ(text.textSize().width, widthOf("Short"));
}

}  // namespace
}  // namespace qf
