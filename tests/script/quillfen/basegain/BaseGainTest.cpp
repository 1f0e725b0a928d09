/*
 * Drives the buff list and the buff detail with pushed server messages and reads the outcome from
 * the widgets. The fixture starts from an empty buff list. Each test then pushes buffs, opens a
 * module and lets time run, so an update can arrive before or after the module that shows it is
 * open.
 */
#include "script/framework/command/Command.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/basegain/Modules.h"
#include "tests/support/JobTest.h"

namespace qf {
namespace {

constexpr int kCrystal = 21;
constexpr int kShield = 51;
const std::string kCrystalRow = R"(BaseGain_Item["Crystal Rush"])";

struct BaseBuffs : test::JobTest {
    BaseBuffs() { server.push(GC_GETBUFFLIST, {}); }

    void buff(int buffId, double secondsLeft) {
        server.push(GC_UPDATEBUFF,
                    {.id = buffId, .buffId = buffId, .buffValue = 1, .buffEndTime = inSeconds(secondsLeft)});
        frames(2);
    }
    void openList() {
        l_command->createModule(modules::BaseGain);
        wait(1);
    }
};

TEST_F(BaseBuffs, ARowCountsDownFromItsOwnCopyAndFollowsOnlyItsBuff) {
    buff(kCrystal, 3725.9);
    openList();
    EXPECT_EQ(textOf(kCrystalRow + "/Text_time"), "01:02:05");
    buff(kShield, 100 * 3600.0);
    EXPECT_EQ(textOf(kCrystalRow + "/Text_time"), "01:02:05");
    // Hours are not cut at two digits or turned into days, so 100 * 3600 seconds read 100:00:00.
    buff(kCrystal, 100 * 3600.0);
    EXPECT_EQ(textOf(kCrystalRow + "/Text_time"), "100:00:00");
    wait(2);
    EXPECT_EQ(textOf(kCrystalRow + "/Text_time"), "99:59:58");

    // Past ends, and buffs that no row knows, leave nothing running.
    buff(kCrystal, -3600);
    buff(999, 60);
    EXPECT_FALSE(shown(kCrystalRow + "/Text_djs"));
}

TEST_F(BaseBuffs, TheDetailTurnsIdleWhenItsBuffEnds) {
    buff(kShield, 3);
    l_command->createModule(modules::BaseGain_Info, kShield);
    wait(1);
    EXPECT_TRUE(shown("Node_2"));
    EXPECT_FALSE(shown("Node_3"));
    EXPECT_TRUE(shown("viewItem300002") && shown("viewItem300005"));
    buff(kCrystal, 600);
    EXPECT_TRUE(shown("Node_2"));
    // About one of the buff's three seconds went by before, so these four carry it past its end.
    wait(4);
    EXPECT_FALSE(shown("Node_2"));
    EXPECT_TRUE(shown("Node_3"));
}

}  // namespace
}  // namespace qf
