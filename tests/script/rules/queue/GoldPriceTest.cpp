#include <tuple>

#include <gmock/gmock.h>

#include "script/rules/queue/GoldPrice.h"
#include "script/rules/ship/Shipyard.h"
#include "script/rules/tech/Research.h"
#include "tests/support/InlineSheets.h"

namespace qf {
namespace {

TEST(GoldPrice, RoundsUpOnlyWhatIsNotWhole) {
    EXPECT_EQ(goldToSkip(1000, kCardGoldPerSecond), 30);
    EXPECT_EQ(goldToSkip(750, kCardGoldPerSecond), 23);
    EXPECT_EQ(goldToSkip(0, kCardGoldPerSecond), 0);
    EXPECT_EQ(goldToSkip(101), 5);
    EXPECT_EQ(goldToSkip(175), 7);
    EXPECT_EQ(goldToSkip(762.5), 31);
}

// The yards, the research and the stand-in server's answers price a skipped wait by the one rule.
TEST(GoldPrice, ShipsAndResearchPayByTheSameRounding) {
    test::InlineSheets sheets;
    sheets.add("Coeffic_Coeffic",
               "id@coeffic_1"
               "#2@0.05");
    for (const auto& [seconds, ships, research] : {std::tuple{0.0, 0, 0},
                                                   {25.0, 1, 2},  // a whole one for the yards stays as it is
                                                   {25.5, 2, 2},
                                                   {3600.0, 144, 180}}) {
        EXPECT_EQ(instantBuildGold(seconds), ships) << seconds;
        EXPECT_EQ(instantResearchPrice(l_cfg2profile->coeffic_Coeffic, seconds), research) << seconds;
    }
}

}  // namespace
}  // namespace qf
