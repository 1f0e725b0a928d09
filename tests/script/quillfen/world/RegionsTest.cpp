/*
 * Opens the region chart and the sand table in a test client, pushes server lists at them and
 * checks what they draw and what they request. A test creates the module, lets it settle, then
 * pushes or taps, and reads nodes by path or the requests from server.sent. Galaxy ids run along
 * rows of 100, so 300 is {100, 3} and 318 is {18, 4}; the expected places and texts rest on that.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Regions.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

class RegionsTest : public testing::Test, public test::WorldClient {
protected:
    const Image& emblem(const std::string& badge) const {
        // The cast to a reference throws if the node is no Image, so a changed layout fails the
        // test here.
        return dynamic_cast<const Image&>(*shown(badge + "/Image_1"));
    }

    static WireBattleMarkStar territory(int region, std::string tag, std::string img) {
        constexpr int kRegionWidth = 20;
        // Regions are 20 galaxies wide, so region 3 is entered as galaxy 60.
        return {.belongGalaxy = region * kRegionWidth, .leagueShort = std::move(tag), .img = std::move(img)};
    }

    bool hasPlate(int frame) const { return shown(fmt::format("xingxi_yekuang_{}/Galaxy_NameItem", frame)); }
};

TEST(RegionChart, ShrinksOnAShortScreen) {
    EXPECT_DOUBLE_EQ(regionChartScale({640, 1136}, 156), 1);
    EXPECT_DOUBLE_EQ(regionChartScale({640, 960}, 156), 0.9);
}

TEST_F(RegionsTest, BadgesTakeTheTerritoriesInOrderAndDistrustTheirEmblems) {
    l_command->createModule(modules::GalaxyArea);
    settle();
    // The list arrives as regions 3, 1, 2 but must fill the badges from ProjectNode_52 on as 1, 2,
    // 3.
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO,
                {{territory(3, "BAD", "../../x"), territory(1, "ONE", "1"), territory(2, "", "1")}});

    EXPECT_EQ(textOf("ProjectNode_52/Text_1"), "ONE");
    EXPECT_EQ(emblem("ProjectNode_52").image(), "image/union/icon_1.png");
    EXPECT_EQ(emblem("ProjectNode_53").image(), "image/union/icon_zanshi.png");
    EXPECT_TRUE(emblem("ProjectNode_53").gray());
    EXPECT_EQ(shown("ProjectNode_53/Image_2"), nullptr);
    EXPECT_EQ(emblem("ProjectNode_54").image(), "image/union/icon_zanshi.png");
    EXPECT_FALSE(emblem("ProjectNode_54").gray());
    EXPECT_EQ(shown("ProjectNode_55/Image_1"), nullptr);

    // Twelve territories meet ten badges, 52 to 61: the surplus must do no harm. The empty list
    // that follows leaves the badges as they were.
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {std::vector(12, territory(5, "ALL", "2"))});
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {});
    EXPECT_EQ(textOf("ProjectNode_61/Text_1"), "ALL");
}

TEST_F(RegionsTest, ASecondTapRestartsTheZoomAndOneElsewhereIsIgnored) {
    l_command->createModule(modules::GalaxyArea);
    settle();
    tap("Button_5_1");
    wait(0.3);
    tap("Button_5_1");
    tap("Button_2_1");
    wait(0.3);
    // 0.6 s have passed since the first tap but 0.3 s since the second, so a zoom that had not
    // restarted would already have opened the sand table.
    EXPECT_EQ(shown("Galaxy_Sand2"), nullptr);
    wait(1);
    const auto requests = server.sent(CG_GET_MARKSTAR_LIST);
    // One request, for region 5, shows both that the repeated tap did not ask twice and that the
    // tap on region 2 had no effect.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].belongGroup, 5);
}

TEST_F(RegionsTest, TheSandTableTakesTapsAtOnceAndShowsTwentyPlatesInTurn) {
    l_command->createModule(modules::Galaxy_Sand2, 1);
    settle();
    tap("Galaxy_Sand2/Button_2");
    // Before the list has come there is no beacon behind the button, so the tap asks for nothing.
    EXPECT_THAT(server.sent(CG_VALIDPOSSTAR), testing::IsEmpty());

    // The beacon without a galaxy must be dropped and not counted. Button_2 then means the second
    // real one, galaxy 300 at {100, 3}; if it were counted, the button would ask for 299 at {99,
    // 3}.
    std::vector<WireMarkStar> beacons{{.belongGalaxy = -1}};
    for (int i = 0; i < 25; ++i) {
        beacons.push_back({.belongGalaxy = 299 + i, .posZ = 7});
    }
    server.push(GC_GET_MARKSTAR_LIST, {beacons});
    // The tap comes before any wait, so the buttons must work from the list and not from plates
    // that are still to appear.
    tap("Galaxy_Sand2/Button_2");
    const auto asked = server.sent(CG_VALIDPOSSTAR).at(0);
    EXPECT_EQ((StarPlace{{asked.posX, asked.posY}, asked.posZ}), (StarPlace{{100, 3}, 7}));

    wait(0.5);
    EXPECT_TRUE(hasPlate(2));
    EXPECT_FALSE(hasPlate(3));
    wait(5);
    // Galaxy 318 is the twentieth real beacon and has the last plate; 319 is the twenty-first and
    // gets none.
    EXPECT_TRUE(sees("x:18 y:4 z:7"));
    EXPECT_FALSE(sees("x:19 y:4 z:7"));
}

TEST_F(RegionsTest, TheSandTablesButtonsAndTrimStandWhereItsBarsLeaveRoom) {
    l_command->createModule(modules::Galaxy_Sand2, 1);
    settle();
    // Heights grow upwards from the screen's foot, so the top bar's lower edge is the screen's
    // height less the bar's.
    const Rect screen = Rect::of(l_director->screenSize());
    const double top = screen.height - l_global->HOME_TOP_HEIGHT;
    const double bottom = l_global->HOME_BOTTOM_HEIGHT;
    const Rect back = shown("Galaxy_Sand2/Button_30")->sceneBounds();
    const Rect close = shown("Galaxy_Sand2/Button_31")->sceneBounds();

    // The buttons stand at either edge in the strip between the top bar and the cards, on none of them.
    const Rect cards = shown("Galaxy_Sand2/ScrollView_1")->sceneBounds();
    EXPECT_DOUBLE_EQ(back.x, 0);
    EXPECT_DOUBLE_EQ(close.x + close.width, screen.width);
    EXPECT_LE(back.top(), top);
    EXPECT_GE(back.y, cards.top());
    EXPECT_DOUBLE_EQ(close.y, back.y);
    // The upper trim reaches 20 under the top bar, the lower right stands 30 over the bottom bar, the
    // foot 20.
    EXPECT_DOUBLE_EQ(shown("Galaxy_Sand2/Node_zuoshang")->sceneBounds().y +
                         shown("Galaxy_Sand2/Node_zuoshang")->sceneBounds().height,
                     top + 20);
    EXPECT_DOUBLE_EQ(shown("Galaxy_Sand2/Node_youshang")->sceneBounds().x +
                         shown("Galaxy_Sand2/Node_youshang")->sceneBounds().width,
                     screen.width);
    const Rect lower = shown("Galaxy_Sand2/Node_youxia")->sceneBounds();
    EXPECT_DOUBLE_EQ(lower.y, bottom + 30);
    EXPECT_DOUBLE_EQ(lower.x + lower.width, screen.width);
    EXPECT_DOUBLE_EQ(shown("Galaxy_Sand2/Image_226")->sceneBounds().y, bottom + 20);
    EXPECT_NE(shown("Galaxy_Sand2/Image_53_Copy"), nullptr);
}

}  // namespace
}  // namespace qf
