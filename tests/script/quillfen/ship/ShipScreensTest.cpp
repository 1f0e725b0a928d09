/*
 * Walks the ship screens by taps and server messages: the part picker on the drawing board, the
 * pop-up that replaces a design, and the instant build behind a confirmation panel. The fixture
 * supplies the yard, resources and technology that these screens read. Each case opens its modules
 * through l_command, lets frames pass, and then looks at which modules are still open and which
 * requests were sent.
 */
#include <gtest/gtest.h>

#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Role.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/ship/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Ship.h"
#include "tests/support/JobTest.h"

namespace qf {
namespace {

constexpr int kIdle = toInt(BuildingState::Idle);
constexpr int kLightYard = 7;
// The template whose parts text is looked up. It also serves as the design's own id, which the
// build request must carry.
constexpr Long kDart = 40101;

/// A light yard, crystal and gold enough for a few corvettes, and the corvette hulls researched.
struct ShipScreens : test::JobTest {
    ShipScreens() {
        l_global->MAIN_PANEL_HEIGHT = 800;
        server.push(GC_ROLEINFO_SEND, {.stone = 1000, .curTimestamp = 1'000'000'000});
        server.push(GC_GETBUILDING, {{{1, kLightYard, 5, kIdle}}});
        server.push(GC_GETCITYINFO, {.galaxyId = 1,
                                     .resourceA = 100000,
                                     .resourceB = 100000,
                                     .resourceC = 100000,
                                     .resourceD = 100000});
        GetTechInfoBackMessage list;
        for (const int tech : {101, 102, 201, 231, 501, 511, 111}) {
            list.techList.push_back({1, std::to_string(tech), "1"});
        }
        server.push(GC_GETTECHINFO, list);
        // Drops whatever was sent during the set-up, so that a test counts its own requests only.
        server.clearSent();
    }

    static YardDesign dart() {
        YardDesign design;
        design.parts = std::string{l_cfg2profile->ship_Parts_Ship_Templet.getParts(kDart)};
        // Writes only the ShipBuild part of the design, from values worked out of the parts text.
        // The id, name and type are set afterwards so that this assignment cannot replace them.
        static_cast<ShipBuild&>(design) = l_profile->ship->parts2Ship(design.parts);
        design.id = kDart;
        design.templateId = kDart;
        design.templateName = "Dart I";
        design.shipType = 1;
        design.isActive = 1;
        return design;
    }
};

TEST_F(ShipScreens, ThePickerConfirmsNothingBeforeItsFirstPartIsShown) {
    l_command->createModule(modules::Drawing, {.shipType = 1, .parts = "10101=1"});
    wait(1);
    // No time passes between this tap and the first confirm, so the picker is open but has no part
    // on show yet.
    tap("Drawing/Button_1");
    ASSERT_TRUE(l_command->getModuleByName(modules::Drawing_Pop));
    tap("Drawing_Pop/Button_confirm");
    EXPECT_TRUE(l_command->getModuleByName(modules::Drawing_Pop));
    // Only the count before the slash is compared, which keeps the check independent of the slot
    // limit behind it.
    EXPECT_EQ(textOf("Drawing/Text_Number_11").substr(0, 2), "0/");

    // Once the first part is shown, the same button fills the slot and closes the picker.
    wait(0.2);
    tap("Drawing_Pop/Button_confirm");
    EXPECT_FALSE(l_command->getModuleByName(modules::Drawing_Pop));
    EXPECT_NE(textOf("Drawing/Text_Number_11").substr(0, 2), "0/");
}

TEST_F(ShipScreens, AReplacementWithoutCandidatesLeavesNoPopUp) {
    TemplateRecord waiting;
    waiting.id = 77;
    waiting.shipType = 2;
    // The list holds just the waiting design itself, and it is not active, so nothing can be
    // offered and the pop-up has to be gone once things settle.
    server.push(GC_RE_TEMPLATE_LIST, {{{.id = 77, .templateId = 77, .templateType = 2, .shipType = 2}}});
    l_command->createModule(modules::ShipTemplate_Pop, waiting);
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::ShipTemplate_Pop));
}

TEST_F(ShipScreens, AReplacementToldEveryRefusalStaysForAnotherTryAndClosesOnSuccess) {
    TemplateRecord waiting;
    waiting.id = 77;
    waiting.shipType = 1;
    const std::string parts{l_cfg2profile->ship_Parts_Ship_Templet.getParts(kDart)};
    // Design 78 is the one candidate: active, of type 2 and of the same ship type as 77.
    server.push(
        GC_RE_TEMPLATE_LIST,
        {{{.id = 77, .templateId = 77, .templateType = 2, .shipType = 1, .parts = parts},
          {.id = 78, .templateId = 78, .templateType = 2, .isActive = 1, .shipType = 1, .parts = parts}}});
    l_command->createModule(modules::ShipTemplate_Pop, waiting);
    settle();
    // Both refusals go through the same open pop-up, so the second round also proves that the
    // first left its button working.
    for (const auto& [code, words] : {std::pair{"2", "Ships of that design are out in fleets."},
                                      {"6", "That design cannot take this place."}}) {
        tap("ShipTemplate_Pop/Button_confirm");
        // Exactly one request per tap. The record is cleared at once so that the next round starts
        // from none.
        ASSERT_EQ(server.sent(CG_ACTIVE_SOLDIER_TEMPLATE).size(), 1U);
        server.clearSent();
        server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_ACTIVE_SOLDIER_TEMPLATE.id, .result = code});
        frames();
        EXPECT_TRUE(sees(words)) << code;
        EXPECT_TRUE(l_command->getModuleByName(modules::ShipTemplate_Pop));
        wait(3);
    }
    // The third try uses the same pop-up again, and only a result of 1 closes it.
    tap("ShipTemplate_Pop/Button_confirm");
    server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_ACTIVE_SOLDIER_TEMPLATE.id, .result = "1"});
    frames();
    EXPECT_TRUE(sees("The design is in service."));
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::ShipTemplate_Pop));
}

TEST_F(ShipScreens, TheInstantBuildSendsWhatItWasOpenedWithWhileProductionIsOpen) {
    // The first round leaves the production screen open behind the confirmation, the second closes
    // it. Only the first may send a request.
    for (const bool productionStays : {true, false}) {
        l_command->createModule(modules::Ship_Production, dart());
        settle();
        tap("Ship_Production/Button_Ship");
        settle();
        ASSERT_TRUE(l_command->getModuleByName(modules::Ship_Production_Item));
        tap("Ship_Production_Item/Button_Jian");
        // Read after the count has been lowered, so the request must carry the changed number and
        // not the one the pop-up opened with.
        const std::string count = textOf("Ship_Production_Item/Text_ShipNumber");
        tap("Ship_Production_Item/Button_NowShip");
        settle();
        ASSERT_TRUE(l_command->getModuleByName(modules::AlertPanel));
        // The pop-up that held the count is gone before the player confirms, so the confirmation
        // has to have kept the values itself.
        l_command->destoryModule(modules::Ship_Production_Item);
        if (!productionStays) l_command->destoryModule(modules::Ship_Production);
        settle();
        tap("AlertPanel/button_confirm");
        const auto sent = server.sent(CG_CREATE_SOLDIER);
        if (productionStays) {
            ASSERT_EQ(sent.size(), 1U);
            EXPECT_EQ(sent[0].id, kDart);
            EXPECT_EQ(std::to_string(sent[0].num), count);
            // The instant build is sent as type 2.
            EXPECT_EQ(sent[0].createType, 2);
            EXPECT_EQ(sent[0].shipType, 1);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Closes what the round left open, since the second round opens the same modules again and
        // must not find the old ones.
        l_command->destoryModule(modules::AlertPanel);
        l_command->destoryModule(modules::Ship_Production);
        settle();
        server.clearSent();
    }
}

}  // namespace
}  // namespace qf
