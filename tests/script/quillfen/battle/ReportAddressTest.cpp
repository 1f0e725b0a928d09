/*
 * Checks that reportAddress joins a base and a key into one address, or gives std::nullopt when
 * the key could lead away from the report path or its host.
 */
#include <gtest/gtest.h>

#include "script/quillfen/battle/model/ReportAddress.h"

namespace qf {
namespace {

TEST(ReportAddress, JoinsTheBaseAndTheKey) {
    EXPECT_EQ(reportAddress("http://127.0.0.1:8090/report/", "b-17.txt"),
              "http://127.0.0.1:8090/report/b-17.txt");
    EXPECT_EQ(reportAddress("https://r.test/report?id=", "42"), "https://r.test/report?id=42");
}

TEST(ReportAddress, RefusesAKeyThatWouldLeaveTheReportServer) {
    constexpr std::string_view kBase = "http://r.test:8090/report/";
    // Whitespace, DEL and dot segments are refused, also with the dots or slash percent-encoded in
    // either letter case.
    for (const std::string_view key :
         {"a b", "a\tb", "a\nb", "../secret", "x/../../y", "..", "%2e%2E/x", "a%2f..", "..\\x", "x\x7f"}) {
        EXPECT_EQ(reportAddress(kBase, key), std::nullopt) << key;
    }
    // Where the base ends in its host, the key could name another host, port or user.
    for (const std::string_view key : {".evil.test/x", ":9999/x", "@evil.test/x", "evil/x"}) {
        EXPECT_EQ(reportAddress("http://r.test", key), std::nullopt) << key;
    }
    EXPECT_EQ(reportAddress("", "x"), std::nullopt);
    EXPECT_EQ(reportAddress("/report/", "x"), std::nullopt);
    // The leading slash ends the host, so this key can only name a path.
    EXPECT_NE(reportAddress("http://r.test", "/x"), std::nullopt);
}

}  // namespace
}  // namespace qf
