/*
 * Checks that text is broken, measured, hit-tested and changed in place correctly, both in a bare
 * TextLayout and through the Text widget. Expected widths are measured with the same font instead
 * of written down, so the tests do not hang on exact glyph sizes. A change in place is compared
 * glyph by glyph with a layout set afresh from the same text and format.
 */
#include <algorithm>

#include <fmt/format.h>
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

    // Overwrites the shared layout, so call it before setting the text under test, not between
    // setting and checking it.
    double widthOf(std::string_view text) {
        layout.set(text, format());
        return layout.size().width;
    }

    // Lines carry byte offsets into the text, so they are cut from the same string that was passed
    // in.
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
    // The spaces at a break belong to neither line, and two newlines in a row give an empty line
    // between them.
    EXPECT_THAT(lines("one two  three\n\nfour", format(widthOf("one two"))),
                ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(lines("mmmmm", format(widthOf("mm"))), ElementsAre("mm", "mm", "m"));
    // Even with no width at all a line takes one character, so breaking still comes to an end.
    EXPECT_THAT(lines("ab", format(0)), ElementsAre("a", "b"));
    // Four full-width characters fit, but the comma may not begin a line, so the character before
    // it moves down with it.
    EXPECT_THAT(lines("星际舰队，出发", format(4 * kSize)), ElementsAre("星际舰", "队，出发"));
    EXPECT_THAT(lines("", format()), ElementsAre(""));

    TextFormat continued = format(widthOf("one two"));
    // Just 5 units remain on the first line. The word goes down whole and leaves that line empty,
    // where a word too long for a full line is split.
    continued.indent = *continued.wrapWidth - 5;
    EXPECT_THAT(lines("one two", continued), ElementsAre("", "one two"));
}

TEST_F(TextLayoutTest, ShowsInvalidBytesAsTheReplacementCharacter) {
    // The \xff can never begin a character, the next three bytes are a whole one, and the last
    // \xe6 lacks its two following bytes. Each faulty byte becomes one replacement character.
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
    // Offsets 4 and 5 are left out because they fall inside the three bytes of 星. Offset 8 is the
    // empty line after the last newline.
    for (const std::size_t offset : {0, 1, 2, 3, 6, 7, 8}) {
        // One unit right and half a line up from the caret's corner lands within its line and
        // nearest to that caret, so the two calls must undo each other.
        EXPECT_EQ(layout.offsetAt(layout.caretAt(offset) + Vec2{1, kSize / 2}), offset);
    }
    // A point far outside the text still yields a valid offset.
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
    // An explicit size fixes the box whatever the words need, while textSize() goes on measuring
    // the words.
    text.setSize({300, 90});
    text.setText("Short");
    EXPECT_EQ(text.size(), (Size{300, 90}));
    EXPECT_EQ(text.textSize().width, widthOf("Short"));
}

/// A text changed in place lays out as it would have been set afresh, and only a change that moves nothing is
/// taken in place: with even digits, a clock's next second. Told where the change begins, the layout looks at
/// no byte before it, and a glyph there that is not plain ASCII still keeps it from being fooled.
TEST_F(TextLayoutTest, RetypesOnlyWhatKeepsItsPlace) {
    // inPlace is what retype() must answer when it is told the exact byte where the two texts
    // part.
    struct Case {
        std::string_view from;
        std::string_view to;
        std::optional<double> wrapWidth;
        bool evenDigits;
        bool inPlace;
    };
    // Literals such as "\xFF" "1" are split because a hex escape would otherwise swallow the
    // digits and letters a to f after it. Between "éa" and "\xC3" "b" the first difference is byte
    // 1, in the middle of é, so the start handed over need not be the start of a character.
    for (const auto& [from, to, wrapWidth, evenDigits, inPlace] : {
             Case{"mm", "mm", {}, false, true},
             Case{"iii", "WWW", {}, false, false},
             Case{"ab", "abc", {}, false, false},
             Case{"a\nb", "a\nc", {}, false, false},
             Case{"ab", "a\t", {}, false, false},
             Case{"abc", "星", {}, false, false},
             Case{"10:59", "10:51", {}, false, false},
             Case{"10:59", "10:51", 300.0, true, false},
             Case{"10:59", "10:51", {}, true, true},
             Case{"01:00:00", "00:59:59", {}, true, true},
             Case{"1:00", "1h00", {}, true, false},
             Case{"05:11:53", "05:11:52", {}, true, true},
             Case{"\xFF"
                  "1",
                  "\xFF"
                  "2",
                  {},
                  true,
                  true},
             Case{"ab€", "ab1", {}, false, false},
             Case{"éa",
                  "\xC3"
                  "b",
                  {},
                  false,
                  false},
         }) {
        // Told nothing, a layout may set more afresh, but never sets otherwise.
        const auto differs = static_cast<std::size_t>(std::ranges::mismatch(from, to).in1 - from.begin());
        // For "10:59" to "10:51" the starts are 0 and 4. For equal texts the second is the length,
        // which means that nothing changed.
        for (const std::size_t start : {std::size_t{0}, differs}) {
            SCOPED_TRACE(fmt::format("{} to {}, from byte {}", from, to, start));
            TextFormat how = format(wrapWidth);
            // In this font a 1 is narrower than the widest digit, so evenDigits makes a
            // difference.
            how.font = &l_assets->font("heading");
            how.evenDigits = evenDigits;
            layout.set(from, how);
            // Must be asked before retype(), which may already change the layout it judges.
            const bool keepsPlaces = layout.keepsPlaces(from, to, start);
            const bool retyped = layout.retype(to, start);
            // From byte 0 a refusal is allowed even where inPlace is true, so the answer is
            // checked for the exact start alone. The comparison below holds for both starts.
            if (start == differs) {
                EXPECT_EQ(retyped, inPlace);
            }
            // Only even digits in place of even digits are known to keep their places unlooked-up, and then
            // retyping must take them.
            if (keepsPlaces) {
                EXPECT_TRUE(retyped);
                EXPECT_TRUE(evenDigits);
            }
            // After a refusal the caller has to set the text itself; both ways must then lead to
            // the same result.
            if (!retyped) layout.set(to, how);
            TextLayout afresh;
            afresh.set(to, how);
            EXPECT_EQ(layout.size(), afresh.size());
            // Stops here on a mismatch, since the loop below indexes both layouts by the same
            // number.
            ASSERT_EQ(layout.lines().size(), afresh.lines().size());
            for (std::size_t line = 0; line < afresh.lines().size(); ++line) {
                EXPECT_EQ(layout.lines()[line].x, afresh.lines()[line].x);
                const auto glyphs = layout.glyphs(layout.lines()[line]);
                const auto expected = afresh.glyphs(afresh.lines()[line]);
                ASSERT_EQ(glyphs.size(), expected.size());
                for (std::size_t at = 0; at < glyphs.size(); ++at) {
                    EXPECT_EQ(glyphs[at].code, expected[at].code);
                    EXPECT_EQ(glyphs[at].x, expected[at].x);
                    EXPECT_EQ(glyphs[at].advance, expected[at].advance);
                    EXPECT_EQ(glyphs[at].inset, expected[at].inset);
                }
            }
        }
    }

    Text clock("10:59", kSize, "heading");
    const double proportional = clock.size().width;
    clock.setEvenDigits(true);
    const double even = clock.size().width;
    EXPECT_GT(even, proportional) << "a 1 takes the room of the widest digit";
    // Four narrow digits take the place of mixed ones, yet the width stays, since a digit's room
    // no longer depends on which digit it is.
    clock.setText("11:11");
    EXPECT_EQ(clock.size().width, even);
    clock.rewrite("11:12");
    EXPECT_EQ(clock.text(), "11:12");
    // Seven characters cannot take the places of five, so rewrite() has to fall back to a full
    // layout.
    clock.rewrite("9:59:59");
    EXPECT_EQ(clock.text(), "9:59:59");
    EXPECT_GT(clock.size().width, even) << "a longer text is laid out again";

    // Seconds written while the clock is not drawn, the earliest change first and last: when its glyphs are
    // looked at, they are those of the last text from the earliest change on.
    const double longer = clock.size().width;
    // The changes begin at bytes 6, 3, 6, 0 and 6. Keeping the last start alone would leave an old
    // 9 in front; the smallest one, 0, has to be remembered until the glyphs are read.
    for (const std::string_view second : {"9:59:58", "9:58:57", "9:58:56", "8:00:00", "8:00:09"})
        clock.rewrite(second);
    EXPECT_EQ(clock.size().width, longer);
    // Takes the clock's own format, even digits included, so that the two layouts differ in their
    // history alone.
    TextFormat how = clock.layout().format();
    TextLayout afresh;
    afresh.set("8:00:09", how);
    const auto glyphs = clock.layout().glyphs(clock.layout().lines().front());
    const auto expected = afresh.glyphs(afresh.lines().front());
    ASSERT_EQ(glyphs.size(), expected.size());
    for (std::size_t at = 0; at < glyphs.size(); ++at) {
        EXPECT_EQ(glyphs[at].code, expected[at].code) << at;
        EXPECT_EQ(glyphs[at].inset, expected[at].inset) << at;
        EXPECT_EQ(glyphs[at].x, expected[at].x) << at;
    }
}

}  // namespace
}  // namespace qf
