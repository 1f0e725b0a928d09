/*
 * Checks the fleet editor together with the flagship picker it opens. The fixture fills the
 * client's stores with flagships and fleets; a test opens the editor with or without a fleet, taps
 * the flagship slot, and pages through the picker. The picker compares the selected page with a
 * baseline, and on confirm hands the choice back when the editor has no fleet. Expected
 * differences are computed from the same store the screens use, so they don't depend on fixed
 * power figures.
 */
#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "script/base/util/Number.h"
#include "script/component/ScrollPageView.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/unionArmy/Modules.h"
#include "script/quillfen/unionArmy/logic/Alliance_Army_createLogic.h"
#include "script/quillfen/unionArmy/logic/Alliance_Army_selectShipLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr int kTemplate = 1011;

struct FleetEditor : testing::Test, test::TestClient {
    FleetEditor() {
        // Free at level 5 with 10 experience, in a fleet, free at 7, free at 5 with 30.
        server.push(GC_RE_HERO_LIST,
                    {{{.id = 1, .heroTemplateId = kTemplate, .exp = 10, .level = 5, .flag = 1},
                      {.id = 2, .heroTemplateId = kTemplate, .level = 9, .flag = 2},
                      {.id = 3, .heroTemplateId = kTemplate, .level = 7, .flag = 1},
                      {.id = 4, .heroTemplateId = kTemplate, .exp = 30, .level = 5, .flag = 1}}});
        // Fleet 50 has flag 2 and may not change its flagship. Fleet 51 has flag 1, and its
        // flagship 1 can still be chosen.
        server.push(GC_RE_ARMY_LIST, {{{.id = 50, .heroId = 2, .flag = 2, .name = "Away"},
                                       {.id = 51, .heroId = 1, .flag = 1, .name = "Home"}}});
        settle();
    }

    // A null fleet opens the editor for a new one.
    void openEditor(Shared<ArmyRecord> fleet = nullptr) {
        l_command->createModule(modules::Alliance_Army_create, std::move(fleet));
        settle();
    }

    // Null while the picker is closed, which the tests use to check whether it is open.
    Alliance_Army_selectShipLogic* picker() const {
        return l_command->getLogic<Alliance_Army_selectShipLogic>(modules::Alliance_Army_selectShip);
    }

    // Pages count from 1. The wait lets the scroll finish before selected() is read.
    void pageTo(int page) {
        scene().findKind<ScrollPageView>()->scrollPagePos(page);
        wait(1);
    }
};

// The expected order is 3 (level 7), 4 (level 5 with 30 experience), 1 (level 5 with 10). Flagship
// 2 has the highest level but flag 2, so it must not appear.
TEST_F(FleetEditor, WithoutAFleetTheFlagshipIsChosenFreeFlagshipsByLevelThenExperience) {
    openEditor();
    EXPECT_TRUE(shown("Alliance_Army_create/HeroItem/Panel_1"));
    EXPECT_FALSE(shown("Alliance_Army_create/Panel_1/Alliance_Army_Ship"));
    tap("Alliance_Army_create/HeroItem/Image_Regter");
    settle();
    ASSERT_NE(picker(), nullptr);
    // Page 1 is selected and is the baseline: no change shows.
    EXPECT_EQ(picker()->selected(), 3);
    EXPECT_FALSE(shown("Alliance_Army_selectShip/Image_changeB"));
    EXPECT_FALSE(shown("Alliance_Army_selectShip/Panel_Tab"));
    pageTo(2);
    EXPECT_EQ(picker()->selected(), 4);
    // A lower level has less power: the falling marker, with what it lacks.
    const auto baseline = l_profile->flagShip->getHeroDateWithId(3);
    const auto paged = l_profile->flagShip->getHeroDateWithId(4);
    ASSERT_LT(paged->CombatPower, baseline->CombatPower);
    EXPECT_TRUE(shown("Alliance_Army_selectShip/Image_changeB"));
    EXPECT_EQ(textOf("Alliance_Army_selectShip/label_changeB"),
              numberText(baseline->CombatPower - paged->CombatPower));
    // The tonnage marker may appear or not, depending on the template's figures, so it is expected
    // exactly when the two tonnages differ.
    EXPECT_EQ(shown("Alliance_Army_selectShip/Image_changeT") != nullptr,
              paged->tonnage != baseline->tonnage);
    pageTo(3);
    EXPECT_EQ(picker()->selected(), 1);
    tap("Alliance_Army_selectShip/Button_confirm");
    settle();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(shown("Alliance_Army_create/HeroItem/Panel_2"));
    EXPECT_TRUE(shown("Alliance_Army_create/Panel_1/Alliance_Army_Ship"));
    const auto hero = l_profile->flagShip->getHeroDateWithId(1);
    // The new fleet has no ships yet, so the load is 0 out of the chosen flagship's tonnage.
    EXPECT_EQ(textOf("Alliance_Army_create/Text_Tonnage"), "0/" + numberText(hero->tonnage));
}

TEST_F(FleetEditor, AFleetAwayBlocksItsFlagshipSlotAndOneAtHomeListsItsOwnFirst) {
    openEditor(l_profile->army->getArmyDateWithId(50));
    tap("Alliance_Army_create/HeroItem/Panel_2");
    settle();
    EXPECT_EQ(picker(), nullptr);
    // Closes the editor for fleet 50, so that the next one starts afresh with fleet 51.
    l_command->destoryModuleAll();
    settle();
    openEditor(l_profile->army->getArmyDateWithId(51));
    EXPECT_FALSE(shown("Alliance_Army_create/Panel_1/Alliance_Army_Ship"));
    tap("Alliance_Army_create/HeroItem/Panel_2");
    settle();
    ASSERT_NE(picker(), nullptr);
    // By level and experience flagship 1 would come last; it leads here because it belongs to the
    // fleet.
    EXPECT_EQ(picker()->selected(), 1);
    pageTo(2);
    EXPECT_TRUE(shown("Alliance_Army_selectShip/Image_changeB")) << "compared with the fleet's own";
    // The editor has a fleet: confirm hands nothing back.
    tap("Alliance_Army_selectShip/Button_confirm");
    settle();
    EXPECT_NE(picker(), nullptr);
    tap("Alliance_Army_create/Button_close");
    settle();
    EXPECT_EQ(picker(), nullptr) << "the picker closes with the editor";
}

// Flagship 404 is not in the store, so the editor must treat the slot as empty rather than rely on
// a record. The rest checks that the drawer opens and folds again.
TEST_F(FleetEditor, AFlagshipThatTheStoreLacksLeavesTheSlotEmptyAndTheDrawerComesBack) {
    auto fleet = std::make_shared<ArmyRecord>();
    fleet->id = 99;
    fleet->heroId = 404;
    openEditor(fleet);
    EXPECT_TRUE(shown("Alliance_Army_create/HeroItem/Panel_1"));
    auto& editor = *l_command->getLogic<Alliance_Army_createLogic>(modules::Alliance_Army_create);
    // Read before the first tap, since the drawer must return to exactly this height.
    const double folded = editor.view->Image_armyInfo->position().y;
    tap("Alliance_Army_create/Button_Info");
    wait(0.5);
    EXPECT_TRUE(editor.view->Button_Info->flippedY());
    tap("Alliance_Army_create/Button_Info");
    wait(0.5);
    EXPECT_EQ(editor.view->Image_armyInfo->position().y, folded);
    EXPECT_FALSE(editor.view->Button_Info->flippedY());
}

}  // namespace
}  // namespace qf
