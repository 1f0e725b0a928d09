/*
 * Checks that text is cut to a number of lines, or to what its box holds, and that the cut is
 * clean. The limit is measured on the laid-out text, so the tests compare against the layout
 * instead of fixed character counts.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/widget/Text.h"
#include "script/component/LineLimit.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

struct LineLimit : testing::Test, test::TestEngine {};

TEST_F(LineLimit, KeepsToItsLinesAndEndsWhatItCutsWithAnEllipsis) {
    const std::string longMessage =
        "The raiders came at dawn with three heavy fleets and the shield is down to a sliver; every captain "
        "who can spare a ship should come now.";
    const struct {
        std::string words;
        std::size_t lines;
        bool cut;
    } cases[] = {
        {"Send what you can.", 2, false},
        {"", 2, false},
        {longMessage, 2, true},
        {longMessage, 1, true},
        // One word longer than a line is cut inside it, never inside a character.
        {std::string(300, 'm'), 2, true},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
         "\u00e9"
         "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
         "\u00e9",
         1, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.words);
        Text text("", 20);
        text.setWrapWidth(200);
        showInLines(text, each.words, each.lines);
        const std::string& shown = text.text();
        EXPECT_LE(text.layout().lines().size(), each.lines);
        if (!each.cut) {
            EXPECT_EQ(shown, each.words);
            continue;
        }
        const std::string ellipsis = "\u2026";
        // Guards the unsigned subtraction below and makes sure something is kept, so kept.back()
        // is valid.
        ASSERT_GT(shown.size(), ellipsis.size());
        ASSERT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_EQ(each.words.substr(0, kept.size()), kept);
        EXPECT_NE(kept.back(), ' ');
        // In UTF-8 the first byte of a longer character has its top two bits set and the following
        // bytes do not, so a kept text ending in such a byte was cut inside a character.
        EXPECT_NE(static_cast<unsigned char>(kept.back()) & 0xC0U, 0xC0U)
            << "ends in a character's first byte";
        // Nothing more of the words would have fitted before the ellipsis.
        const std::size_t next = each.words.find(' ', kept.size() + 1);
        // Skipped when no further space follows or when the kept part is a single word, where the
        // cut may fall inside a word.
        if (next != std::string::npos && kept.find(' ') != std::string::npos) {
            Text longer("", 20);
            longer.setWrapWidth(200);
            longer.setText(each.words.substr(0, next) + ellipsis);
            // With one more word and the ellipsis the text must overflow; otherwise it was cut too
            // early.
            EXPECT_GT(longer.layout().lines().size(), each.lines);
        }
    }
}

TEST_F(LineLimit, TakesAsManyLinesAsItsBoxHolds) {
    Text text("", 20);
    // The box is measured in the text's own line height, so the test holds for any font.
    text.setBox({200, 2 * text.layout().lineHeight()});
    // Either word is too long for one line, so exactly two lines shows that the box is filled and
    // not exceeded.
    showInBox(text, std::string(100, 'm') + " " + std::string(100, 'm'));
    EXPECT_EQ(text.layout().lines().size(), 2U);
}

}  // namespace
}  // namespace qf
