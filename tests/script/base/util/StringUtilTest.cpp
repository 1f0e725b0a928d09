/*
 * Fixes the exact output of the text helpers: splitting, filling placeholders, and formatting
 * numbers, durations, dates and query text. Most tests are tables of input and expected text.
 * Filling a template also has a side effect, a report to the published MissingContent, which its
 * own test reads back.
 */
#include <ctime>

#include <gtest/gtest.h>

#include "platform/core/MissingContent.h"
#include "platform/core/Published.h"
#include "script/base/util/StringUtil.h"

namespace qf::StringUtil {
namespace {

TEST(StringUtil, SplitDropsOnlyABlankLastPiece) {
    // A lone blank piece is also the last one, so both "" and "  " give no pieces at all. Blank
    // pieces elsewhere keep their place, and spaces inside a piece are not trimmed.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"a|b|", {"a", "b"}}, {"a||b", {"a", "", "b"}}, {"|a", {"", "a"}}, {"", {}},
        {"  ", {}},           {"a| b", {"a", " b"}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(split(text, '|'), pieces) << text;
    }
}

TEST(StringUtil, PlaceholdersAreFilledInOnePassAndArgumentsAreNeverReadAsPlaceholders) {
    // A well-formed field with no argument shows as "?", while an argument no field uses is
    // ignored.
    EXPECT_EQ(getReplacedText("{0} {0} {2}", {"50%", "unused"}), "50% 50% ?");
    EXPECT_EQ(getReplacedText("{0}{1}", {"{1}", "x"}), "{1}x");
    EXPECT_EQ(getReplacedText("{0}", {"{0}{0}"}), "{0}{0}");
    EXPECT_EQ(getReplacedText("{0} {1}", {5.0, 2.5}), "5 2.5");
    // Text that is not a proper field stays as written: an unclosed brace, a leading zero, no
    // digits, or an index too large to hold. In "{{0}}" just the inner part is a field.
    EXPECT_EQ(getReplacedText("{{0}} {1 {01} {} {99999999999999999999} {", {"a", "b"}),
              "{a} {1 {01} {} {99999999999999999999} {");

    // A server's text that nests and repeats placeholders in every argument: the result is the template's
    // placeholders times the arguments, not a power of them.
    std::string nested;
    // Each round adds 12 characters, so nested is 6000 long and the result 24000. Reading the
    // result once more would replace its 8000 placeholders with 6000 characters each, 48 million
    // in all.
    for (int n = 0; n < 500; ++n)
        nested += "{0}{1}{2}{3}";
    const std::string filled = getReplacedText("{0}{1}{2}{3}", {nested, nested, nested, nested});
    EXPECT_EQ(filled.size(), 4 * nested.size());
}

TEST(StringUtil, ACountedWordAgreesWithItsCount) {
    // The first form serves 1 and -1 alone; zero, fractions and 11 take the second.
    const std::pair<TextArgument, std::string_view> cases[] = {
        {1, "1 day"}, {-1, "-1 day"}, {0, "0 days"}, {2, "2 days"}, {11, "11 days"}, {1.5, "1.5 days"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(getReplacedText("{0} {0:day|days}", {count}), text);
    }
    EXPECT_EQ(getReplacedText("{1} more {1:round is|rounds are} left of {0}", {7, 1}),
              "1 more round is left of 7");
    // Without a second form the word stands as it is; without a count to agree with, the field is unfilled.
    EXPECT_EQ(getReplacedText("{0:days} {1:day|days} {0:day|days", {2}), "days ? {0:day|days");
}

TEST(StringUtil, AFieldLeftUnfilledOrFilledEmptyIsReportedAndNeverShownRaw) {
    const struct {
        std::string_view text;
        std::vector<TextArgument> values;
        std::string_view shown;
        std::string_view reported;
    } cases[] = {
        {"with {1} aboard, of {2}",
         {"x:50 y:14"},
         "with ? aboard, of ?",
         "text field {1} in \"with {1} aboard, of {2}\""},
        {"{1:ship|ships} left", {}, "? left", "text field {1} in \"{1:ship|ships} left\""},
        {"No commander called {0}.",
         {""},
         "No commander called .",
         "text field {0}, given empty, in \"No commander called {0}.\""},
    };
    for (const auto& [text, values, shown, reported] : cases) {
        // A new collection for each case, so a report left by an earlier one cannot satisfy the
        // check.
        Published<MissingContent> missing{l_missing};
        EXPECT_EQ(getReplacedText(text, values), shown);
        EXPECT_TRUE(missing->entries().contains(std::string{reported})) << text;
    }
    Published<MissingContent> missing{l_missing};
    EXPECT_EQ(getReplacedText("{0} of {1}", {"3", "5"}), "3 of 5");
    EXPECT_TRUE(missing->entries().empty());
}

TEST(StringUtil, FormatIsExactBeyondTheRangeOfADouble) {
    // 2^53 + 1 has no double of its own, so passing through one would change the last digit.
    EXPECT_EQ(format(std::int64_t{9'007'199'254'740'993}), "9007199254740993");
    EXPECT_EQ(format(12.7), "12");
    EXPECT_EQ(format(1e15), "1000000000000000");
}

TEST(StringUtil, ShortNumberIsWholeWhileItFitsThenOneSuffixPerThousand) {
    // From 100000 on, one decimal is kept by cutting, not rounding: 124560 is 124.56 thousand and
    // reads "124.5k", and 999999 stays "999.9k" rather than becoming "1000k". A zero decimal is
    // left out.
    const std::pair<double, std::string_view> cases[] = {
        {99.9, "99"},        {10000, "10000"},    {12750, "12750"}, {99999, "99999"},    {1e5, "100k"},
        {124'560, "124.5k"}, {999'999, "999.9k"}, {1e6, "1m"},      {1'240'000, "1.2m"}, {2'300'000, "2.3m"},
        {1e7, "10m"},        {1e9, "1b"},         {1.5e9, "1.5b"},  {-5, "-5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(shortNumber(value), text);
    }
}

TEST(StringUtil, DurationsAreNeverNegativeOrCapped) {
    EXPECT_EQ(formatDuration(3725), "01:02:05");
    EXPECT_EQ(formatDuration(-5), "00:00:00");
    EXPECT_EQ(formatDuration(59.9), "00:00:59");
    EXPECT_EQ(formatDuration(360000), "100:00:00");
    // The seconds stop at the largest 64-bit value, 9223372036854775807, which is 2562047788015215
    // hours and 1807 seconds, or 30:07.
    EXPECT_EQ(formatDuration(1e300), "2562047788015215:30:07") << "the end of 64 bits";
    // The short form leaves out the hours below 3600 seconds, and the fraction is cut, so 3599.9
    // does not reach the hour.
    EXPECT_EQ(formatShortDuration(3599.9), "59:59");
    EXPECT_EQ(formatShortDuration(3600), "01:00:00");
}

TEST(StringUtil, DatesAreLocalAndOrderedByLanguage) {
    // tm_mon counts from 0, so 11 is December, and tm_year counts from 1900.
    std::tm local{.tm_sec = 47, .tm_min = 44, .tm_hour = 18, .tm_mday = 20, .tm_mon = 11, .tm_year = 126};
    // Lets mktime decide about daylight saving, so the round trip through local time holds in any
    // time zone.
    local.tm_isdst = -1;
    // The extra 999 milliseconds must be cut off; rounding would show second 48.
    const std::int64_t moment = std::mktime(&local) * 1000 + 999;
    EXPECT_EQ(formatTiemForEnglish(moment, "en"), "12/20/26 18:44:47");
    EXPECT_EQ(formatTiemForEnglish(moment, "chs"), "26/12/20/ 18:44:47");
}

TEST(StringUtil, InterceptCutsAtTheFirstSeparator) {
    EXPECT_EQ(getInterceptString("Speed up up", " up"), "Speed");
    // Without the separator the whole text comes back.
    EXPECT_EQ(getInterceptString("Speed", " up"), "Speed");
}

TEST(StringUtil, EncodeUriEscapesEveryByteThatCouldChangeAQuery) {
    // A space becomes '+', so a real '+' must be escaped to stay distinct. The accented letter is
    // two bytes in UTF-8 and gives two escapes.
    EXPECT_EQ(encodeURI("aZ9.- _~&+é"), "aZ9.-+%5F%7E%26%2B%C3%A9");
}

}  // namespace
}  // namespace qf::StringUtil
