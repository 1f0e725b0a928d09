#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "script/rules/ship/PartsText.h"

namespace qf {
namespace {

// The server once read an entry whose part is no number as part 0, and a count with decimals as 0.
TEST(PartsText, SkipsAnEntryWithoutAPartAndKeepsACountsDecimals) {
    using Parts = std::vector<std::pair<int, double>>;
    for (const auto& [text, parts] :
         std::vector<std::pair<std::string_view, Parts>>{{"10101=1|10231=2", {{10101, 1}, {10231, 2}}},
                                                         {"x=2|5=1.5", {{5, 1.5}}},
                                                         {"5=y", {{5, 0}}},
                                                         {"5=-3", {{5, 0}}},
                                                         {"5|6=1", {{6, 1}}},
                                                         {"", {}}}) {
        Parts read;
        for (const PartCount& part : readPartsText(text))
            read.emplace_back(part.partId, part.count);
        EXPECT_EQ(read, parts) << text;
    }
}

}  // namespace
}  // namespace qf
