#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/Framework.h"
#include "script/quillfen/battle/logic/BattleEngine.h"
#include "script/quillfen/battle/logic/BattleScene.h"
#include "script/quillfen/battle/logic/Bullets.h"
#include "script/quillfen/battle/logic/Units.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/battle/model/ReportAddress.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/signal/Signal_Main.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr std::string_view kArmies =
    R"(1,1000#[{"name":"A","templateId":40101,"num":10,"hp":100}])"
    R"(@,Ann,1,2,3;9011,800#[{"name":"C","templateId":20101,"num":8,"hp":80}]@,Boss,4,5,6)";
/// Three rounds without a missile in the first.
constexpr std::string_view kThreeRounds =
    "8=[40101:20101]60;;;8=[20101:40101]30;;|6=[40101:9011]90;;;;C=2;|"
    "4=[1:20101]50;;;;;";
constexpr std::string_view kBase = "http://reports.test/report/";
/// A stage that has no conversation.
constexpr int kQuietStage = 102;

std::string report(std::string_view rounds = kThreeRounds) {
    return std::string{kArmies} + "|1,403011,10|" + std::string{rounds};
}

AttackPointBackMessage result(std::string key = "b1.txt", int status = 1) {
    return {.generateReport = std::move(key), .pointId = kQuietStage, .battulStatus = status};
}

std::string_view running() {
    return l_director->runningScene()->name();
}

BattleScene* battle() {
    return dynamic_cast<BattleScene*>(l_director->runningScene());
}

std::size_t shotsOf(const BattleScene& scene) {
    const BattleContext& context = scene.context();
    return context.PLAYER_BULLETS.size() + context.ENEMY_BULLETS.size();
}

class Replay : public ::testing::Test {
protected:
    Replay() { l_global->server.report = kBase; }

    /// Fetches and starts the battle; the scene is on screen when it returns.
    void enter(const std::string& text, AttackPointBackMessage attack = result()) {
        game.http.answer(attack.generateReport, text);
        l_battle->enterBattle(attack);
        game.frames(2);
        game.wait(0.2);
    }

    test::TestClient game{Platform::Ios, Channel::kAppStore};
};

TEST_F(Replay, PlaysRoundsOnTheirTimesAndHandsOver) {
    enter(report());
    ASSERT_EQ(running(), "BattleScene");
    BattleScene& scene = *battle();
    EXPECT_EQ(scene.context().PLAYERS.size(), 2U);
    EXPECT_EQ(scene.context().ENEMIES.size(), 2U);

    // Round 1 at 3.5 s, round 2 at 5.6 s, round 3 at 7.7 s.
    game.wait(3.4);
    EXPECT_EQ(shotsOf(scene), 0U);
    EXPECT_EQ(scene.engine().index, 1);
    game.wait(0.2);
    EXPECT_GT(shotsOf(scene), 0U);
    game.wait(2);
    EXPECT_EQ(scene.engine().index, 2);
    game.wait(2.1);
    EXPECT_EQ(scene.engine().index, 3);
    // The end is found at 9.8 s and the scene goes 3 s later.
    game.wait(5.05);
    EXPECT_EQ(running(), "BattleScene");
    game.wait(0.1);
    EXPECT_NE(running(), "BattleScene");
}

TEST_F(Replay, AMissileInTheFirstRoundStartsItAtTwoSeconds) {
    enter(report(";;;1=[20101:40101]30;;"));
    BattleScene& scene = *battle();
    game.wait(1.9);
    EXPECT_EQ(shotsOf(scene), 0U);
    game.wait(0.2);
    EXPECT_GT(shotsOf(scene), 0U);
}

TEST_F(Replay, ShotsArePooledOnceEachKindHasFlown) {
    const std::string round =
        "1=[40101#1:20101]60,8=[40101:20101]60,6=[1:9011]50,3=[1#40101:]0,4=[1:20101]50;;;"
        "1=[20101#9011:40101]30,8=[9011:1]30,6=[20101:1]20,3=[9011:]0,4=[9011:40101]40;;";
    std::string rounds;
    for (int index = 0; index < 14; ++index)
        rounds += "|" + round;
    enter(report(rounds.substr(1)));
    BattleScene& scene = *battle();
    game.wait(3.6 + 2.1 * 7);
    const std::size_t flown = shotsOf(scene);
    game.wait(2.1 * 5);
    EXPECT_EQ(shotsOf(scene), flown);
}

TEST_F(Replay, AnAttackOnTenThousandTargetsFliesFewShotsAndStillTakesItsLosses) {
    // The first sixteen aim at the flagship; the stack C is first aimed at past them, and loses all eight.
    std::string targets;
    for (int at = 0; at < 10'000; ++at)
        targets += (at == 0 ? "" : "#") + std::string{at < 16 ? "9011" : "20101"};
    enter(report("1=[40101:" + targets + "]60;;;;C=8;"));
    BattleScene& scene = *battle();
    Unit& stack = *scene.context().ENEMIES[1];
    ASSERT_EQ(stack.templateId, 20101);
    std::size_t most = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        game.frames(1);
        most = std::max(most, shotsOf(scene));
    }
    // A stack of ten fires about a dozen missiles an attack: sixteen attacks at the most, not ten thousand.
    EXPECT_GT(most, 0U);
    EXPECT_LE(most, kMostShotsOfAttack * 20);
    EXPECT_FALSE(stack.active);
}

TEST_F(Replay, AFetchThatFailsOpensNoReplay) {
    enter(report());
    game.wait(20);
    ASSERT_NE(running(), "BattleScene");
    ASSERT_TRUE(l_battle->keptText());

    // An error status, no answer at all, a key that leaves the report server, a text that does not read,
    // and a hostile server's 20 MB of round separators after a real report.
    game.http.answer("missing.txt", "gone", 404);
    game.http.fail("cut.txt");
    game.http.answer("broken.txt", "no report here");
    game.http.answer("huge.txt", report() + std::string(std::size_t{20} << 20, '|'));
    for (const std::string key : {"missing.txt", "cut.txt", "../x.txt", "broken.txt", "huge.txt"}) {
        l_battle->enterBattle(result(key));
        game.wait(0.5);
        EXPECT_NE(running(), "BattleScene") << key;
        EXPECT_EQ(l_battle->keptResult()->generateReport, key);
        if (key != "broken.txt") {
            EXPECT_FALSE(l_battle->keptText()) << key;
        }
        // Replaying then plays nothing of the battle before.
        l_battle->replayBattle();
        game.frames(2);
        EXPECT_NE(running(), "BattleScene") << key;
    }
}

TEST_F(Replay, ABaseNotYetChosenIsAFailedDownload) {
    l_global->server.report.clear();
    game.http.answer("b1.txt", report());
    l_battle->enterBattle(result());
    game.wait(0.5);
    EXPECT_NE(running(), "BattleScene");
    EXPECT_TRUE(game.http.requested.empty());
}

TEST_F(Replay, ReplaysTheKeptBattleAtOnce) {
    enter(report());
    game.wait(20);
    l_battle->replayBattle();
    game.frames(2);
    EXPECT_EQ(running(), "BattleScene");
}

TEST_F(Replay, ABattleThatEndsLeavesTheFilesOfOneStillShowing) {
    enter(report());
    BattleScene& first = *battle();
    game.wait(3.6);
    l_battle->replayBattle();
    game.frames(2);
    ASSERT_NE(battle(), &first);
    game.wait(1);
    l_director->popScene();
    game.frames(2);
    ASSERT_EQ(battle(), &first);
    game.wait(2);
    (void)game.engine.render();
    EXPECT_GT(shotsOf(first), 0U);
}

TEST_F(Replay, ALogoutInTheMiddleLeavesNothingRunning) {
    enter(report());
    game.wait(4.2);
    l_director->replaceAllScenes(std::make_unique<BaseScene>(kGameLayers));
    game.wait(20);
    EXPECT_EQ(running(), "BaseScene");
}

TEST_F(Replay, AStackWipedOutVanishesAndAFlagshipAtZeroFightsOn) {
    enter(report("8=[40101:20101]60;;;;C=8;|6=[40101:9011]900;;;6=[9011:40101]10;;"));
    BattleScene& scene = *battle();
    game.wait(3.5 + 2.1 + 2.1);
    Unit& stack = *scene.context().ENEMIES[1];
    Unit& flagship = *scene.context().ENEMIES[0];
    EXPECT_FALSE(stack.active);
    EXPECT_FALSE(stack.visible());
    EXPECT_EQ(dynamic_cast<Hero&>(flagship).surHp, 0);
    EXPECT_TRUE(flagship.active);
}

TEST_F(Replay, AFlagshipsFigureStartsFromTheCornerOfItsPicture) {
    enter(report());
    auto& flagship = dynamic_cast<Hero&>(*battle()->context().ENEMIES[0]);
    flagship.showLossHp(BattleType::Kinetic, 250);
    const Node& figure = *flagship.children().back();
    EXPECT_EQ(figure.position().x, 60);
    EXPECT_EQ(figure.position().y, 0);
}

TEST_F(Replay, AFlagshipsLaserSharesItsDamageAmongThreeBeams) {
    enter(report("6=[1:20101]100;;;;;"));
    BattleScene& scene = *battle();
    // The charge takes its time before the beams go.
    game.wait(3.5 + 1);
    std::vector<double> carried;
    for (const Bullet* shot : scene.context().PLAYER_BULLETS) {
        if (shot->weaponType == BattleType::Laser) carried.push_back(shot->damage);
    }
    std::ranges::sort(carried);
    EXPECT_EQ(carried, (std::vector<double>{0, 0, 34}));
}

TEST_F(Replay, PlacesFiveStacksASideAndSkipsEmptyRoundsAtOnce) {
    std::string stacks;
    // As many as the longest report that is read leaves room for beside the empty rounds.
    for (int stack = 1; stack <= 5000; ++stack) {
        stacks +=
            fmt::format(R"({}{{"name":"S{}","templateId":{},"num":3}})", stack == 1 ? "" : ",", stack, stack);
    }
    // A hundred thousand rounds in which nobody fires, after one in which a unit that no side has does.
    const std::string text = "1,10#[" + stacks + "]@,a;0,0#[]@,b||1=[777:6]5;;;;;" + std::string(100000, '|');
    ASSERT_LE(text.size(), kMostReportBytes);
    enter(text);
    ASSERT_EQ(running(), "BattleScene");
    EXPECT_EQ(battle()->context().PLAYERS.size(), 6U);
    // The defender has no flagship: its unit is there, hidden and out of the fight.
    ASSERT_EQ(battle()->context().ENEMIES.size(), 1U);
    EXPECT_FALSE(battle()->context().ENEMIES[0]->active);
    game.wait(3.5 + 0.1 + 3.05);
    EXPECT_NE(running(), "BattleScene");
}

class Intro : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Intro, GoesOnToTheGameScene) {
    test::TestClient game{Platform::Ios, Channel::kAppStore};
    if (!GetParam().empty()) game.addFile("image/intro.txt", GetParam());
    l_loginModel->IS_SHOW_INTRO = true;
    l_loginModel->playIntroBattle("intro.txt");
    game.wait(0.3);
    // A report without rounds ends 3 s after it begins.
    if (running() == "BattleScene") game.wait(3.2);
    EXPECT_EQ(running(), "GameScene");
}

TEST(IntroBattle, RefreshesTheRolesFiguresFiveSecondsAfterTheGameSceneOpens) {
    test::TestClient game{Platform::Ios, Channel::kAppStore};
    struct Listener : Owner {
        int heard = 0;
    } listener;
    l_framework->addSlot2Signal(&listener, g_signal_Update_Role_Data, [&listener] { ++listener.heard; });
    game.addFile("image/intro.txt", report(""));
    l_loginModel->playIntroBattle("intro.txt");
    game.wait(0.2 + 3 + 0.1 + 0.05);
    ASSERT_EQ(running(), "GameScene");
    game.wait(4.9);
    EXPECT_EQ(listener.heard, 0);
    game.wait(0.2);
    EXPECT_EQ(listener.heard, 1);
}

INSTANTIATE_TEST_SUITE_P(Battle, Intro,
                         ::testing::Values("", "not a report", std::string_view{"1,5#[]@,a;9011,5#[]@,b|"}));

TEST(Dialog, ALineThatTheSheetLacksEndsTheConversation) {
    test::TestClient game{Platform::Ios, Channel::kAppStore};
    // The intro's stage begins at line 901, which here leads to a line that does not exist.
    game.addFile("config/Dialog_dialog.txt",
                 "id@level_dialog@role_name@role_position@role_speak#901@950@Wren@1@Hello");
    game.addFile("image/intro.txt", report("1=[40101:20101]60;;;;;"));
    l_loginModel->playIntroBattle("intro.txt");
    game.wait(0.3 + 2.1);
    ASSERT_TRUE(game.shown("Pve_Dialog/Button_17"));
    EXPECT_EQ(game.textOf("Pve_Dialog/Text_2"), "Hello");
    BattleScene& scene = *battle();
    const std::size_t before = shotsOf(scene);
    game.tap("Pve_Dialog/Button_17");
    game.frames(2);
    EXPECT_FALSE(game.shown("Pve_Dialog"));
    EXPECT_GT(shotsOf(scene), before);
}

TEST(Dialog, EachSpeakerShowsHerOwnPortraitFromTheFirstLine) {
    test::TestClient game{Platform::Ios, Channel::kAppStore};
    game.addFile("config/Dialog_dialog.txt",
                 "id@level_dialog@role_name@role_position@role_speak@role_img"
                 "#901@902@Wren@1@Contacts.@wren#902@903@Sable@2@Pay up.@sable#903@-1@Ember@2@Burn.@ember");
    game.addFile("image/intro.txt", report("1=[40101:20101]60;;;;;"));
    l_loginModel->playIntroBattle("intro.txt");
    game.wait(0.3 + 2.1);
    ASSERT_TRUE(game.shown("Pve_Dialog/Button_17"));
    const auto portrait = [&game](std::string_view side) {
        return static_cast<const Image*>(game.shown(side))->image();
    };
    // The one who listens is in sight before she speaks, and each takes her side's place when she does.
    EXPECT_EQ(portrait("Pve_Dialog/Image_left"), "image/battle/dialog_wren.png");
    EXPECT_EQ(portrait("Pve_Dialog/Image_right"), "image/battle/dialog_sable.png");
    game.tap("Pve_Dialog/Button_17");
    game.tap("Pve_Dialog/Button_17");
    EXPECT_EQ(game.textOf("Pve_Dialog/Text_1"), "Ember");
    EXPECT_EQ(portrait("Pve_Dialog/Image_right"), "image/battle/dialog_ember.png");
    EXPECT_EQ(portrait("Pve_Dialog/Image_left"), "image/battle/dialog_wren.png");
}

}  // namespace
}  // namespace qf
