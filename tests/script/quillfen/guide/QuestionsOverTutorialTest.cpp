/*
 * Brings up three urgent dialogs during the tutorial's first step and checks that their buttons
 * can be tapped above the mask. Each case starts a new game, waits for the adviser's dialogue,
 * raises its question, answers it through the driver and then examines the outcome. Cases share
 * the table's code but no player, so one answer cannot affect the next.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/device/Device.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Mail.h"
#include "tests/support/TestEngine.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace qf {
namespace {

/// A new player in the first step of the tutorial, whose mask covers all but the adviser's words, meets a
/// question that cannot wait. Its buttons take the tap, and the game goes on as the answer says.
TEST(QuestionsOverTutorial, EachMustAnswerDialogTakesItsTapAboveTheMask) {
    // Set by the callback of the reconnect question alone; the other cases read their outcome from
    // the device or the tutorial.
    struct Answered {
        bool reconnected = false;
    };
    const struct {
        std::string_view name;
        std::function<void(drive::Player&, Answered&)> ask;
        std::string_view button;
        std::function<void(const Answered&)> check;
    } cases[] = {
        {"kick",
         [](drive::Player& player, Answered&) {
             // Arrives as a server message, whereas the other two questions are raised directly
             // through the profile.
             std::istringstream input{R"(push GC_KICKSPERSON {"reason":"kicked"})"};
             std::ostringstream output;
             ASSERT_TRUE(drive::runScript(player, input, output)) << output.str();
         },
         "button_cancel", [](const Answered&) { EXPECT_TRUE(l_device->exitRequested()); }},
        {"lost-link",
         [](drive::Player&, Answered& answered) {
             l_profile->login->askToReconnect(
                 {l_profile->login, [&answered](bool yes) { answered.reconnected = yes; }}, {});
         },
         "button_confirm",
         [](const Answered& answered) {
             EXPECT_TRUE(answered.reconnected);
             EXPECT_GT(l_guideModel->guideId, 0) << "the step goes on";
         }},
        {"full-mailbox",
         [](drive::Player&, Answered&) { l_profile->mail->warnMailboxFull("The mailbox is full."); },
         "button_confirm", [](const Answered&) { EXPECT_GT(l_guideModel->guideId, 0); }},
    };
    for (const auto& [name, ask, button, check] : cases) {
        SCOPED_TRACE(name);
        drive::Player player{{.gallery = test::galleryFile("")}};
        const auto play = [&](const std::string& script) {
            std::istringstream input{script};
            std::ostringstream output;
            // A failed ASSERT leaves just this lambda, and the trace names the case it belongs to.
            ASSERT_TRUE(drive::runScript(player, input, output)) << output.str();
        };
        play("start new\n until Guide/dialogue");
        // The reconnect callback keeps a reference to it, so it has to live until the button has
        // been tapped.
        Answered answered;
        ask(player, answered);
        // For "kick" this waits for AlertPanel/button_cancel, takes the picture
        // question-over-tutorial-kick.png and taps that button. Waiting first matters, since the
        // panel may need frames to appear.
        play(fmt::format("until AlertPanel/{0}\n shot question-over-tutorial-{1}.png\n tap AlertPanel/{0}",
                         button, name));
        // A game that has closed shows nothing more.
        if (!player.exitAsked()) play("gone AlertPanel");
        check(answered);
    }
}

}  // namespace
}  // namespace qf
