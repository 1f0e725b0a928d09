/*
 * Drives the login store through lost connections, refusals and a kick, and checks what the player
 * sees and what reaches the server. The fixture fills in a login and a role, and loseConnection
 * closes the fake link and lets the store react. From there a test taps the question's buttons,
 * changes the scene or sets a tutorial step, then reads the label, the messages sent and the count
 * of returns to the login scene.
 */
#include "platform/scene/Director.h"
#include "script/framework/BaseScene.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Common.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LoginStore : test::StoreTest, Owner {
    LoginStore() {
        sheets.add("Lang_client_lang", "id@value#NETWORK_ERROR@Lost");
        login.pUserName = "ada";
        login.pPassword = "token";
        login.showLoginScene = {this, [this] { ++loginScenes; }};
        // The stones mark whether the stores were kept: 5 after a reconnect, 0 once they have been
        // cleared.
        server.push(GC_UPDATE_ROLEINFO_STONE, {.stone = 5});
    }

    void loseConnection() {
        server.sockets.link().closed = true;
        settle();
    }

    // The reference is taken once per test and is still read after the stores are cleared, so
    // clearing must empty the login object in place and not replace it.
    Profile_Login& login = *l_profile->login;
    int loginScenes = 0;
};

TEST_F(LoginStore, YesReconnectsAndLogsInAgainWithTheStoresKept) {
    loseConnection();
    EXPECT_EQ(textOf("label_text"), "Lost");
    test::Heard reports{g_signale_Guide_Trigger};
    tap("button_confirm");
    settle();

    EXPECT_THAT(server.sent(CG_LOGIN_MESSAGE), ElementsAre(FieldsAre(2, "ada", "token")));
    EXPECT_THAT(reports.all, testing::Contains(GuideReport{GuideCondition::NETWORK_CONNECT}));
    EXPECT_EQ(l_profile->role->getRoleStone(), 5);
}

TEST_F(LoginStore, NoClearsTheStoresAndGoesBackToLogin) {
    loseConnection();
    tap("button_cancel");
    wait(6);

    EXPECT_EQ(loginScenes, 1);
    EXPECT_EQ(l_profile->role->getRoleStone(), 0);
    EXPECT_EQ(login.pUserName, "ada");
    EXPECT_THAT(server.sentIds(), IsEmpty());
}

TEST_F(LoginStore, TheQuestionStaysAboveAnOrdinaryOneAndComesBackAfterAChangeOfScene) {
    loseConnection();
    l_command->createModule(modules::AlertPanel, {.msg = "Another question"});
    wait(3);
    EXPECT_EQ(textOf("label_text"), "Lost");

    // This closes the panels on show, yet both questions outlive it: the one about the connection
    // returns in the new scene, and the other follows once that is answered.
    l_command->destoryModuleAll();
    l_director->replaceScene(std::make_unique<BaseScene>(kGameLayers));
    wait(1.5);
    EXPECT_EQ(textOf("label_text"), "Lost");
    tap("button_confirm");
    settle();
    EXPECT_EQ(textOf("label_text"), "Another question") << "its turn comes";
}

TEST_F(LoginStore, TheQuestionWaitsForASceneThatCanShowIt) {
    l_director->replaceScene(std::make_unique<BaseScene>(std::array{LayerTag::bgLayerTag}));
    loseConnection();
    wait(3);
    EXPECT_EQ(shown("label_text"), nullptr) << "as in a scene of the start-up";

    l_director->replaceScene(std::make_unique<BaseScene>(kGameLayers));
    wait(1.5);
    EXPECT_EQ(textOf("label_text"), "Lost");
}

TEST_F(LoginStore, OnceSentAwayNothingAsksToReconnectAndAQuestionAskedBeforeLapses) {
    loseConnection();
    server.push(GC_KICKSPERSON, {.reason = "Signed in elsewhere."});
    settle();
    EXPECT_EQ(textOf("label_text"), "Signed in elsewhere.");
    tap("button_cancel");
    // The link is lost a second time, now after the kick. The long wait gives both this loss and
    // the earlier question time to show up if either still could.
    loseConnection();
    wait(10);
    EXPECT_EQ(shown("label_text"), nullptr) << "the question of the link lost before was withdrawn";
    EXPECT_THAT(server.sent(CG_LOGIN_MESSAGE), IsEmpty());
}

TEST_F(LoginStore, ATutorialStepReconnectsSilently) {
    l_guideModel->guideId = 3;
    loseConnection();
    EXPECT_FALSE(shown("label_text"));
    // The reconnect runs on a delay: nothing has been sent when the loss has settled, and the
    // login message is there after the wait.
    EXPECT_THAT(server.sentIds(), IsEmpty());

    wait(1);
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_LOGIN_MESSAGE.id));
}

TEST_F(LoginStore, LeavingCancelsTheSilentReconnect) {
    l_guideModel->guideId = 3;
    loseConnection();
    l_profile->clear();
    // This is longer than the wait after which the test above finds the login message, so an empty
    // list means the reconnect was cancelled and not merely late.
    wait(2);
    EXPECT_THAT(server.sentIds(), IsEmpty());
}

TEST_F(LoginStore, ARefusedReconnectIsShownAndEndsTheGame) {
    server.push(GC_LOGIN_MESSAGE, {.act = toInt(LoginEnum::OTHER_LOGIN)});
    settle();

    EXPECT_THAT(textOf("label_text"), HasSubstr("another device"));
    EXPECT_EQ(loginScenes, 1);
    EXPECT_FALSE(server.service->connected());
    EXPECT_THAT(server.sentIds(), IsEmpty());
}

TEST_F(LoginStore, EveryResultUpToTheHighestHasItsText) {
    // Counting through the integers also reaches values that no test names. An empty text would
    // fail the check for the final full stop. A result added above KR_CFM is not covered until
    // this bound is moved.
    for (int result = 0; result <= toInt(LoginEnum::KR_CFM); ++result) {
        if (LoginEnum{result} == LoginEnum::STATE_LOGIN) continue;
        EXPECT_THAT(loginRefusalText(LoginEnum{result}), testing::EndsWith("."));
    }
}

}  // namespace
}  // namespace qf
