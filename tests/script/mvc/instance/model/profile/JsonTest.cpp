/*
 * Pins how the JSON reader treats odd input: what is malformed or of the wrong kind reads as
 * absent or empty, and long identifiers keep their exact value.
 */
#include <gtest/gtest.h>

#include "script/mvc/instance/model/profile/Json.h"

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
    constexpr auto kText = R"({"z":1,"a":"b,c","m":{"n":2},"last":"}"})";
    EXPECT_EQ(Json::memberTextAt(kText, 0), "1");
    EXPECT_EQ(Json::memberTextAt(kText, 1), "b,c");
    EXPECT_EQ(Json::memberTextAt(kText, 2), R"({"n":2})");
    EXPECT_EQ(Json::memberTextAt(kText, 3), "}");
    // kText has members 0 to 3, so 4 is one past its end; the array has a fifth element but no
    // members.
    for (const char* text : {kText, "[1,2,3,4,5]", "", "{broken"}) {
        EXPECT_EQ(Json::memberTextAt(text, 4), std::nullopt) << text;
    }
}

TEST(Json, IdentifiersAreExactInEveryForm) {
    // The number is 2^53 + 1, which a double would round to 9007199254740992; the string is the
    // same value as sixteen hexadecimal digits.
    const auto ids = Json::parse(R"([9007199254740993, "0020000000000001"])").elements();
    ASSERT_EQ(ids.size(), 2);
    for (const Json& id : ids) {
        EXPECT_EQ(id.longValue(), 9'007'199'254'740'993);
    }
    EXPECT_EQ(Json::parse("\"12\"").integer(), 12);
}

}  // namespace
}  // namespace qf
