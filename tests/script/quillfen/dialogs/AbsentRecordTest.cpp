#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "script/framework/command/Command.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/logic/Ship_InfoLogic.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/shop/Modules.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/unionArmy/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct AbsentRecordTest : testing::Test, test::TestClient {};

struct Opening {
    std::string_view name;
    std::function<void()> open;
    /// What the player may tap there without the record.
    std::vector<std::string_view> taps;
    /// A screen that has nothing to show without its record closes at once.
    bool staysOpen = true;
};

template <class Arg>
Opening without(Module<Arg> module, std::vector<std::string_view> taps = {}) {
    return {module.name, [module] { l_command->createModule(module); }, std::move(taps)};
}

template <class Arg>
Opening closesWithout(Module<Arg> module) {
    Opening opening = without(module);
    opening.staysOpen = false;
    return opening;
}

// Each screen that takes a record which may be absent, opened without it: it is built, asks for nothing that
// the content lacks (the client fails the test on that), and its buttons do nothing harmful.
TEST_F(AbsentRecordTest, EveryScreenThatMayLackItsRecordOpensWithoutOne) {
    const std::vector<Opening> openings{
        without(modules::Bag),
        without(modules::Ship_Info, {"Ship_Info/Button_ZB", "Ship_Info/Button_SX"}),
        without(modules::Mail_Details),
        without(modules::Shop),
        without(modules::Task),
        closesWithout(modules::Task_Info),
        closesWithout(modules::Task_JianLi),
        without(modules::Favorites_pop),
        without(modules::Coordinate),
        without(modules::PlanetInfo),
        without(modules::MineInfo),
        without(modules::MineInfo_Desc),
        without(modules::MonsterInfo),
        without(modules::Monster_Attack),
        without(modules::MonsterBoss_Attack),
        without(modules::Player_Mine),
        without(modules::Alliance_Mine),
        without(modules::Detect),
        without(modules::Alliance_Army_create, {"Alliance_Army_create/HeroItem/Image_Regter"}),
        // Opened by name, as a tool opens them: with the argument's default.
        without(modules::TechInfotPanel),
        without(modules::Drawing),
    };
    for (const Opening& each : openings) {
        SCOPED_TRACE(each.name);
        each.open();
        settle();
        EXPECT_EQ(l_command->getModuleByName(each.name) != nullptr, each.staysOpen);
        for (const std::string_view path : each.taps) {
            if (shown(path)) tap(path);
            settle();
        }
        l_command->destoryModuleAll();
        settle();
    }
}

TEST_F(AbsentRecordTest, AFlagshipPanelWithoutAFlagshipOffersNothingToActOn) {
    l_command->createModule(modules::Ship_Info);
    settle();
    auto& panel = *l_command->getLogic<Ship_InfoLogic>(modules::Ship_Info);
    for (const char* button : {"button_exp", "button_energy", "button_hp", "Button_20", "Button_21"})
        EXPECT_FALSE(shown(std::string{"Ship_Info/"} + button)) << button;
    EXPECT_EQ(panel.view->LoadingBar_ss->percent(), 0);
    // What the buttons would do, had they been shown, opens nothing.
    panel.onButton_expClick();
    panel.onButton_20Click();
    panel.onButton_21Click();
    panel.onButton_UpgradeClick();
    settle();
    for (const auto name :
         {modules::EquipUsePanel.name, modules::FlagshipUpPanel.name, modules::EquipUpPanel.name})
        EXPECT_EQ(l_command->getModuleByName(name), nullptr) << name;
}

}  // namespace
}  // namespace qf
