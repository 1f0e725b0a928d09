/*
 * Checks that text and logs fed with hostile or damaged input stay well defined. The UTF-8 helpers
 * must agree on what a character is, also in invalid text, and the log of missing content must
 * stop growing.
 */
#include <gtest/gtest.h>

#include "platform/core/MissingContent.h"
#include "platform/core/Utf8.h"

namespace qf {
namespace {

TEST(Utf8, EveryByteThatStartsNoValidSequenceCountsAsACharacterOfItsOwn) {
    const struct {
        std::string text;
        std::size_t characters;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xc3\xa9t\xc3\xa9", 3},                           // two-byte letters
        {"\xf0\x9f\x9a\x80", 1},                            // a four-byte one
        {"a" + std::string(1'000'000, '\x80'), 1'000'001},  // continuation bytes that continue nothing
        {"\xe2\x82", 2},                                    // a sequence cut short
        {"\xff\xfe", 2},
    };
    for (const auto& [text, characters] : cases) {
        EXPECT_EQ(countCharacters(text), characters) << text.size() << " bytes";
    }
}

TEST(Utf8, StepsCutsAndRepairsCountTheCharactersThatCountCharactersCounts) {
    // These hold stray continuation bytes, a sequence cut short, a byte that never occurs in
    // UTF-8, an encoded surrogate and an overlong form. The second text, for example, has four
    // characters: one valid sequence and three single bytes.
    const std::string texts[] = {
        "a" + std::string(1'000, '\x80'),
        "\xe2\x82\xac\x80\xe2\x82",
        "\xf0\x9f\x9a\x80\xc3\xa9\xff",
        "\xed\xa0\x80\xc0\xaf",
    };
    for (const std::string& text : texts) {
        const std::size_t characters = countCharacters(text);
        EXPECT_EQ(bytesOfFirst(text, characters), text.size());
        // No text here is empty, so the subtraction cannot wrap below zero.
        EXPECT_LT(bytesOfFirst(text, characters - 1), text.size());
        std::size_t forward = 0;
        std::size_t backward = 0;
        for (std::size_t at = 0; at < text.size(); at = nextCharacter(text, at))
            ++forward;
        for (std::size_t at = text.size(); at > 0; at = previousCharacter(text, at))
            ++backward;
        EXPECT_EQ(forward, characters) << text.size() << " bytes";
        EXPECT_EQ(backward, characters) << text.size() << " bytes";

        const std::string valid = validUtf8(text);
        // Each bad byte becomes one U+FFFD, so the count stays the same although the text may grow
        // in bytes.
        EXPECT_EQ(countCharacters(valid), characters);
        EXPECT_EQ(validUtf8(valid), valid);
    }
    EXPECT_EQ(validUtf8("\xe2\x82\xac\x80"), "\xe2\x82\xac\uFFFD");
    EXPECT_EQ(validUtf8("\xe2\x82"), "\uFFFD\uFFFD");
}

TEST(MissingContent, NamesFromAServerCannotGrowTheLogWithoutEnd) {
    MissingContent missing;
    for (std::size_t n = 0; n < 3 * MissingContent::kMostEntries; ++n) {
        missing.report("image", "image/panel/vip_shuzi_" + std::to_string(n) + ".png");
        // Reported again in each round, also when the log is full, this name neither adds an entry
        // nor loses its own.
        missing.report("image", "image/panel/vip_shuzi_0.png");
    }
    EXPECT_EQ(missing.entries().size(), MissingContent::kMostEntries);
    EXPECT_TRUE(missing.entries().contains("image image/panel/vip_shuzi_0.png"));
}

}  // namespace
}  // namespace qf
