#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/logic/AlertPanelLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct DialogTest : testing::Test, test::TestClient, Owner {
    void ask(std::string question) {
        l_command->createModule(
            modules::AlertPanel,
            {.msg = std::move(question), .callback = {this, [this](bool yes) { answers.push_back(yes); }}});
        settle();
    }

    std::vector<bool> answers;
};

TEST_F(DialogTest, AnswersOnceHoweverOftenItIsTapped) {
    ask("Finish the Crystal Mine now?\nCost in diamonds: 76");
    shot(test::galleryFile("dialog-confirm.png"));
    tap(Vec2{10, 10});
    tap("button_confirm");
    tap("button_confirm");
    tap("button_cancel");
    settle();
    ask("Again?");
    tap("button_cancel");
    settle();

    EXPECT_THAT(answers, testing::ElementsAre(true, false));
    EXPECT_FALSE(shown("AlertPanel") || shown("Panel_black"));
}

TEST_F(DialogTest, NoAnswerReachesACallerThatIsGoneOrWhoseDialogWasReplaced) {
    ask("First");
    ask("Second");
    EXPECT_EQ(textOf("label_text"), "Second");
    dropPendingWork();
    tap("button_confirm");
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(DialogTest, ANoticeHasOneCentredButton) {
    l_command->createModule(modules::AlertPanel,
                            {.msg = "The server will restart in five minutes.", .confirm = "Got it"});
    settle();
    shot(test::galleryFile("dialog-notice.png"));

    EXPECT_FALSE(shown("button_cancel"));
    EXPECT_EQ(textOf("button_confirm"), "Got it");
    EXPECT_EQ(shown("button_confirm")->sceneBounds().center().x, 320);
}

TEST_F(DialogTest, TheInputDialogAnswersWithWhatWasTypedBeforeItCloses) {
    std::string typed;
    const auto onAnswer = [&](bool, const std::string& text) {
        typed = text;
        EXPECT_TRUE(l_command->getModuleByName(modules::AlertInputPanel));
    };
    l_command->createModule(modules::AlertInputPanel,
                            {.title = "New Name", .text = "Fleet", .callback = {this, onAnswer}});
    tap("editbox");
    l_director->input().keyboard()->onTextInput(" One");
    settle();
    shot(test::galleryFile("dialog-input.png"));
    tap("button_cancel");

    EXPECT_EQ(typed, "Fleet One");
    EXPECT_FALSE(shown("AlertInputPanel"));
}

TEST_F(DialogTest, AButtonGlowsWhileHeldAndTheSpecialKindAlsoAtRest) {
    ask("Hold the button");
    AlertPanelControl& dialog = *l_command->getLogic<AlertPanelLogic>(modules::AlertPanel)->view;
    const Armature& glow = *dialog.button_confirm->glow();
    const Vec2 button = dialog.button_confirm->sceneBounds().center();
    const auto holdThenSlideOff = [&] {
        l_director->input().touch(0, TouchPhase::Began, button);
        wait(1);
        std::string whileHeld = glow.visible() ? glow.movement() : "";
        shot(test::galleryFile("dialog-glow.png"));
        l_director->input().touch(0, TouchPhase::Ended, {});
        return whileHeld;
    };

    EXPECT_EQ(holdThenSlideOff(), "xunhuan-tongyong");
    EXPECT_FALSE(glow.visible());
    dialog.button_confirm->setEffectByType(true);
    EXPECT_EQ(holdThenSlideOff(), "xunhuan-teshu");
    EXPECT_EQ(glow.movement(), "daiji-teshu");
    dialog.button_confirm->setEnabled(false);
    EXPECT_EQ(holdThenSlideOff(), "daiji-teshu");
}

TEST_F(DialogTest, TheAndroidBackKeyOffersToLeave) {
    l_director->input().backKey();
    EXPECT_FALSE(shown("AlertPanel"));

    device.platformName = Platform::Android;
    l_director->input().backKey();
    settle();
    tap("button_confirm");
    EXPECT_TRUE(device.exitRequested());
}

}  // namespace
}  // namespace qf
