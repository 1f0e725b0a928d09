/*
 * Floods the text fields of the dialogs with typing and compares what they keep with a table of
 * limits. For each entry the test opens the screen, lets it settle, types through the on-screen
 * keyboard's input path and closes everything again. The typing goes through the keyboard because
 * a limit has to hold for what a player enters, not just for text set by code.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/widget/TextField.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct EditLimitsTest : testing::Test, test::TestClient {
    /// What the field keeps of a flood of typing, in characters. Digits, which every field takes.
    std::size_t keptOfAFlood(std::string_view path) {
        auto* field = dynamic_cast<TextField*>(shown(path));
        // A missing field gives 0, which equals no limit in the table, so a wrong path fails the
        // case instead of passing unseen.
        if (!field) return 0;
        field->beginEditing();
        // 2,000 characters are well above the largest limit below, 500, so a field without a limit
        // shows up as 2000.
        l_director->input().keyboard()->onTextInput(std::string(2'000, '7'));
        const std::size_t kept = countCharacters(field->text());
        field->endEditing();
        return kept;
    }
};

TEST_F(EditLimitsTest, EveryFieldThatThePlayerTypesIntoKeepsItsLimit) {
    const struct {
        std::function<void()> open;
        std::string_view field;
        std::size_t limit;
    } cases[] = {
        {[] { l_command->createModule(modules::Alliance_ReinforceInfo); },
         "Alliance_ReinforceInfo/TextField_3", 200},
        {[] { l_command->createModule(modules::Alliance_NoticeInfo); }, "Alliance_NoticeInfo/TextField_3",
         400},
        {[] { l_command->createModule(modules::Alliance_Create); }, "Alliance_Create/TextField_1", 40},
        {[] { l_command->createModule(modules::Alliance_Create); }, "Alliance_Create/TextField_Abbreviation",
         8},
        {[] { l_command->createModule(modules::Friends_AddPop, FriendType::Friend); },
         "Friends_AddPop/TextField_1", 40},
        {[] { l_command->createModule(modules::Mail_Editor, {}); }, "Mail_Editor/TextField_Name", 20},
        {[] { l_command->createModule(modules::Mail_Editor, {}); }, "Mail_Editor/TextField_Title", 40},
        {[] { l_command->createModule(modules::Mail_Editor, {}); }, "Mail_Editor/TextField_Content", 200},
        {[] { l_command->createModule(modules::Friends_Chat, {}); }, "Friends_Chat/TextField_1", 500},
        {[] { l_command->createModule(modules::Packs_Activation); }, "Packs_Activation/TextField_1", 64},
        {[] { l_command->createModule(modules::Coordinate, nullptr); }, "Coordinate/TextField_1", 3},
        {[] { l_command->createModule(modules::AlertInputPanel, {.title = "Rename"}); },
         "AlertInputPanel/editbox", 40},
    };
    for (const auto& [open, field, limit] : cases) {
        open();
        settle();
        EXPECT_EQ(keptOfAFlood(field), limit) << field;
        // Some screens come up several times in the table, such as Mail_Editor with three fields.
        // Closing between cases gives the next one a fresh screen and an untouched field.
        l_command->destoryModuleAll();
        settle();
    }
}

}  // namespace
}  // namespace qf
