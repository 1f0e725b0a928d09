/*
 * Presses the device's back key on a whole test client for four pairs of platform and channel, and
 * checks which of them open the alert dialog. Only Android with kVivo is expected to ask; there
 * the test goes on to confirm and expects an exit request on the device.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/scene/Director.h"
#include "platform/widget/TextHolder.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/settings/PackageDefine.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// The channels with a farewell of their own leave through their SDK, which the player's build stands in for.
TEST(BackKey, AsksBeforeLeavingOnAndroidBuildsWithoutAFarewellOfTheirOwn) {
    struct Case {
        Platform platform;
        std::string_view channel;
        bool asks;
    };
    for (const Case& build :
         {Case{Platform::Android, Channel::kVivo, true}, Case{Platform::Android, Channel::kOppo, false},
          Case{Platform::Android, Channel::kUc, false}, Case{Platform::Ios, Channel::kAppStore, false}}) {
        SCOPED_TRACE(build.channel);
        test::TestClient game{build.platform, build.channel};
        l_director->input().backKey();
        game.settle();
        ASSERT_EQ(l_command->getModuleByName(modules::AlertPanel) != nullptr, build.asks);
        // The steps below read and tap the dialog, so a build that opens none ends here.
        if (!build.asks) continue;
        EXPECT_EQ(dynamic_cast<TextHolder&>(*game.shown("label_text")).text(), "Leave the game?");
        game.tap("AlertPanel/button_confirm");
        game.settle();
        EXPECT_TRUE(l_device->exitRequested());
    }
}

}  // namespace
}  // namespace qf
