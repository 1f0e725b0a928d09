/*
 * Drives the short-lived notices through a running test client: toasts, the finished effect and
 * the busy overlay. The tests share one pattern: trigger a notice through its global object,
 * advance the clock by a chosen amount, then look up widgets by name and compare their presence or
 * scene bounds. The clock moves just when a test asks for it, so the waits of one test add up and
 * their order matters.
 */
#include <cstddef>
#include <vector>

#include <gmock/gmock.h>

#include "platform/render/DrawList.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/component/tips/ToastPlace.h"
#include "script/framework/BaseScene.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// The Owner base lets a test pass itself as the owner of the callbacks it hands out.
struct NoticeTest : testing::Test, test::TestClient, Owner {
    void openDialog() {
        l_command->createModule(modules::AlertPanel, {.msg = "Underneath"});
        settle();
    }
};

TEST_F(NoticeTest, AToastDriftsByItsStyleAndCallsBackWhenItHasGone) {
    for (const auto& [style, picture, direction] : {std::tuple{SHOWTYPE::UP, "toast-up.png", 1},
                                                    {SHOWTYPE::DOWN, "toast-down.png", -1},
                                                    {SHOWTYPE::HIDEN, "toast-plain.png", 0}}) {
        bool calledBack = false;
        // The callback records whether the label has already gone, so calledBack turns true only
        // if the toast was removed before its owner was told.
        l_QvTipsLabel->alert("Construction has started", style,
                             {this, [&] { calledBack = !shown("label_text"); }});
        // Read before any time passes, this is the starting height. The drift is taken 2.25 s
        // later, with the toast still up, and 0.05 s more must end it.
        const double restingY = shown("label_text")->sceneBounds().y;
        wait(1);
        shot(test::galleryFile(picture));
        wait(1.25);
        const double drift = shown("label_text")->sceneBounds().y - restingY;
        // The difference of the two comparisons is the sign of the drift: 1 for up, -1 for down
        // and 0 for a toast that stays put.
        EXPECT_EQ((drift > 0) - (drift < 0), direction);
        EXPECT_FALSE(calledBack);
        wait(0.05);
        EXPECT_TRUE(calledBack);
    }
}

TEST_F(NoticeTest, AToastKeepsOffTheTitleOfAPopUpThatOpensWithIt) {
    const auto openRewards = [] { l_QvTipsLabel->playRewardEffect({{.rtype = 4, .num = 136}}); };
    const auto openDialog = [] { l_command->createModule(modules::AlertPanel, {.msg = "Underneath"}); };
    for (const auto& [popUp, title, toastFirst] :
         {std::tuple{std::function<void()>{openRewards}, "Receive/Text_title", false},
          {openRewards, "Receive/Text_title", true},
          {openDialog, "AlertPanel/Text_18", true}}) {
        if (!toastFirst) popUp();
        l_QvTipsLabel->alert("Rewards claimed.", SHOWTYPE::UP);
        if (toastFirst) popUp();
        // From the end of a dialog's pop-in to the end of the toast.
        for (const double moment : {0.4, 1.0}) {
            // The waits add up, so the two checks fall 0.4 s and 1.4 s after the notice and the
            // pop-up were opened.
            wait(moment);
            ASSERT_TRUE(shown(title) && shown("tips/image_bg")) << title;
            EXPECT_FALSE(shown("tips/image_bg")->sceneBounds().intersects(shown(title)->sceneBounds()))
                << title << " at " << moment;
        }
        shot(test::galleryFile(toastFirst ? "toast-over-popup.png" : "toast-over-rewards.png"));
        // Lets the toast run out first. The tap in the corner and the cancel button then clear
        // whichever pop-up is open, so the next round starts from a bare scene.
        wait(3);
        tap(Vec2{5, 5});
        if (shown("button_cancel")) tap("button_cancel");
        settle();
    }
    // With no room above a title at the top of the screen, the toast goes under it.
    const Rect under = toastPlace({640, 960}, {640, 64}, Rect{0, 560, 640, 390});
    // The title spans y 560 to 950 of a 960 screen. The 10 left above cannot hold a toast 64 high,
    // so its top edge lies the gap below 560.
    EXPECT_EQ(under.top(), 560 - kToastTitleGap);
}

TEST_F(NoticeTest, TheFinishedEffectPlaysThroughAndRemovesItself) {
    l_QvTipsLabel->playEffect(ActionType::Upgrade);
    wait(0.8);
    shot(test::galleryFile("effect-upgrade.png"));
    EXPECT_TRUE(shown("finishedEffect"));
    wait(5);
    EXPECT_FALSE(shown("finishedEffect"));
}

TEST_F(NoticeTest, TheBusyOverlayShieldsAtOnceSpinsLaterAndKeepsNoCount) {
    openDialog();
    // Copies the vertices out as bytes, because the draw list ends with the call. Two equal copies
    // mean that the same picture was drawn.
    const auto drawn = [] {
        DrawList list;
        l_director->render(list);
        const auto vertices = list.vertices();
        return std::vector<std::byte>(reinterpret_cast<const std::byte*>(vertices.data()),
                                      reinterpret_cast<const std::byte*>(vertices.data() + vertices.size()));
    };
    const auto unshielded = drawn();
    l_loadingView->addLoading();
    // Until the spinner, the shield draws nothing, so a request that is soon answered costs no frame.
    EXPECT_EQ(drawn(), unshielded);
    // The shield has to swallow this tap: the dialog is checked to be still open further down.
    tap("button_confirm");
    EXPECT_FALSE(shown("spinner"));
    settle();
    l_loadingView->addLoading();
    EXPECT_TRUE(shown("spinner") && shown("AlertPanel"));
    const auto expectCentredAt = [&](Vec2 middle) {
        const Vec2 spinner = shown("spinner")->sceneBounds().center();
        EXPECT_NEAR(spinner.x, middle.x, 1e-6);
        EXPECT_NEAR(spinner.y, middle.y, 1e-6);
    };
    expectCentredAt({320, 480});
    shot(test::galleryFile("busy.png"));

    // One removal answers the two addLoading calls above, and the next tap gets through to close
    // the dialog.
    l_loadingView->removeLoading();
    tap("button_confirm");
    settle();
    EXPECT_FALSE(shown("AlertPanel"));

    l_loadingView->addLoading();
    // The overlay was on the scene that is replaced here, so the next addLoading has to put it on
    // the new one.
    l_director->replaceScene(std::make_unique<BaseScene>(kGameLayers));
    frames();
    l_loadingView->addLoading();
    EXPECT_TRUE(shown("LoadingView"));

    // A window laid out again for another shape builds a new scene; the spinner is centred on that.
    l_loadingView->removeLoading();
    l_director->setScreenSize({640, 1400});
    l_director->replaceScene(std::make_unique<BaseScene>(kGameLayers));
    frames();
    l_loadingView->addLoading();
    wait(0.2);
    ASSERT_TRUE(shown("spinner"));
    // Half of 640 by 1400. A centre kept from the former 960 screen would give y = 480.
    expectCentredAt({320, 700});
}

}  // namespace
}  // namespace qf
