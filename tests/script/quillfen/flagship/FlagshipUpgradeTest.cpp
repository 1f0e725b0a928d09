/*
 * Covers feeding flagships, raising their stars, and upgrading or merging equipment materials. The
 * first fixture checks plain calculations against the sample sheets. The second fills the stores
 * with pushed messages, opens a module, calls its button handlers and then plays the server's
 * part. A request locks its panel or pop until a result arrives or the socket closes, and a
 * success starts an animation or closes the module. Hence the order matters: push, settle() or
 * wait(), and only then check.
 */
#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/widget/Button.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/Panel.h"
#include "platform/widget/Text.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Hero.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/flagship/logic/EquipUpPanelLogic.h"
#include "script/quillfen/flagship/logic/EquipUpPanel_PopLogic.h"
#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"
#include "script/quillfen/flagship/logic/Flagship_UpMaterialLogic.h"
#include "script/quillfen/flagship/model/EquipSteps.h"
#include "script/quillfen/flagship/model/FeedPreview.h"
#include "script/rules/flagship/UpgradeResults.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/signal/Signal_Login.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;

constexpr int kIronwood = 1021;  // One star, capped at level 10.
constexpr int kDrone = 5011;
constexpr int kFree = 1;

// Makes a loose record that the store never sees. The template and the other fields keep their
// defaults, as the feeding sum is checked on star and canAddExp alone.
Shared<HeroRecord> record(int star, double canAddExp) {
    auto hero = std::make_shared<HeroRecord>();
    hero->star = star;
    hero->canAddExp = canAddExp;
    return hero;
}

/// The sheets of the sample content.
struct FlagshipFeeding : testing::Test, test::TestClient {};

TEST_F(FlagshipFeeding, MaterialsWithFewerStarsGiveLessAndTheBarEndsWithinReach) {
    const auto target = record(3, 0);
    // Equal or more stars count in full, and each star fewer takes off 15 percent: 100 + 200 + 300
    // * 0.7 = 510, and below 333 * 0.85 = 283.05.
    EXPECT_EQ(feedExperience(*target, {record(3, 100), record(5, 200), record(1, 300)}), 510);
    EXPECT_NEAR(feedExperience(*target, {record(2, 333)}), 283.05, 1e-9);
    EXPECT_EQ(feedExperience(*target, {}), 0);
    // 5,000 takes level 8 past 2,300 and 2,700 to the cap; at the cap, or from a level without a row, no
    // further.
    EXPECT_EQ(reachedLevel(8, 0, 10, 5100).level, 10);
    EXPECT_EQ(reachedLevel(8, 0, 10, 5100).leftover, 100);
    // At the cap nothing is spent, so the 50 already there and the 9,999 added stay whole as
    // 10,049.
    EXPECT_EQ(reachedLevel(10, 50, 10, 9999).leftover, 10049);
    EXPECT_EQ(reachedLevel(std::numeric_limits<int>::min(), 0, 10, 1).level, std::numeric_limits<int>::min());
    // A level without a row ends the bar empty; experience beyond the level's need ends it at 98.
    EXPECT_EQ(levelUpEndPercent(5, 999), 0);
    // Experience is the first argument and the level the second, so 999 above is the level without
    // a row. Twice the need would be 200 percent and is held at 98; a quarter of it gives 25.
    EXPECT_EQ(levelUpEndPercent(experienceOfLevel(8) * 2, 8), 98);
    EXPECT_EQ(levelUpEndPercent(experienceOfLevel(8) / 4, 8), 25);
}

TEST_F(FlagshipFeeding, UnknownItemsAndPiecesHaveNoPictureToMiss) {
    // An unknown id yields an empty name rather than a path to a picture that does not exist. The
    // two known ids are the material and the piece that the upgrade tests below use.
    EXPECT_EQ(knownIcon(599'999), "");
    EXPECT_EQ(knownIcon(409'999), "");
    EXPECT_NE(knownIcon(401'201), "");
    EXPECT_NE(knownIcon(500'011), "");
}

TEST_F(FlagshipFeeding, AQuickLevelUpReachesWhatTheRisingCostsAllow) {
    struct Case {
        int level;
        std::vector<HeldMaterial> held;
        int target;
    };
    // Each pair reads as what the next step takes and what is held. Holding 4 against 5 allows no
    // step, and 5 against 5 allows the one from 9 to 10. The scarcest material decides: 40 of the
    // first alone lead from 3 to 5, but a second with 1 against 1 stops at 4. An empty list limits
    // nothing, and even a million held ends at 10.
    for (const auto& [level, held, target] : {Case{3, {{5, 40}}, 5},
                                              {9, {{5, 5}}, 10},
                                              {8, {{1, 1'000'000}}, 10},
                                              {3, {{5, 40}, {1, 1}}, 4},
                                              {3, {{5, 4}}, 3},
                                              {6, {}, 10}}) {
        EXPECT_EQ(quickLevelTarget(level, held), target) << level << " " << held.size();
    }
}

struct FlagshipUpgrade : testing::Test, test::TestClient {
    // Builds a one-star hero that is free unless a flag is given. The fields left out, hp among
    // them, keep their defaults.
    static WireHero hero(Long id, int templateId, int level, int flag = kFree) {
        return {.id = id, .heroTemplateId = templateId, .star = 1, .level = level, .flag = flag};
    }

    void own(std::vector<WireHero> heroes) { server.push(GC_RE_HERO_LIST, {std::move(heroes)}); }

    // Settles before fetching the logic, which is dereferenced unchecked. The hero must already be
    // in the store, so own() comes first.
    FlagshipUpPanelLogic& openPanel(Long heroId, FlagshipUpArgs::Page page = FlagshipUpArgs::Page::LevelUp) {
        l_command->createModule(modules::FlagshipUpPanel, {.heroId = heroId, .type = page});
        settle();
        return *l_command->getLogic<FlagshipUpPanelLogic>(modules::FlagshipUpPanel);
    }
};

TEST_F(FlagshipUpgrade, ThePreviewCountsFromTheLevelThatTheStoreHoldsWhenThePageIsDrawn) {
    own({hero(1, kIronwood, 8), hero(2, kDrone, 1), hero(3, kDrone, 1)});
    FlagshipUpPanelLogic& panel = openPanel(1);
    // This button picks the materials for the player, which spares the test from opening the
    // picker.
    panel.onButton_11Click();
    EXPECT_EQ(panel.view->Text_37->text(), "Lv.8");
    // Items raise the target meanwhile: its update draws the page anew, from the new level.
    server.push(GC_HERO_UPDATE, {hero(1, kIronwood, 9)});
    settle();
    // Picked again after the redraw, so that the figures below belong to the new page.
    panel.onButton_11Click();
    EXPECT_EQ(panel.view->ex_number->text(), "+2000");
    EXPECT_EQ(panel.view->Text_37->text(), "Lv.9");
    // The bar is measured against the need of level 9: 2000 of 2,700 is about 74 percent. Counting
    // on from level 8 with its 2,300 would show about 87.
    EXPECT_NEAR(panel.view->LoadingBar_2->percent(), 2000 / experienceOfLevel(9) * 100, 1e-9);
}

TEST_F(FlagshipUpgrade, OneFeedAtATimeUntilItsOwnResultOrTheLinkDrops) {
    own({hero(1, kIronwood, 3), hero(2, kDrone, 1), hero(3, kDrone, 2)});
    FlagshipUpPanelLogic& panel = openPanel(1);
    panel.onButton_11Click();
    EXPECT_THAT(panel.selection(), ElementsAre(2, 3));
    // The second click falls while the first request is unanswered and must not send another.
    panel.onButton_UpClick();
    panel.onButton_UpClick();
    settle();
    const auto sent = server.sent(CG_HERO_UPGRADE);
    ASSERT_EQ(sent.size(), 1);
    // The selection fills the fields in order, and a place without a material goes out as 0.
    EXPECT_EQ(std::tuple(sent[0].heroId, sent[0].useHeroId1, sent[0].useHeroId2, sent[0].useHeroId3),
              std::tuple(1, 2, 3, 0));
    EXPECT_TRUE(panel.blocked());
    // No result will come over a closed link, so the signal itself has to lift the lock.
    l_framework->emit(g_signal_Socket_Closed);
    settle();
    EXPECT_FALSE(panel.blocked());

    // A refusal keeps target and selection.
    panel.onButton_UpClick();
    EXPECT_TRUE(panel.blocked());
    server.push(GC_COMMON_RESULT_MSG, {CG_HERO_UPGRADE.id, "3"});
    settle();
    EXPECT_FALSE(panel.blocked());
    EXPECT_TRUE(sees("Only free flagships can be fed."));
    EXPECT_THAT(panel.selection(), ElementsAre(2, 3));
    EXPECT_EQ(panel.targetId(), 1);
    // The materials leave the store on success only; after a refusal the player still owns them.
    EXPECT_NE(l_profile->flagShip->getHeroDateWithId(2), nullptr);
}

TEST_F(FlagshipUpgrade, TheNextGenericResultOfAnyRequestLetsTouchesThroughAgain) {
    // The server may answer with a result that names another request, or with none of its own at all: the
    // player must not be left facing a panel that takes no touch.
    struct Case {
        FlagshipUpArgs::Page page;
        CommonResultMsgMessage other;
    };
    const std::vector<Case> cases{
        {FlagshipUpArgs::Page::LevelUp, {CG_LEVELUPBUILDING.id, "3"}},
        {FlagshipUpArgs::Page::LevelUp, {CG_LEVELUPBUILDING.id, "1"}},
        {FlagshipUpArgs::Page::StarUp, {CG_GET_HERO_LIST.id, "-1"}},
        {FlagshipUpArgs::Page::StarUp, {0, "1"}},
    };
    for (const Case& each : cases) {
        // One fleet serves both pages. Raising stars needs the target at level 10 and five more of
        // its template, ids 2 to 6; for feeding it starts at level 3 so that there is room to
        // rise.
        own({hero(1, kIronwood, each.page == FlagshipUpArgs::Page::StarUp ? 10 : 3), hero(2, kIronwood, 1),
             hero(3, kIronwood, 1), hero(4, kIronwood, 1), hero(5, kIronwood, 1), hero(6, kIronwood, 1),
             hero(7, kDrone, 1)});
        FlagshipUpPanelLogic& panel = openPanel(1, each.page);
        if (each.page == FlagshipUpArgs::Page::LevelUp) {
            panel.onButton_11Click();
            panel.onButton_UpClick();
        } else {
            // The star-up page chooses its copies when it opens, so no picking comes before the
            // click.
            panel.onButton_upClassClick();
        }
        settle();
        // Without this check a panel that never locked would pass the one after the push.
        ASSERT_TRUE(panel.blocked()) << each.other.msgId;
        server.push(GC_COMMON_RESULT_MSG, each.other);
        settle();
        EXPECT_FALSE(panel.blocked()) << each.other.msgId << " " << each.other.result;
        // Closing the panel lets the next case open one with its own page and no state left from
        // this round.
        tap("FlagshipUpPanel/Button_close");
        settle();
    }
}

TEST_F(FlagshipUpgrade, ASuccessUsesUpTheMaterialsAndAnimatesToTheNewLevelThenUnlocks) {
    own({hero(1, kIronwood, 3), hero(2, kDrone, 1)});
    FlagshipUpPanelLogic& panel = openPanel(1);
    panel.onButton_11Click();
    panel.onButton_UpClick();
    // For feeding, 4 is a success, while the 3 used in an earlier test is a refusal. The new level
    // comes in a separate update, and both are pushed before settle() runs.
    server.push(GC_COMMON_RESULT_MSG, {CG_HERO_UPGRADE.id, "4"});
    server.push(GC_HERO_UPDATE, {hero(1, kIronwood, 5)});
    settle();
    // No message took hero 2 away: the success alone makes the store drop the material that was
    // fed.
    EXPECT_EQ(l_profile->flagShip->getHeroDateWithId(2), nullptr);
    // The panel stays locked beyond the result, until the animation is over; the long wait covers
    // all of it.
    EXPECT_FALSE(panel.view->Button_8->touchable());
    wait(8);
    EXPECT_TRUE(panel.view->Button_8->touchable());
    // Every material's armature has gone, the glow too.
    EXPECT_TRUE(std::ranges::none_of(panel.view->Node_1->children(), [](const auto& child) {
        return dynamic_cast<const Armature*>(child.get()) != nullptr;
    }));
    EXPECT_EQ(panel.view->number->text(), "0/" + numberText(experienceOfLevel(5)));
    EXPECT_TRUE(panel.selection().empty());
}

TEST_F(FlagshipUpgrade, TheStarUpPageAsksNothingForItsPreviewAndCountsFiveCopies) {
    own({hero(1, kIronwood, 10), hero(2, kIronwood, 4, 2), hero(3, kIronwood, 2, 3), hero(4, kIronwood, 1),
         hero(5, kIronwood, 9), hero(6, kIronwood, 3), hero(7, kIronwood, 5)});
    // Lets the requests caused by the list itself go out first, so that `asked` holds them and any
    // increase would come from the panel.
    settle();
    const std::size_t asked = server.sent(CG_GET_HERO_EQUIP_LIST).size();
    FlagshipUpPanelLogic& panel = openPanel(1, FlagshipUpArgs::Page::StarUp);
    EXPECT_EQ(server.sent(CG_GET_HERO_EQUIP_LIST).size(), asked);
    // The lowest five of the six, in a fleet and injured too.
    EXPECT_THAT(panel.selection(), ElementsAre(4, 3, 6, 2, 7));
    panel.onButton_upClassClick();
    settle();
    // The fifth field holds the fifth of the selection, so the order survives into the request.
    EXPECT_THAT(server.sent(CG_HERO_STARUP).at(0).useHeroId5, 7);
}

TEST_F(FlagshipUpgrade, AFlightHasNoMoreHitsOnceItsPanelCloses) {
    // A closing panel frees its slots at once, while its pages shrink away with the flights still on them.
    struct Case {
        std::vector<WireHero> heroes;
        FlagshipUpArgs::Page page;
        // A plain function pointer, so the lambdas capture nothing and receive the fixture and
        // panel as arguments.
        void (*start)(FlagshipUpgrade& test, FlagshipUpPanelLogic& panel);
    };
    const std::vector<Case> cases{
        {{hero(1, kIronwood, 3), hero(2, kDrone, 1), hero(3, kDrone, 1)},
         FlagshipUpArgs::Page::LevelUp,
         [](FlagshipUpgrade& test, FlagshipUpPanelLogic& panel) {
             panel.onButton_11Click();
             panel.onButton_UpClick();
             test.server.push(GC_COMMON_RESULT_MSG, {CG_HERO_UPGRADE.id, "4"});
             test.server.push(GC_HERO_UPDATE, {hero(1, kIronwood, 5)});
         }},
        {{hero(1, kIronwood, 10), hero(2, kIronwood, 1), hero(3, kIronwood, 1), hero(4, kIronwood, 1),
          hero(5, kIronwood, 1), hero(6, kIronwood, 1)},
         FlagshipUpArgs::Page::StarUp,
         [](FlagshipUpgrade& test, FlagshipUpPanelLogic& panel) {
             panel.onButton_upClassClick();
             test.server.push(GC_COMMON_RESULT_MSG, {CG_HERO_STARUP.id, "1"});
         }},
    };
    for (const Case& each : cases) {
        own(each.heroes);
        FlagshipUpPanelLogic& panel = openPanel(1, each.page);
        Node& page = each.page == FlagshipUpArgs::Page::LevelUp ? *panel.view->Node_1 : *panel.view->Node_2;
        // Watches the page without keeping it alive, which tells a page that is still shrinking
        // from one that is gone.
        const Weak<Node> shrinking{&page};
        // Without a movement it counts every armature on the page, otherwise those playing that
        // movement. It reads `page` by reference, so it must not be called once `shrinking` is
        // empty.
        const auto flights = [&page](std::string_view movement = {}) {
            return std::ranges::count_if(page.children(), [movement](const auto& child) {
                const auto* armature = dynamic_cast<const Armature*>(child.get());
                return armature && (movement.empty() || armature->movement() == movement);
            });
        };
        each.start(*this, panel);
        // Steps frame by frame to stop at the first hit, since a longer wait could run past it.
        // The limit of 120 frames ends the loop if no hit comes, and the assertion then reports
        // it.
        for (int frame = 0; frame < 120 && flights("mingzhong") == 0; ++frame) {
            frames();
        }
        ASSERT_EQ(flights("mingzhong"), 1);
        // The first strikes within the close's quarter of a second, and starts nothing.
        wait(0.1);
        const auto flown = flights();
        tap("FlagshipUpPanel/Button_close");
        // Together the waits are chosen to look while the page still exists: 0.2 seconds is short
        // of the quarter second that closing takes. An equal count means that no flight was added
        // or removed meanwhile.
        wait(0.2);
        ASSERT_TRUE(shrinking);
        EXPECT_EQ(flights(), flown);
        settle();
        EXPECT_FALSE(shrinking);
    }
}

TEST_F(FlagshipUpgrade, ThePickerKeepsItsOwnTapsThroughRedrawsAndRefusesOneTooMany) {
    std::vector<WireHero> heroes{hero(1, kIronwood, 3)};
    // Id and level are equal here, so the drones stand in the same order by either.
    for (Long id = 2; id <= 8; ++id) {
        heroes.push_back(hero(id, kDrone, static_cast<int>(id)));
    }
    own(heroes);
    std::vector<Long> confirmed;
    l_command->createModule(
        modules::Flagship_UpMaterial,
        {.max = 2, .ignore = {1}, .clickHandler = {&scene(), [&](const std::vector<Long>& ids) {
                                                       confirmed = ids;
                                                   }}});
    wait(1);
    auto& picker = *l_command->getLogic<Flagship_UpMaterialLogic>(modules::Flagship_UpMaterial);
    // Hero 2 rises from the lowest level to the highest while the picker is open, yet the first
    // item must still stand for it, or the taps below would hit other heroes.
    server.push(GC_HERO_UPDATE, {hero(2, kDrone, 9)});
    settle();
    tap("Flagship_UpMaterial/viewItem5011[1]/image_bg");
    EXPECT_EQ(l_command->getModuleByName(modules::Ship_Info), nullptr);
    EXPECT_THAT(picker.selection(), ElementsAre(2));
    tap("Flagship_UpMaterial/viewItem5011[2]/image_bg");
    // A third tap goes beyond the max of 2: it brings a notice and leaves the selection alone.
    tap("Flagship_UpMaterial/viewItem5011[3]/image_bg");
    EXPECT_TRUE(sees("No more than six flagships can be fed at once."));
    EXPECT_THAT(picker.selection(), ElementsAre(2, 3));
    // Tapping a chosen item again releases it, and the free place then goes to hero 4. The handler
    // gets the ids only when the choice is confirmed, in the order they were tapped.
    tap("Flagship_UpMaterial/viewItem5011[1]/image_bg");
    tap("Flagship_UpMaterial/viewItem5011[3]/image_bg");
    picker.onButton_6Click();
    EXPECT_THAT(confirmed, ElementsAre(3, 4));
}

TEST_F(FlagshipUpgrade, TheUpgradeWeighsItsMaterialsAfreshAndHasNothingAfterTheLastLevel) {
    own({hero(1, kIronwood, 3)});
    constexpr int kLance = 500011;
    server.push(GC_RE_HERO_EQUIP_LIST, {{{.id = 50, .heroId = 1, .equipId = kLance, .equipLevel = 4}}});
    // One piece of the material is too few for this step and two are enough, so the update below
    // has to switch the buttons while the panel is open.
    server.push(GC_RE_ITEM_LIST, {{{401201, 1}}});
    l_command->createModule(modules::EquipUpPanel, {.heroId = 1, .pieceId = 50});
    settle();
    auto& panel = *l_command->getLogic<EquipUpPanelLogic>(modules::EquipUpPanel);
    EXPECT_FALSE(panel.materialsHeld());
    EXPECT_FALSE(panel.view->Button_Up->enabled());
    server.push(GC_UPDATE_ITEM, {{{401201, 2}}});
    settle();
    EXPECT_TRUE(panel.view->Button_Up->enabled());
    EXPECT_TRUE(panel.view->Button_quickUp->enabled());

    // The last level of the last class offers nothing, and the result of the step there closes the panel.
    panel.onButton_UpClick();
    settle();
    // Integer division clears the last digit: 500011 / 10 * 10 is 500010. The changed piece
    // arrives before the result, so for a moment the panel shows a piece that has no further step.
    server.push(GC_RE_HERO_EQUIP, {.id = 50, .heroId = 1, .equipId = kLance / 10 * 10, .equipLevel = 10});
    settle();
    EXPECT_FALSE(panel.view->Button_Up->enabled());
    EXPECT_FALSE(panel.view->Button_upClass->enabled());
    server.push(GC_COMMON_RESULT_MSG, {CG_HERO_EQUIP_LEVELUP.id, "1"});
    settle();
    EXPECT_EQ(l_command->getModuleByName(modules::EquipUpPanel), nullptr);
    EXPECT_TRUE(sees("Equipment upgraded."));
}

TEST_F(FlagshipUpgrade, AMaterialThatNoRecipeTakesShowsAnEmptyPopThatSendsNothing) {
    l_command->createModule(modules::EquipUpPanel_Pop, {.itemId = 401204});
    settle();
    auto& pop = *l_command->getLogic<EquipUpPanel_PopLogic>(modules::EquipUpPanel_Pop);
    EXPECT_EQ(pop.targetItemId(), std::nullopt);
    EXPECT_FALSE(pop.enough());
    // Called although there is no target, to show that the handler itself stops and explains,
    // without a request.
    pop.onButton_hcClick();
    settle();
    EXPECT_TRUE(server.sent(CG_HERO_EQUIPITEM_LEVELUP).empty());
    EXPECT_TRUE(sees("Not enough materials to merge."));

    // A recipe's second lower material still sends its first; the result of another request changes nothing.
    l_command->destoryModule(modules::EquipUpPanel_Pop);
    server.push(GC_RE_ITEM_LIST, {{{401201, 4}}});
    l_command->createModule(modules::EquipUpPanel_Pop, {.itemId = 401201});
    settle();
    auto& merge = *l_command->getLogic<EquipUpPanel_PopLogic>(modules::EquipUpPanel_Pop);
    EXPECT_EQ(merge.targetItemId(), 401202);
    merge.onButton_hcClick();
    // A second click before the answer; the count below stays at 1.
    merge.onButton_hcClick();
    settle();
    EXPECT_EQ(server.sent(CG_HERO_EQUIPITEM_LEVELUP).size(), 1);
    server.push(GC_COMMON_RESULT_MSG, {CG_HERO_EQUIP_LEVELUP.id, "1"});
    settle();
    EXPECT_NE(l_command->getModuleByName(modules::EquipUpPanel_Pop), nullptr);
    server.push(GC_COMMON_RESULT_MSG, {CG_HERO_EQUIPITEM_LEVELUP.id, "1"});
    // The pop does not vanish at once with its own result, so the test waits instead of merely
    // settling.
    wait(2);
    EXPECT_EQ(l_command->getModuleByName(modules::EquipUpPanel_Pop), nullptr);
    EXPECT_TRUE(sees("Materials merged."));
}

TEST_F(FlagshipUpgrade, AMergeThatLostItsLinkOrWasRefusedCanBeTriedAgain) {
    server.push(GC_RE_ITEM_LIST, {{{401201, 4}}});
    l_command->createModule(modules::EquipUpPanel_Pop, {.itemId = 401201});
    settle();
    auto& merge = *l_command->getLogic<EquipUpPanel_PopLogic>(modules::EquipUpPanel_Pop);
    merge.onButton_hcClick();
    l_framework->emit(g_signal_Socket_Closed);
    settle();
    merge.onButton_hcClick();
    settle();
    // Results travel as text, so the enumerator is turned into its number and then into a string.
    server.push(GC_COMMON_RESULT_MSG,
                {CG_HERO_EQUIPITEM_LEVELUP.id, std::to_string(toInt(MergeResult::NoRecipe))});
    settle();
    EXPECT_TRUE(sees("Nothing can be made of that."));
    merge.onButton_hcClick();
    settle();
    // Three requests mean that both locks were lifted, the first by the closed socket and the
    // second by the refusal. The third is still unanswered, so the pop stays open.
    EXPECT_EQ(server.sent(CG_HERO_EQUIPITEM_LEVELUP).size(), 3U);
    EXPECT_NE(l_command->getModuleByName(modules::EquipUpPanel_Pop), nullptr);
}

}  // namespace
}  // namespace qf
