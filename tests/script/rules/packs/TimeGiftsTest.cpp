#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "script/rules/packs/TimeGifts.h"
#include "tests/support/InlineSheets.h"

namespace qf {
namespace {

// The stand-in server read the row of any level, beyond the last gift too, where the client reads none.
TEST(TimeGifts, TheOnlineGiftsAreTenRowsFromTheFirstLevelOn) {
    for (const auto& [levelcode, row] : {std::pair{1, std::optional{1101}},
                                         {10, std::optional{1110}},
                                         {0, std::optional<int>{}},
                                         {11, std::optional<int>{}},
                                         {-1, std::optional<int>{}}}) {
        EXPECT_EQ(onlineGiftRow(levelcode), row) << levelcode;
    }
}

// The stand-in server read each key as a number and stopped on the first that is none.
TEST(TimeGifts, TheSevenDaysAreTheRowsOfTheirTypeInOrderOfTheirIds) {
    test::InlineSheets sheets;
    sheets.add("TimeGift_TimeGift",
               "id@Gift_Type@Chest_ID"
               "#1003@1@404003"
               "#1001@1@404001"
               "#note@1@0"
               "#1101@2@404001"
               "#1002@1@404002");
    EXPECT_EQ(sevenDayGiftRows(l_cfg2profile->timeGift_TimeGift), (std::vector{1001, 1002, 1003}));
}

}  // namespace
}  // namespace qf
