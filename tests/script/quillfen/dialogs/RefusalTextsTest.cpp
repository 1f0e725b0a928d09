/*
 * Checks what the player is told when a request fails, in three ways. A request too large to send
 * must be refused on the client, the language table must give a text for known codes and a general
 * one for others, and the screens must show that general text with the code in it. The screen test
 * plays the server: it lets a screen ask, then pushes a refusal that names the request's id.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/widget/TextField.h"
#include "script/base/language/Lang.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/Friend.h"
#include "script/network/client2server/Gift.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/Mail.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct RefusalTextsTest : testing::Test, test::TestClient {
    // Sets the text directly, without the keyboard. A missing field fails the test, but
    // ASSERT_TRUE leaves just this function, so the caller goes on.
    void type(std::string_view path, std::string text) {
        auto* field = dynamic_cast<TextField*>(shown(path));
        ASSERT_TRUE(field) << path;
        field->setText(std::move(text));
    }

    // Written out here rather than read from the language table, so that a changed or missing
    // entry there is noticed. For code 987 it gives "That did not work (code 987)."
    static std::string general(int code) { return fmt::format("That did not work (code {}).", code); }
};

TEST_F(RefusalTextsTest, ARequestThatFitsNoFrameIsRefusedAtOnceAndThePlayerIsTold) {
    l_command->createModule(modules::Alliance_ReinforceInfo);
    settle();
    // More than any field of a layout takes: what a screen could still put in a request itself.
    dynamic_cast<TextField&>(*shown("Alliance_ReinforceInfo/TextField_3")).setMaxLength(std::nullopt);
    type("Alliance_ReinforceInfo/TextField_3", std::string(40'000, 'x'));
    tap("Alliance_ReinforceInfo/Button_Ceate");
    // The oversized request must be stopped before it reaches the server, and the player sees the
    // reason instead.
    EXPECT_TRUE(server.sent(CG_REQUEST_REINFORCE).empty());
    EXPECT_TRUE(sees(l_lang->getClientText("MESSAGE_TOO_LONG")));

    // The same refusal asked for without a screen: a bare Owner is enough to receive it. It is
    // declared before the request and outlives the wait below.
    struct Asker : Owner {
    } asker;
    std::vector<Refusal> refusals;
    l_msgSender->ask(
        &asker, CG_SENDCHAT, {.chatType = 1, .content = std::string(40'000, 'x')}, [] {},
        [&](const Refusal& refusal) { refusals.push_back(refusal); });
    // Leaves time for the refusal to arrive, in case it is not delivered from within ask().
    wait(0.1);
    ASSERT_EQ(refusals.size(), 1U) << "no answer will come, and the asker must not wait for one";
    EXPECT_TRUE(refusals[0].linkLost()) << "told already, the asker says nothing more";
    EXPECT_TRUE(server.sent(CG_SENDCHAT).empty());
}

TEST_F(RefusalTextsTest, EachFamilyKeepsItsTextsAndNamesACodeThatHasNone) {
    const struct {
        std::string_view family;
        // One code of the family for which the language table has a text of its own. It differs by
        // family, and for some it is 0.
        int known;
    } families[] = {
        {"ACTIVITY_STATE_", 2},
        {"ADDFAVOURITEDOC_RESULT_", 1},
        {"CG_ADDFRIEND_", 1},
        {"GC_ADDFRIEND_RESULT_", 10},
        {"CG_BUY_GALAXY_BAG_", 2},
        {"CG_COMPLETE_MISSION_", 1},
        {"CG_DELFRIEND_", 1},
        {"CG_DELMAIL_RESULT_", 1},
        {"CG_GALAXYOVERGO_RESULT_", 1},
        {"CG_GENPOINT_RESULT_", 1},
        {"CG_GETSTARBOX_", 0},
        {"CG_GET_GIFT_", 1},
        {"CG_GOBATTLE_RESULT_", 31},
        {"GOBATTLE_RESULT_", 1},
        {"CG_HERO_EQUIPITEM_LEVELUP_", 1},
        {"CG_HERO_EQUIP_LEVELUP_", 1},
        {"CG_HERO_EQUIP_UPGRADE_", 1},
        {"CG_HERO_STARUP_", 1},
        {"CG_HERO_UPGRADE_", 2},
        {"CG_MAPCOMPOSE_RESULT_", 1},
        {"CG_PRODUCEFUEL_", 1},
        {"CG_REFRESH_TIME_MISSION_", 1},
        {"CG_REQUEST_GALAXY_GIFT_", 1},
        {"CG_REQUEST_LEAGUE_GIFT_", 1},
        {"CG_SAVEMAIL_RESULT_", 1},
        {"CG_SENDCHAT_RESULT_", 1},
        {"CG_SENDMAIL_RESULT_", 1},
        {"CG_START_TIME_MISSION_", 1},
        {"CG_STUDYHEROSKILLS_", 1},
        {"CG_USE_GIFTCODE_", 0},
        {"CHANGE_NAMES_RESULT_", 0},
        {"CREATE_SOLDIER_Result", 1},
        {"DETECTSTAR_RESULT_", 4},
        {"GC_USE_ITEM_RESULT_", 1},
        {"GIVEUPPOINT_1_RESULT_", 1},
        {"GetLotteryInfoBack_RESULT_", 2},
        {"LEAGUE_RESULT_", 1},
        {"LevelUpTechBack_RESULT", 1},
        {"MoveStarBack_RESULT_", 1},
        {"REPAIRSHIP_RESLUT_", 1},
        {"REQUEST_REINFORCE_RESULT_", 1},
        {"SHIPBODY_TEMP_SAVE_ERROR_", 2},
        {"TARGET_BUYSHOPITEM_RESULT_", 1},
    };
    for (const auto& [family, known] : families) {
        // The key is the family and the number with nothing between them: "CG_GOBATTLE_RESULT_"
        // and 31 make "CG_GOBATTLE_RESULT_31". That is why most families here end in an
        // underscore, and "CREATE_SOLDIER_Result" gives "CREATE_SOLDIER_Result1".
        const std::string own = l_lang->getClientText(fmt::format("{}{}", family, known));
        EXPECT_EQ(l_lang->getResultText(family, known), own) << family;
        // Without this line a known code that had lost its text could pass the comparison above,
        // if both calls fell back to the same words.
        EXPECT_NE(own, general(known)) << family;
        EXPECT_EQ(l_lang->getResultText(family, 987), general(987)) << family;
        // A code may also come as text, as it does in the server's result message, and a negative
        // one keeps its sign in the general text.
        EXPECT_EQ(l_lang->getResultText(family, "-3"), general(-3)) << family;
    }
}

TEST_F(RefusalTextsTest, EveryScreenSaysWhichCodeRefusedItWhenTheCodeHasNoTextOfItsOwn) {
    const struct {
        std::string_view screen;
        // Brings the screen to the point where its request is out. The gift boxes ask on opening;
        // the others need a tap, most of them after a field has been filled.
        std::function<void()> ask;
        // The id that the refusal will name, by which the client finds the request that failed.
        int request;
    } cases[] = {
        {"the reinforcement request",
         [&] {
             l_command->createModule(modules::Alliance_ReinforceInfo);
             settle();
             tap("Alliance_ReinforceInfo/Button_Ceate");
         },
         CG_REQUEST_REINFORCE.id},
        {"the alliance's gift boxes", [] { l_command->createModule(modules::Alliance_Box); },
         CG_REQUEST_LEAGUE_GIFT.id},
        {"the gift code",
         [&] {
             l_command->createModule(modules::Packs_Activation);
             settle();
             type("Packs_Activation/TextField_1", "SPRING");
             tap("Packs_Activation/Button_tj");
         },
         CG_USE_GIFTCODE.id},
        {"the mail composer",
         [&] {
             l_command->createModule(modules::Mail_Editor, {.sendName = "Ilsa Varrow", .targetRoleId = 77});
             settle();
             type("Mail_Editor/TextField_Content", "Hello");
             tap("Mail_Editor/Button_14");
         },
         CG_SENDMAIL.id},
        {"the chat",
         [&] {
             l_command->createModule(modules::Friends_Chat, {.channel = ChatType::World});
             settle();
             type("Friends_Chat/TextField_1", "Hello");
             tap("Friends_Chat/Button_14");
         },
         CG_SENDCHAT.id},
        {"the friend dialog",
         [&] {
             l_command->createModule(modules::Friends_AddPop, FriendType::Friend);
             settle();
             type("Friends_AddPop/TextField_1", "Someone");
             tap("Friends_AddPop/Button_tj");
         },
         CG_ADDFRIEND.id},
    };
    // The cases use 901 to 906, codes for which the general text is expected.
    int code = 900;
    for (const auto& [screen, ask, request] : cases) {
        ++code;  // Each case its own, since toasts outlive their screens.
        ask();
        // Pushed straight after the request, with no settle() between, while the screen still
        // waits for its answer. The code travels as text.
        server.push(GC_COMMON_RESULT_MSG, {request, std::to_string(code)});
        settle();
        EXPECT_TRUE(sees(general(code))) << screen;
        l_command->destoryModuleAll();
        settle();
    }
}

}  // namespace
}  // namespace qf
