/*
 * Pins down which texts the number readers accept: a text yields its exact value or nothing, never
 * a rounded, wrapped or clamped one.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(Number, AWholeNumberIsReadExactlyOrNotAtAll) {
    // Digits are read as integers, so 9007199254740993, which is 2^53 + 1, is exact. The same
    // value written with an exponent is refused, because doubles of that size skip odd numbers.
    // 18446744073709551616 is 2^64 and would wrap to 0 if overflow went unnoticed.
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"300002", 300002},
        {" -5 ", -5},
        {"+7", 7},
        {"0x1F", 31},
        {"-0x10", -16},
        {"5.0", 5},
        {"1e3", 1000},
        {"9223372036854775807", kMost},
        {"-9223372036854775808", kLeast},
        {"0x7fffffffffffffff", kMost},
        {"9007199254740993", 9007199254740993},
        // Past a long, or only as large as a double that no longer holds every whole number.
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"0x8000000000000000", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"1e19", std::nullopt},
        {"1e300", std::nullopt},
        {"-9.3e18", std::nullopt},
        {"9.007199254740993e15", std::nullopt},
        // Fractions and what is no number.
        {"2.5", std::nullopt},
        {".5", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"5x", std::nullopt},
        {"--5", std::nullopt},
        {"0x", std::nullopt},
        {"0x1p4", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(toInt64(text), number) << text;
    }
}

TEST(Number, EachKindOfFieldRefusesWhatLiesOutsideIt) {
    EXPECT_EQ(toInteger<int>("2147483647"), 2147483647);
    EXPECT_EQ(toInteger<int>("2147483648"), std::nullopt);
    EXPECT_EQ(toInteger<int>("-2147483649"), std::nullopt);
    EXPECT_EQ(toInteger<std::int16_t>("40000"), std::nullopt);
    // Explicit bounds narrow the type's own range: 7 fits an int but lies above 6.
    EXPECT_EQ(toInteger<int>("7", 1, 6), std::nullopt);
    EXPECT_EQ(toCount<std::int64_t>("-5"), std::nullopt);
    // A count may be 0, while an id starts at 1.
    EXPECT_EQ(toCount<std::int64_t>("0"), 0);
    EXPECT_EQ(toId<int>("0"), std::nullopt);
    EXPECT_EQ(toId<int>("1"), 1);
    // toInt64 reads this same text as kMost, so the two readers cannot be swapped freely.
    EXPECT_EQ(toWholeNumber("0x7fffffffffffffff"), std::nullopt);
}

}  // namespace
}  // namespace qf
