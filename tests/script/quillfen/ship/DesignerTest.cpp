#include <gtest/gtest.h>

#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/ship/logic/DrawingLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

/// The corvette hulls I and II researched, and four weapons and one armor that they carry.
struct DesignerTest : testing::Test, test::TestClient {
    DesignerTest() {
        l_global->MAIN_PANEL_HEIGHT = 800;
        GetTechInfoBackMessage list;
        for (const int tech : {101, 102, 201, 231, 501, 511, 111}) {
            list.techList.push_back({1, std::to_string(tech), "1"});
        }
        server.push(GC_GETTECHINFO, list);
    }

    DrawingLogic* open(int shipType, std::string parts) {
        l_command->createModule(modules::Drawing, {.shipType = shipType, .parts = std::move(parts)});
        wait(1);
        return l_command->getLogic<DrawingLogic>(modules::Drawing);
    }
};

TEST_F(DesignerTest, ADesignWithoutAHullOfItsClassTakesTheFirstAndKeepsThreeKindsOfEach) {
    // Missile rack 2, torpedo 4 and autocannon 1 fill the weapon slots in the board's order; the laser is
    // left.
    const DrawingLogic* board = open(1, "99999=1|10201=1|10231=1|10501=1|10511=1|10111=2");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->view->Text_45->text(), "Corvette I");
    EXPECT_EQ(board->view->Text_Number_11->text(), "7/4");
    EXPECT_EQ(board->view->Text_Number_12->text(), "2/2");
}

TEST_F(DesignerTest, AClassWithoutHullsClosesTheBoard) {
    EXPECT_EQ(open(99, "10101=1"), nullptr);
}

}  // namespace
}  // namespace qf
