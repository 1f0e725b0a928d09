/*
 * Plays the reward panel through the shared tips label and checks its counting, layout, dismissal
 * and limits, then tests the choice of icons on its own. Rewards go in as entries of two forms, a
 * resource kind or an item id, together with a callback bound to an owner. The panel calls back on
 * a tap only while that owner still wants it.
 */
#include <gmock/gmock.h>

#include "platform/widget/Image.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/quillfen/packs/model/RewardLook.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr int kCrystal = 4;
constexpr int kGold = 2;
constexpr int kShip = 17;
constexpr int kSampleItem = 300001;
constexpr int kSampleShip = 40101;

struct ReceiveTest : testing::Test, test::TestClient, Owner {};

TEST_F(ReceiveTest, CountsUpLaysOutAndGoesAtTheFirstTap) {
    int dismissals = 0;
    l_QvTipsLabel->playRewardEffect({{.rtype = kCrystal, .num = 1000},
                                     {.rtype = kCrystal + 2, .num = 30},
                                     {.rtype = kGold, .num = 50, .name = "Diamonds"},
                                     {.rtype = kShip, .id = kSampleShip, .num = 5},
                                     {.itemId = kSampleItem},
                                     {.itemId = kSampleItem + 1, .num = 2},
                                     {.itemId = kSampleItem + 2, .num = 3}},
                                    {this, [&] { ++dismissals; }});
    // Read early to catch the number on its way up; the longer wait below lets it reach the full
    // 1000.
    wait(0.1);
    EXPECT_EQ(textOf("Text_num1"), "32");
    wait(2.5);
    shot(test::galleryFile("rewards.png"));
    EXPECT_EQ(textOf("Text_num1"), "1000");
    EXPECT_EQ(textOf("Item_num3"), "x1");
    EXPECT_EQ(shown("Image_daoju1")->position().y - shown("Image_daoju5")->position().y, 130);
    EXPECT_EQ(shown("Image_di")->sceneBounds().center().y, 480);

    tap(Vec2{5, 5});
    // The second tap lands while the panel is still closing and must not report a second
    // dismissal.
    tap(Vec2{5, 5});
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(shown("Receive"));
    settle();
    EXPECT_FALSE(shown("Receive"));
}

TEST_F(ReceiveTest, ShowsWhatFitsAndNeverCallsACallerThatIsGone) {
    // As a large chest gives: each resource in several amounts, and several items.
    std::vector<RewardEntry> entries;
    // Kinds 4 to 7 come round five times each, with amounts from 500 to 10000.
    for (int each = 0; each < 20; ++each) {
        entries.push_back({.rtype = kCrystal + each % 4, .num = 500.0 * (each + 1)});
    }
    for (int each = 0; each < 20; ++each) {
        entries.push_back({.itemId = kSampleItem + each % 3, .num = 1.0 + each});
    }
    l_QvTipsLabel->playRewardEffect(entries, {this, [] { FAIL(); }});
    wait(3);
    shot(test::galleryFile("rewards-full.png"));
    EXPECT_TRUE(shown("Image_icon7") && shown("Image_daoju12"));

    // The callback belongs to this owner, so after this the tap must not reach it; FAIL() would
    // run if it did.
    dropPendingWork();
    tap(Vec2{5, 5});
}

TEST_F(ReceiveTest, PicksResourceIconsByKindAndSkipsWhatCannotBeShown) {
    for (const auto& [kind, icon] :
         {std::pair{3, "shuijin1"}, {16, "shuijin1"}, {7, "diguobi1"}, {8, "huijing"}}) {
        EXPECT_THAT(lookOf({.rtype = kind}).value().icon, testing::HasSubstr(icon));
    }
    // The kinds above get an icon from rtype alone, but a ship without an id has no look.
    EXPECT_FALSE(lookOf({.rtype = kShip}));
    EXPECT_FALSE(lookOf({.rtype = kGold, .num = 0}));
    // NaN compares false with everything, so a plain test for zero or less would let it through.
    EXPECT_FALSE(lookOf({.rtype = kGold, .num = std::nan("")}));
}

}  // namespace
}  // namespace qf
