/*
 * Tests how screens are opened, stacked, redrawn and closed, and how their requests are matched
 * with answers. Probe modules with different placements share one control and one logic class,
 * whose behaviour comes from the Script passed when the screen is opened. A test opens modules
 * through the command object, acts by taps, signals or pushed server messages, and then checks
 * what is visible and what the callbacks recorded. Opening and closing are animated, so settle()
 * separates what holds at once from what holds after the animation. The request tests push answers
 * by hand, which makes their order part of each test.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/framework/BaseScene.h"
#include "script/framework/Framework.h"
#include "script/framework/Tap.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseLogic.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Friend.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/Hero.h"
#include "script/network/client2server/Mission.h"
#include "script/network/client2server/Rank.h"
#include "script/network/client2server/Role.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/stores/GuideModel.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Login.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;

constexpr Signal<> kPing{1_bus};
constexpr Signal<> kChanged{2_bus};
// Carries a value, so the redraw slots are tried with a signal that has an argument as well as
// with plain ones.
constexpr Signal<int> kOtherChange{3_bus};
constexpr Signal<> kCountChanged{4_bus};
/// Answered by the generic result, which names it.
constexpr Request<NoData, GC_COMMON_RESULT_MSG> kProbeRequest{30001_bus};
/// The same, done when the code is 0, as a gift code is.
constexpr auto kZeroRequest = CG_USE_GIFTCODE;
/// Answered by a reply of its own, or refused by the generic result.
constexpr auto kProbeReply = GC_COMMON_TIPS_MSG;
constexpr Request<NoData, kProbeReply, GC_COMMON_RESULT_MSG> kRepliedRequest{30004_bus};
/// Answered by a reply of its own that carries a code, done when that is 1.
constexpr auto kCodedReply = GC_LEVELUPTECH;
constexpr Request<NoData, kCodedReply, Succeeds{1}> kCodedRequest{30005_bus};

// Declared ahead because the types need one another: Script's steps take the logic, and the
// logic's base takes both the control and Script.
class ProbeControl;
class ProbeLogic;

/// What a probe screen does at each point of its life.
struct Script {
    using Step = std::function<void(ProbeLogic&)>;
    Step onUpdateView;
    Step onShow;
    Step onPing;
    Step onRedraw;
    Step onCountRedraw;
};

// Turns each hook of a screen into a call of the matching step in its Script. The using
// declarations open the base's members to the tests, which call them from outside.
class ProbeLogic final : public Logic<ProbeControl, Script> {
public:
    using BaseLogic::after;
    using BaseLogic::ask;
    using BaseLogic::askLatest;
    using BaseLogic::hear;
    using BaseLogic::openChild;

    void addSlot() override {
        // A ping is played inside the emit itself, while the redraws below wait for the next
        // frame. kOtherChange is given to both redraws, so one emit of it has to bring each of
        // them.
        l_framework->addSlot2Signal(this, kPing, [this] { play(argu().onPing); });
        redrawOn(&ProbeLogic::redraw, kChanged, kOtherChange);
        redrawOn(&ProbeLogic::redrawCount, kCountChanged, kOtherChange);
    }
    void redraw() { play(argu().onRedraw); }
    void redrawCount() { play(argu().onCountRedraw); }
    void updateView(const Script& script) override { play(script.onUpdateView); }
    void show(const Script& script) override { play(script.onShow); }

private:
    void play(const Script::Step& step) {
        // Most scripts set just one or two steps, and calling an empty std::function would throw.
        if (step) step(*this);
    }
};

/// A screen 960 high: a bar with a back and a close button, over a list.
class ProbeControl final : public BaseControl {
public:
    using BaseControl::BaseControl;
    using BaseControl::bind;

    // Both point into the node tree, which owns the widgets. They are null until createView has
    // run.
    Node* bar = nullptr;
    ListView* list = nullptr;

private:
    void createView() override {
        // Naming the root after the module lets a test address one screen's button by a path such
        // as "Favorites/back" while several screens are open.
        node().setName(getoduleName());
        node().setSize({640, 960});
        bar = &node().add();
        bar->setPosition({0, 860});
        list = &node().add<ListView>();
        list->setSize({640, 860});
        // The logic must exist before the buttons are bound, since it receives their callbacks.
        auto* logic = createLogic<ProbeLogic>(this);
        bindEventCallBack(logic, addButton("back", 0), &ProbeLogic::goBack);
        bindEventCallBack(logic, addButton("close", 540), &ProbeLogic::closeAll);
    }

    // Needs the bar to be in place already. The buttons are 100 wide, so 0 and 540 put them at the
    // two ends of the 640 bar.
    Widget* addButton(std::string name, double x) const {
        auto& button = bar->add<Widget>();
        button.setName(std::move(name));
        button.setSize({100, 100});
        button.setX(x);
        button.setTouchable(true);
        return &button;
    }
};

// The tests find the screens by these names, but what tells the modules apart is their placement.
// The two that share kAboveMenu serve as panels that stack on each other.
constexpr Module<Script> kPlain{"Plain"};
constexpr Module<Script> kOtherPlain{"HomeMain", placement::kScene};
constexpr Module<Script> kPanel{"Shop", placement::kAboveMenu};
constexpr Module<Script> kOtherPanel{"Favorites", placement::kAboveMenu};
constexpr Module<Script> kMapPanel{"MineInfo", placement::kBetweenBars};
constexpr Module<Script> kDialog{"Remove", placement::kTopDialog};
constexpr Module<Script> kPopup{"Activity_Menu", placement::kDimmed};
constexpr Module<Script> kScreenDialog{"AlertPanel", placement::kDialog};

// Gives all the modules the same control and layout file, so any difference in behaviour comes
// from the placement.
std::vector<ModuleInfo> probeModules() {
    std::vector<ModuleInfo> rows;
    for (const auto module :
         {kPlain, kOtherPlain, kPanel, kOtherPanel, kMapPanel, kDialog, kPopup, kScreenDialog}) {
        rows.push_back(moduleRow<ProbeControl>(module, "image/Title.csb"));
    }
    return rows;
}

struct CommandTest : testing::Test, test::TestClient, Owner {
    CommandTest() {
        l_framework->addSlot2Signal(this, g_signale_Guide_Trigger, [this](const GuideReport& report) {
            // get_if yields null when the report holds something other than a string, and the name
            // is then left empty. Any condition besides opening and closing is written as "show".
            const auto* name = std::get_if<std::string>(&report.param);
            const char* what = report.condition == GuideCondition::PANEL_OPEN    ? "open"
                               : report.condition == GuideCondition::PANEL_CLOSE ? "close"
                                                                                 : "show";
            reports.push_back(fmt::format("{} {}", what, name ? *name : ""));
        });
    }

    // Opens a module and waits until it has popped in. The module must still be open after that,
    // because the result is dereferenced; the cast holds because all rows build a ProbeControl.
    // Tests that need the moment before the end of the animation call createModule themselves.
    ProbeControl& open(Module<Script> module, Script script = {}) {
        command->createModule(module, std::move(script));
        settle();
        return static_cast<ProbeControl&>(*command->getModuleByName(module));
    }

    // The same manager is reached through l_command, which is how a step without access to the
    // fixture can close screens.
    Published<Command> command{l_command, probeModules()};
    std::vector<std::string> reports;
};

TEST_F(CommandTest, PanelsStackGoBackAndCloseByTaps) {
    open(kPanel);
    open(kOtherPanel);
    EXPECT_FALSE(shown("Shop"));
    open(kDialog);
    EXPECT_TRUE(shown("Favorites")) << "a dialog hides no panel";
    command->destoryModule(kDialog);
    settle();

    // Drops what the opening steps recorded, so the lists below cover just what follows.
    reports.clear();
    audio.effects.clear();
    tap("Favorites/back");
    // Checked before settling: the panel underneath is back at once, while the closed one may
    // still be shrinking.
    EXPECT_TRUE(shown("Shop"));
    settle();
    open(kOtherPanel);
    tap("Favorites/close");
    settle();

    EXPECT_FALSE(shown("Shop") || shown("Favorites"));
    // Returns false because no panel is left to close.
    EXPECT_FALSE(l_framework->closeAllPanel());
    // Closing all reports the lower panel first and the top one last. Going back to Shop earlier
    // brought no report of its opening.
    EXPECT_THAT(reports, ElementsAre("close Favorites", "open Favorites", "show Favorites", "close Shop",
                                     "close Favorites"));
    const test::FakeAudio::Played opens{"image/audio/Door1Opn.mp3"};
    const test::FakeAudio::Played closes{"image/audio/Door1Cls.mp3"};
    EXPECT_THAT(audio.effects, ElementsAre(closes, opens, closes, closes));
}

TEST_F(CommandTest, APanelIsFittedToTheRoomThatTheBarsLeave) {
    const ProbeControl& aboveMenu = open(kPanel);
    // The menu takes the lowest 163 of 960, which leaves 797. The bar keeps its height of 100 and
    // moves to 797 - 100 = 697, and the list shrinks from 860 to the same 697.
    EXPECT_EQ(aboveMenu.node().sceneBounds(), (Rect{0, 163, 640, 797}));
    EXPECT_EQ(aboveMenu.list->size().height, 697);
    EXPECT_EQ(aboveMenu.bar->position().y, 697);

    const ProbeControl& betweenBars = open(kMapPanel);
    // Here the top bar takes its share as well: 163 + 641 = 804, which leaves 156 above the panel.
    EXPECT_EQ(betweenBars.node().sceneBounds(), (Rect{0, 163, 640, 641}));
    EXPECT_EQ(betweenBars.node().parent()->tag(), toInt(LayerTag::bgTag));
    EXPECT_TRUE(betweenBars._sys_bg);
}

TEST_F(CommandTest, APopUpStepsAsideForAPanelOpenedOverItAndIsBackInFrontOnceItCloses) {
    const ProbeControl& popup = open(kPopup);
    const ProbeControl& dialog = open(kScreenDialog);
    open(kPlain);
    EXPECT_TRUE(shown("Activity_Menu") && shown("AlertPanel")) << "what is no panel leaves them in sight";

    // A panel would leave the pop-ups' edges and dimming in sight around it, over the bars.
    open(kPanel);
    EXPECT_FALSE(shown("Activity_Menu") || shown("AlertPanel"));
    // The dimming behind a pop-up has its own node and must be hidden along with the pop-up.
    EXPECT_FALSE(popup._sys_bg->visible() || dialog._sys_bg->visible());
    open(kOtherPanel);
    // Back closes one panel but leaves Shop, so the pop-ups stay hidden until the last panel over
    // them has gone.
    tap("Favorites/back");
    settle();
    EXPECT_TRUE(shown("Shop"));
    EXPECT_FALSE(shown("Activity_Menu")) << "the panel that covered it is still open";

    tap("Shop/back");
    settle();
    EXPECT_TRUE(shown("Activity_Menu") && shown("AlertPanel"));
    EXPECT_TRUE(popup._sys_bg->visible() && dialog._sys_bg->visible());
    const auto siblings = popup.node().parent()->children();
    // Finds a node among its siblings by address. Children are drawn in order, so the earlier
    // position means the pop-up is still behind the dialog.
    const auto at = [&siblings](const Node& node) {
        return std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get);
    };
    EXPECT_LT(at(popup.node()), at(dialog.node())) << "each keeps its place";
}

TEST_F(CommandTest, APanelClosedWhilePoppingInIsNeverFilledOrStacked) {
    // FAIL() returns from the function around it, which therefore has to return void, as this
    // lambda does. It trips if the screen is filled after all.
    command->createModule(kPanel, {.onUpdateView = [](auto&) { FAIL(); }});
    wait(0.1);
    command->destoryModule(kPanel);
    settle();
    // The pop-in was cut short, so no opening is reported, just the closing.
    EXPECT_THAT(reports, ElementsAre("close Shop"));
    EXPECT_EQ(l_framework->panel(), nullptr);
}

TEST_F(CommandTest, BackFromAPanelStillPoppingInLeavesTheOneBelowCurrent) {
    open(kPanel);
    command->createModule(kOtherPanel);
    // Long enough for the back button to be there and too short for the panel to have become the
    // current one.
    wait(0.05);
    tap("Favorites/back");
    settle();
    EXPECT_TRUE(shown("Shop"));
    ASSERT_NE(l_framework->panel(), nullptr);
    // Had the half-open panel already been stacked, going back would have popped the wrong entry.
    EXPECT_EQ(l_framework->panel()->getoduleName(), "Shop");
    EXPECT_TRUE(l_framework->closeAllPanel());
    settle();
    EXPECT_FALSE(shown("Shop"));
}

TEST_F(CommandTest, AnOpenScreenIsRebuiltUnlessTheLastOneBuiltWasClosedByName) {
    std::string calls;
    const Script script{.onUpdateView = [&](auto&) { calls += 'u'; }, .onShow = [&](auto&) { calls += 's'; }};
    open(kPlain, script);
    open(kPlain, script);
    open(kOtherPlain);
    command->destoryModule(kOtherPlain);
    open(kPlain, script);
    // The first opening updates the screen, and so does the second, as it builds the screen anew.
    // Closing HomeMain by name changes the third: the screen that is still open is shown and not
    // rebuilt, hence "uus".
    EXPECT_EQ(calls, "uus");
}

TEST_F(CommandTest, ScreensOfASceneThatEndedCountAsClosed) {
    struct KeepsItsScreens final : BaseScene {
        using BaseScene::BaseScene;
        // Skips the base scene's own clean-up, so the screens are still recorded as open when the
        // scene ends.
        void onExit() override {}
    };
    l_director->replaceScene(std::make_unique<KeepsItsScreens>(kGameLayers));
    frames();
    open(kPanel);
    open(kOtherPanel);
    open(kPlain);
    // Closing the last one built by name matters here: after that, opening a module that is still
    // recorded as open would just show it, and Shop would not appear in the new scene.
    command->destoryModule(kPlain);
    l_director->replaceScene(std::make_unique<BaseScene>(kGameLayers));
    frames();

    // The panels of the ended scene must not remain on the stack, where going back would reach
    // nodes that no longer exist.
    EXPECT_EQ(l_framework->popPanel(), nullptr);
    open(kPanel);
    EXPECT_TRUE(shown("Shop"));
}

TEST_F(CommandTest, SlotsAreOffOutsideTheSceneAndFromTheMomentOfClosing) {
    int pings = 0;
    Node& root = open(kPanel, {.onPing = [&](auto&) { ++pings; }}).node();

    // The returned pointer keeps the node alive outside the scene, so root stays valid until the
    // node is added again.
    auto detached = root.detach();
    l_framework->emit(kPing);
    EXPECT_EQ(pings, 0);
    scene().addChild(std::move(detached));
    l_framework->emit(kPing);
    EXPECT_EQ(pings, 1);

    command->destoryModule(kPanel);
    // The slots go quiet as soon as closing starts, even though the node remains in the scene
    // until its animation is over.
    l_framework->emit(kPing);
    EXPECT_EQ(pings, 1);
    EXPECT_TRUE(root.running()) << "still shrinking away";
}

TEST_F(CommandTest, RedrawsComeOnceAFrameOnlyInTheSceneAndSurviveStoppedActions) {
    int redraws = 0;
    Node& root = open(kPlain, {.onRedraw = [&](auto&) { ++redraws; }}).node();
    for (int change = 0; change < 3; ++change) {
        // Six emits over two signals fall before the next frame and have to end in a single
        // redraw.
        l_framework->emit(kChanged);
        l_framework->emit(kOtherChange, change);
    }
    EXPECT_EQ(redraws, 0) << "not before the frame";
    settle();
    EXPECT_EQ(redraws, 1);

    l_framework->emit(kChanged);
    // Cancels the redraw that is waiting. The count goes from 1 to 2 and not to 3, and the next
    // signal must be able to schedule a new one.
    root.stopAllActions();
    settle();
    l_framework->emit(kChanged);
    settle();
    EXPECT_EQ(redraws, 2) << "a stopped redraw does not block the next";

    auto detached = root.detach();
    // Outside the scene the signal schedules nothing, and adding the node again does not catch up
    // on it.
    l_framework->emit(kChanged);
    settle();
    EXPECT_EQ(redraws, 2);
    scene().addChild(std::move(detached));
    command->destoryModule(kPlain);
    l_framework->emit(kChanged);
    settle();
    EXPECT_EQ(redraws, 2);
}

TEST_F(CommandTest, EachAskHearsTheResultThatNamesItsRequestOnce) {
    std::vector<std::string> heard;
    ProbeControl& probe = open(kPlain);
    auto* logic = static_cast<ProbeLogic*>(&probe.baseLogic());
    const auto hear = [&](const CommonResultMsgMessage& answer) { heard.push_back(answer.result); };
    logic->ask(kProbeRequest, hear);
    logic->ask(kProbeRequest, hear);
    settle();
    // Two equal asks are both sent; they are not merged into one.
    EXPECT_EQ(server.sent(kProbeRequest).size(), 2u);

    // The first result names another request and is passed over. The next two are handed out in
    // the order asked, one for each ask, and the fourth finds no ask waiting.
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id + 1, "other"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "first"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "second"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "third"});
    EXPECT_THAT(heard, ElementsAre("first", "second"));

    logic->ask(kProbeRequest, hear);
    // Closing the screen drops its pending handler, so the late result is heard by nobody.
    command->destoryModule(kPlain);
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "after closing"});
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CommandTest, AnAnswerToAClosedScreenIsNotTakenByTheNextAskerUntilTheLinkIsLost) {
    std::vector<std::string> heard;
    const auto hear = [&](const CommonTipsMsgMessage& answer) { heard.push_back(answer.key); };
    static_cast<ProbeLogic*>(&open(kPlain).baseLogic())->ask(kRepliedRequest, hear);
    // The wait outlives its screen as a place in the queue. A reply of this kind does not say
    // whose ask it answers, so without that place the next asker would take the answer meant for
    // the closed screen.
    command->destoryModule(kPlain);
    auto* reopened = static_cast<ProbeLogic*>(&open(kOtherPlain).baseLogic());
    reopened->ask(kRepliedRequest, hear);
    server.push(kProbeReply, {.key = "for the closed one"});
    server.push(kProbeReply, {.key = "its own"});
    EXPECT_THAT(heard, ElementsAre("its own"));

    // Waits of the closed that were never answered end with the link.
    static_cast<ProbeLogic*>(&open(kPlain).baseLogic())->ask(kRepliedRequest, hear);
    command->destoryModule(kPlain);
    // Answers still owed on the old link will not come. If the abandoned wait stayed in the queue,
    // it would swallow the first reply on the new link.
    l_framework->emit(g_signal_Socket_Closed);
    reopened->ask(kRepliedRequest, hear);
    server.push(kProbeReply, {.key = "on the new link"});
    EXPECT_THAT(heard, ElementsAre("its own", "on the new link"));
}

TEST_F(CommandTest, EachRedrawOfAScreenComesOnceAFrameOnItsOwnSignals) {
    int redraws = 0;
    int countRedraws = 0;
    open(kPlain, {.onRedraw = [&](auto&) { ++redraws; }, .onCountRedraw = [&](auto&) { ++countRedraws; }});
    l_framework->emit(kCountChanged);
    l_framework->emit(kCountChanged);
    settle();
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(countRedraws, 1);
    // This signal belongs to both redraws and kChanged to one. The general redraw therefore hears
    // two signals but runs once, and the count redraw goes from 1 to 2.
    l_framework->emit(kOtherChange, 1);
    l_framework->emit(kChanged);
    settle();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(countRedraws, 2);
}

/// A screen that waits for its answers as a screen that blocks its touches would.
struct Heard {
    std::vector<std::string> done;
    std::vector<std::string> refused;

    // Works for messages of different shapes: the key is recorded if the message has one, and
    // otherwise its result as text, whether that is a number or a string. The handler keeps a
    // pointer to this object, so the object must outlive the asks. Assigning an empty Heard clears
    // the lists but leaves handlers given out earlier valid.
    auto onDone() {
        return [this](const auto& answer) {
            if constexpr (requires { answer.key; }) {
                done.push_back(answer.key);
            } else {
                done.push_back(fmt::format("{}", answer.result));
            }
        };
    }
    // Records the refusing code, or "lost" when the wait ended with the link and there is no code
    // to show.
    auto onRefused() {
        return [this](const Refusal& refusal) {
            refused.push_back(refusal.linkLost() ? "lost" : refusal.result);
        };
    }
};

TEST_F(CommandTest, AskWithARefusalHearsExactlyOneOfDoneRefusedOrLinkLost) {
    Heard heard;
    auto* logic = static_cast<ProbeLogic*>(&open(kPlain).baseLogic());

    logic->ask(kProbeRequest, heard.onDone(), heard.onRefused());
    logic->ask(kProbeRequest, heard.onDone(), heard.onRefused());
    logic->ask(kZeroRequest, {}, heard.onDone(), heard.onRefused());
    // Success depends on the request: "1" is done for the probe and "7" refuses it, while the gift
    // code request is done with "0".
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "7"});
    server.push(GC_COMMON_RESULT_MSG, {kZeroRequest.id, "0"});
    EXPECT_THAT(heard.done, ElementsAre("1", "0"));
    EXPECT_THAT(heard.refused, ElementsAre("7"));

    // A reply of its own, or the generic result that names it, in the order asked.
    heard = {};
    logic->ask(kRepliedRequest, heard.onDone(), heard.onRefused());
    logic->ask(kRepliedRequest, heard.onDone(), heard.onRefused());
    // The generic result uses up the first ask and the reply the second, so both kinds of answer
    // draw on one queue. The third message finds that queue empty.
    server.push(GC_COMMON_RESULT_MSG, {kRepliedRequest.id, "3"});
    server.push(kProbeReply, {.key = "replied"});
    server.push(kProbeReply, {.key = "unasked"});
    EXPECT_THAT(heard.done, ElementsAre("replied"));
    EXPECT_THAT(heard.refused, ElementsAre("3"));

    // A reply of its own that carries a code: done with the declared one, refused with any other, which the
    // refusal names as the generic result's would. Without a refusal handler, every answer is heard.
    heard = {};
    std::vector<int> refusedRequests;
    logic->ask(kCodedRequest, heard.onDone(), heard.onRefused());
    logic->ask(kCodedRequest, heard.onDone(), [&](const Refusal& refusal) {
        refusedRequests.push_back(refusal.msgId);
        // Passes the refusal on, so that the shared list still shows it next to the request id
        // kept here.
        heard.onRefused()(refusal);
    });
    logic->ask(kCodedRequest, heard.onDone());
    // One reply per ask, in order: 1 is done, 12 is refused, and 4 goes to the ask without a
    // refusal handler, which hears it as an ordinary answer.
    server.push(kCodedReply, {.result = 1});
    server.push(kCodedReply, {.result = 12});
    server.push(kCodedReply, {.result = 4});
    EXPECT_THAT(heard.done, ElementsAre("1", "4"));
    EXPECT_THAT(heard.refused, ElementsAre("12"));
    EXPECT_THAT(refusedRequests, ElementsAre(kCodedRequest.id));

    // The link lost: each wait is refused once, later, and nothing else is heard for it.
    heard = {};
    logic->ask(kRepliedRequest, heard.onDone(), heard.onRefused());
    logic->ask(kProbeRequest, heard.onDone(), heard.onRefused());
    logic->ask(kCodedRequest, heard.onDone(), heard.onRefused());
    l_framework->emit(g_signal_Socket_Closed);
    EXPECT_TRUE(heard.refused.empty()) << "never from inside the emit that the asker may be in";
    settle();
    // A second loss and three late answers must add nothing, because the first loss ended all
    // three waits.
    l_framework->emit(g_signal_Socket_Closed);
    server.push(kProbeReply, {.key = "too late"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "1"});
    server.push(kCodedReply, {.result = 1});
    settle();
    EXPECT_TRUE(heard.done.empty());
    EXPECT_THAT(heard.refused, ElementsAre("lost", "lost", "lost"));

    // The asker gone, nothing is called.
    heard = {};
    logic->ask(kProbeRequest, heard.onDone(), heard.onRefused());
    logic->ask(kCodedRequest, heard.onDone(), heard.onRefused());
    logic->ask(kCodedRequest, heard.onDone(), heard.onRefused());
    // With the screen go both kinds of handler. Neither the late replies nor the loss of the link
    // may call into it.
    command->destoryModule(kPlain);
    server.push(kCodedReply, {.result = 1});
    server.push(kCodedReply, {.result = 2});
    l_framework->emit(g_signal_Socket_Closed);
    settle();
    EXPECT_TRUE(heard.done.empty());
    EXPECT_TRUE(heard.refused.empty());
}

TEST_F(CommandTest, OnlyTheLatestOfALookUpIsHeardAndTheOthersStillTakeTheirAnswers) {
    Heard heard;
    auto* logic = static_cast<ProbeLogic*>(&open(kPlain).baseLogic());
    // The second look-up outdates the first, but the server still answers both. The first keeps
    // its place and drops its answer, as otherwise "stale" would be taken for the latest. The
    // plain ask behind them is not affected and gets the third.
    logic->askLatest(kProbeRequest, {}, heard.onDone());
    logic->askLatest(kProbeRequest, {}, heard.onDone());
    logic->ask(kProbeRequest, heard.onDone());
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "stale"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "latest"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "each"});
    EXPECT_THAT(heard.done, ElementsAre("latest", "each"));
}

TEST_F(CommandTest, AReplyAboutAnotherThanWasAskedIsLeftToOthersAndTheWaitGoesOn) {
    auto* logic = static_cast<ProbeLogic*>(&open(kPlain).baseLogic());
    // Asks about one, hears of another first, then of the one asked twice: the second is nobody's.
    const auto check = [&]<class Message, auto... Answers>(Request<Message, Answers...> request,
                                                           Message asked, auto stray, decltype(stray) own) {
        using Answer = decltype(stray);
        const auto about = [](const Answer& reply) { return fmt::format("{}", reply.about()); };
        std::vector<std::string> heard;
        std::vector<std::string> overheard;
        // A second listener that hears each reply of this kind. It shows that a stray reply is
        // delivered to others and not discarded. Declared after the vectors, it is destroyed
        // before them.
        const Owner bystander;
        l_msgSender->hear(&bystander, request,
                          [&](const Answer& reply) { overheard.push_back(about(reply)); });
        logic->ask(request, asked, [&](const Answer& reply) { heard.push_back(about(reply)); });
        for (const Answer& reply : {stray, own, own})
            server.push(request.answer, reply);
        // Of the three replies the asker hears one: the stray leaves its wait open, the first
        // match ends it, and the repeat comes too late. The bystander hears all three.
        EXPECT_THAT(heard, ElementsAre(about(own))) << request.id;
        EXPECT_THAT(overheard, ElementsAre(about(stray), about(own), about(own))) << request.id;
    };
    // Each row pairs a request with its reply and differs in the field that names the subject. For
    // role 7 the reply about role 8 is the stray one.
    check(CG_GET_ONE_ROLEINFO, {.roleId = 7}, GetOneRoleInfoBackMessage{.roleId = 8, .roleName = "Nobody"},
          {.roleId = 7, .roleName = "Corvin Hale"});
    check(CG_GETSTARINFO, {.starId = 3}, GetStarInfoBackMessage{.starId = 4}, {.starId = 3});
    check(CG_GETMONSTERSTARINFO, {.starId = 3}, GetMonsterStarInfoBackMessage{.starId = 4}, {.starId = 3});
    check(CG_GET_ONE_MARKSTAR, {.starId = 3}, GetOneMarkStarBackMessage{.starId = 4}, {.starId = 3});
    check(CG_GETALLHEROSKILLS, {.heroId = 5}, GetAllHeroSkillsBackMessage{.heroId = 6}, {.heroId = 5});
    check(CG_GET_RANK_LIST, {.rankType = 1}, GetRankListBackMessage{.rankType = 2}, {.rankType = 1});
    check(CG_GETCHATLIST, {.chatType = 1}, GetChatListBackMessage{.chatType = 2}, {.chatType = 1});
    check(CG_GET_MISSION_LIST, {.misType = 1}, GetMissionListBackMessage{.misType = 2}, {.misType = 1});
    check(CG_GETFRIENDLIST, {.friType = 1}, GetFriendListBackMessage{.friType = 2}, {.friType = 1});
    check(CG_USE_ITEM, {.itemId = 3}, UseItemBackMessage{.itemId = 4, .result = 1},
          {.itemId = 3, .result = 1});
}

TEST_F(CommandTest, AScreenHearsTheAnswersToARequestWhoeverSentIt) {
    Heard heard;
    auto* logic = static_cast<ProbeLogic*>(&open(kPlain).baseLogic());
    // Nothing is asked here: hear subscribes to the answers alone and, unlike ask, does not end
    // after the first. Results "1" and "2" for the same request are therefore both heard, one as
    // done and one as refused.
    logic->hear(kProbeRequest, heard.onDone(), heard.onRefused());
    logic->hear(kRepliedRequest, heard.onDone(), heard.onRefused());
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "2"});
    // Names a request that nobody here listens for, so it has to be left out of both lists.
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id + 100, "1"});
    server.push(kProbeReply, {.key = "replied"});
    server.push(GC_COMMON_RESULT_MSG, {kRepliedRequest.id, "4"});
    EXPECT_THAT(heard.done, ElementsAre("1", "replied"));
    EXPECT_THAT(heard.refused, ElementsAre("2", "4"));

    heard = {};
    logic->hear(kCodedRequest, heard.onDone(), heard.onRefused());
    server.push(kCodedReply, {.result = 1});
    server.push(kCodedReply, {.result = 6});
    EXPECT_THAT(heard.done, ElementsAre("1"));
    EXPECT_THAT(heard.refused, ElementsAre("6"));
}

TEST_F(CommandTest, EveryGenericResultButItsRequestsSuccessIsReportedAsARefusal) {
    std::vector<std::string> refused;
    l_framework->addSlot2Signal(this, g_signal_Request_Refused,
                                [&](const Refusal& refusal) { refused.push_back(refusal.result); });
    // The same code means different things by request: "0" refuses the probe but is the success of
    // the gift code request, and "1" is the reverse. A request with a reply of its own is refused
    // by the generic result, here with "5".
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {kProbeRequest.id, "0"});
    server.push(GC_COMMON_RESULT_MSG, {kZeroRequest.id, "0"});
    server.push(GC_COMMON_RESULT_MSG, {kZeroRequest.id, "1"});
    server.push(GC_COMMON_RESULT_MSG, {kRepliedRequest.id, "5"});
    server.push(kCodedReply, {.result = 6});
    EXPECT_THAT(refused, ElementsAre("0", "1", "5")) << "only the generic result is heard here";
}

TEST_F(CommandTest, AChildScreenClosesWithItsParentUnlessAnotherOpenedItSince) {
    auto* logic = static_cast<ProbeLogic*>(&open(kPanel).baseLogic());
    logic->openChild(kDialog);
    settle();
    ASSERT_TRUE(command->getModuleByName(kDialog));
    command->destoryModule(kPanel);
    settle();
    EXPECT_FALSE(command->getModuleByName(kDialog));

    // The earlier logic went with its closed screen, so it has to be fetched again from the new
    // one.
    logic = static_cast<ProbeLogic*>(&open(kPanel).baseLogic());
    logic->openChild(kDialog);
    // The dialog is closed and then opened by the test itself. The panel's claim covers the dialog
    // it opened and not the name, so closing the panel must leave this one alone.
    command->destoryModule(kDialog);
    command->createModule(kDialog);
    command->destoryModule(kPanel);
    settle();
    EXPECT_TRUE(command->getModuleByName(kDialog)) << "opened by someone else since";
}

TEST_F(CommandTest, WhatARowOpensClosesWithTheScreenThatHoldsIt) {
    ProbeControl& screen = open(kPanel);
    auto& row = screen.list->add();
    // The row has a control and a logic of its own inside the panel's list. What it opens has to
    // follow the row, which goes when the panel is closed.
    auto& rowControl = BaseControl::attach<ProbeControl>(row, "Row", Script{});
    static_cast<ProbeLogic&>(rowControl.baseLogic()).openChild(kDialog);
    settle();
    ASSERT_TRUE(command->getModuleByName(kDialog));
    command->destoryModule(kPanel);
    settle();
    EXPECT_FALSE(command->getModuleByName(kDialog));
}

TEST_F(CommandTest, ReopeningBuildsTheScreenAnewWithItsNewArgument) {
    int built = 0;
    open(kPlain, {.onUpdateView = [&](auto&) { ++built; }});
    command->reopenModule(kPlain, {.onUpdateView = [&](auto&) { built += 10; }});
    settle();
    // The first script adds 1 and the second adds 10, so 11 means that each ran exactly once.
    EXPECT_EQ(built, 11);
}

TEST_F(CommandTest, AScreenOpenedWithAnArgumentOfAnotherTypeIsNotBuilt) {
    // The module expects a Script, and an int cannot be turned into one. DefaultArgument is
    // accepted for a module whatever type it declares.
    command->openModule(kPlain.name, std::any{42});
    settle();
    EXPECT_FALSE(command->getModuleByName(kPlain));
    command->openModule(kPlain.name, std::any{DefaultArgument{}});
    settle();
    EXPECT_TRUE(command->getModuleByName(kPlain)) << "a tool's default argument still opens it";
}

TEST_F(CommandTest, AScreenMayCloseItselfAnywhereAndGoOn) {
    int survived = 0;
    // Closes the screen from inside its own code and goes on using it: the logic and its view must
    // stay valid until the call returns. The slot added after closing must not fire, or FAIL() is
    // reached.
    const Script::Step closeAndGoOn = [&](ProbeLogic& logic) {
        logic.close();
        logic.view->bar->setVisible(false);
        l_framework->addOneTimeSlot(&logic, kPing, [] { FAIL(); });
        ++survived;
    };
    open(kPlain, {.onPing = closeAndGoOn});
    l_framework->emit(kPing);

    // The delayed step runs after updateView has returned. It captures logic by reference, so the
    // logic has to be alive when the 0.1 s are over.
    command->createModule(
        kPlain, {.onUpdateView = [&](ProbeLogic& logic) { logic.after(0.1, [&] { closeAndGoOn(logic); }); }});
    settle();
    open(kPlain);
    // The button closes the screen from its own tap, and the next screen of that name is created
    // while the old one may still be on its way out.
    tap("Plain/back");
    command->createModule(kPlain, {.onUpdateView = closeAndGoOn});
    l_framework->emit(kPing);
    settle();

    // One for the ping, one for the delayed step and one for the first update. Closing with the
    // back button runs no step and is not counted.
    EXPECT_EQ(survived, 3);
    EXPECT_FALSE(shown("Plain"));
    EXPECT_EQ(command->getModuleByName(kPlain), nullptr);
}

TEST_F(CommandTest, AScreenSurvivesClosingEverythingInItsFirstUpdate) {
    open(kOtherPlain);
    // The call comes while Plain is still being built. It closes the screens opened before it and
    // must spare the one whose update is running.
    open(kPlain, {.onUpdateView = [](auto&) { l_command->destoryModuleAll(); }});
    EXPECT_TRUE(shown("Plain"));
    EXPECT_FALSE(shown("HomeMain"));
}

TEST_F(CommandTest, ALongDragIsNoTap) {
    const auto dragOnBack = [this](int moves) {
        const Vec2 point = shown("back")->sceneBounds().center();
        l_director->input().touch(0, TouchPhase::Began, point);
        // The finger stays on the same point, so what counts is the number of move events and not
        // the distance: five still make a tap and six do not.
        for (int i = 0; i < moves; ++i) {
            l_director->input().touch(0, TouchPhase::Moved, point);
        }
        l_director->input().touch(0, TouchPhase::Ended, point);
    };
    open(kPlain);
    dragOnBack(6);
    EXPECT_TRUE(shown("Plain"));
    dragOnBack(5);
    EXPECT_FALSE(shown("Plain"));
}

TEST_F(CommandTest, WithoutAScreenManagerNothingIsClosedAndTheStackStays) {
    ProbeControl& panel = open(kPanel);
    open(kOtherPanel);
    // Kept so that it can be put back: the framework needs it again for the second half of the
    // test.
    Screens* const screens = l_framework->screens();
    l_framework->setScreens(nullptr);
    EXPECT_FALSE(l_framework->closeAllPanel());
    // Without a manager this request to close is dropped. Had the panel left the stack anyway, the
    // back button below would have nothing to return to.
    panel.baseLogic().close();
    l_framework->setScreens(screens);
    settle();

    EXPECT_TRUE(shown("Favorites"));
    tap("Favorites/back");
    settle();
    EXPECT_TRUE(shown("Shop")) << "the stack still holds the first panel";
}

TEST_F(CommandTest, WhatIsMissingIsOnlyLogged) {
    const log::Capture log;
    // No row was registered for this name, so the call leaves a line in the log and builds
    // nothing.
    command->createModule(Module<>{"NotBuiltYet"});
    {
        const Published<MissingContent> expected{l_missing};
        ProbeControl& control = open(kPlain);
        // The widget does not exist, yet bind returns something that takes the text, so a layout
        // lacking a widget does not bring the screen down.
        control.bind<Text>(control.node(), "gone")->setText("goes nowhere");
    }
    // A plain scene has none of the game's layers, so the dialog finds no place to be added to,
    // and the log names the layer and the module.
    l_director->replaceScene(std::make_unique<Scene>());
    frames();
    command->createModule(kDialog);

    EXPECT_THAT(log.text(),
                testing::AllOf(testing::HasSubstr("moduleInfo NotBuiltYet"),
                               testing::HasSubstr("missing widget Plain/gone"),
                               testing::HasSubstr("addView(), layerTag= 210, moduleName= Remove")));
}

}  // namespace
}  // namespace qf
