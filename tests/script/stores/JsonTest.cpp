/*
 * Checks that Json reads faulty or mistyped text as absent values, finds members by position,
 * limits nesting and returns 64-bit numbers exactly or not at all. Each test parses literal text
 * and compares what the typed readers give; jsonNestsWithin, the scan for depth, is also tested by
 * itself.
 */
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/JsonDepth.h"
#include "script/stores/Json.h"

namespace qf {
namespace {

TEST(Json, AnythingUnexpectedReadsAsAbsent) {
    for (const char* text :
         {"", "{\"a\":", "[1]", "7", "null", "{\"a\":null}", "{\"a\":{}}", "{\"a\":\"x\"}", "\xff"}) {
        const Json value = Json::parse(text)["a"];
        EXPECT_FALSE(value.integer() || value.longValue() || value["b"].present()) << text;
        EXPECT_TRUE(value.elements().empty() && value.members().empty()) << text;
    }
}

TEST(Json, ReadsAMemberByItsPlaceInTheText) {
    // Positions count the outer members: "n" inside "m" takes no place, so "last" is 3 and 4 is
    // past the end. The comma and the brace inside strings must not split or end the object.
    constexpr auto kText = R"({"z":1,"a":"b,c","m":{"n":2},"last":"}"})";
    EXPECT_EQ(Json::memberTextAt(kText, 0), "1");
    EXPECT_EQ(Json::memberTextAt(kText, 1), "b,c");
    EXPECT_EQ(Json::memberTextAt(kText, 2), R"({"n":2})");
    EXPECT_EQ(Json::memberTextAt(kText, 3), "}");
    for (const char* text : {kText, "[1,2,3,4,5]", "", "{broken"}) {
        EXPECT_EQ(Json::memberTextAt(text, 4), std::nullopt) << text;
    }
}

/// `depth` arrays, one in the other, as the "a" member of an object.
std::string nested(std::size_t depth) {
    return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(Json, TextThatNestsTooDeeplyReadsAsAbsent) {
    // The object itself is one level, so 63 arrays in it stand at the limit.
    EXPECT_TRUE(Json::parse(nested(kMostJsonDepth - 1))["a"].present());
    EXPECT_TRUE(Json::memberTextAt(nested(kMostJsonDepth - 1), 0));
    for (const std::size_t depth : {kMostJsonDepth, std::size_t{16'000}}) {
        EXPECT_FALSE(Json::parse(nested(depth))["a"].present()) << depth;
        EXPECT_FALSE(Json::memberTextAt(nested(depth), 0).has_value()) << depth;
    }
}

TEST(Json, OnlyBracketsOutsideStringsNest) {
    EXPECT_TRUE(jsonNestsWithin(R"(["[[[", "\"{{{", {"}":"]"}])", 2));
    // The quote after the escaped backslash closes the string, so the arrays behind it count: the
    // outer one and two more make 3, over the limit of 2.
    EXPECT_FALSE(jsonNestsWithin(R"(["\\", [[]]])", 2)) << "an escaped backslash ends no string";
    EXPECT_TRUE(jsonNestsWithin("]]]][[", 2)) << "closers without openers take nothing off";
}

TEST(Json, IdentifiersAreExactInEveryForm) {
    // Both spell 2^53 + 1, in decimal and as sixteen hexadecimal digits. A double can't hold that
    // number, so reading it through one would give ...992.
    const auto ids = Json::parse(R"([9007199254740993, "0020000000000001"])").elements();
    ASSERT_EQ(ids.size(), 2);
    for (const Json& id : ids) {
        EXPECT_EQ(id.longValue(), 9'007'199'254'740'993);
    }
    EXPECT_EQ(Json::parse("\"12\"").integer(), 12);
}

TEST(Json, ALongBeyondItsRangeOrHeldInexactlyIsNone) {
    constexpr Long kMost = std::numeric_limits<Long>::max();
    constexpr Long kLeast = std::numeric_limits<Long>::min();
    // A number with a point or an exponent is taken while it is whole and surely exact, as 5.0 is,
    // but not at 2^53, to which 2^53 + 1 would round as well. Sixteen quoted hexadecimal digits
    // are a bit pattern, so all F gives -1.
    const struct {
        std::string_view written;
        std::optional<Long> read;
    } cases[] = {
        {"9223372036854775807", kMost},
        {"-9223372036854775808", kLeast},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"1e19", std::nullopt},
        {"1e300", std::nullopt},
        {"-9.3e18", std::nullopt},
        {"9007199254740992.0", std::nullopt},
        {"2.5", std::nullopt},
        {"5.0", 5},
        {"-1e3", -1000},
        {R"("18446744073709551615")", std::nullopt},
        {R"("FFFFFFFFFFFFFFFF")", -1},
    };
    for (const auto& [written, read] : cases) {
        EXPECT_EQ(Json::parse(fmt::format(R"({{"a":{}}})", written))["a"].longValue(), read) << written;
    }
}

}  // namespace
}  // namespace qf
