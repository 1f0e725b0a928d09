/*
 * Drives the chat window with pushed server messages and taps, then compares its rows and its
 * badge with what the chat store holds. A test opens the window on a channel, lets the slide end
 * with settle(), pushes lines made by `pushed` and settles again before it counts. The exception
 * is the first test, which pushes in the middle of the slide. Rows are addressed by their place in
 * the list, from 1 at the top or from the end with a negative number.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Chat.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/chat/logic/Friends_ChatLogic.h"
#include "script/stores/Profile_Chat.h"
#include "tests/support/StoreTest.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

using testing::Contains;

UpdateChatMessage pushed(ChatType channel, std::string content, int isSelf = kChatFromOther) {
    UpdateChatMessage line;
    line.chatType = toInt(channel);
    line.chatRoleId = 77;
    line.chatRoleName = "Wren";
    line.isSelf = isSelf;
    line.content = std::move(content);
    return line;
}

struct ChatScreens : test::StoreTest {
    void open(ChatArgs args = {}) { l_command->createModule(modules::Friends_Chat, args); }
    Friends_ChatLogic* chat() const { return l_command->getLogic<Friends_ChatLogic>(modules::Friends_Chat); }
    std::size_t rows() const {
        return dynamic_cast<ListView&>(*shown("Friends_Chat/listView_bag")).itemCount();
    }
};

// The list answer puts one line in the store before the window opens, and the second comes while
// it slides in. The rows are built from the store at the end of the slide, so 1 + 1 = 2. A window
// that also added the pushed line by itself would show 3.
TEST_F(ChatScreens, TheWindowSaysItIsOpenOnceItHasSlidInAndBuildsItsRowsThen) {
    test::Heard<std::string> opened{g_signal_Panel_Opened};
    server.push(GC_GETCHATLIST, {1, {{.chatRoleName = "Ilsa", .content = "Hello"}}});
    open({.channel = ChatType::World});
    server.push(GC_UPDATECHAT, pushed(ChatType::World, "during the slide"));
    // Without this check the push above might have come after the opening, and the count of rows
    // would say nothing about the slide.
    EXPECT_THAT(opened.all, testing::Not(Contains("Friends_Chat")));
    settle();
    EXPECT_EQ(std::ranges::count(opened.all, std::string{"Friends_Chat"}), 1);
    EXPECT_EQ(rows(), 2) << "the line that came during the slide shows once, from the store";
}

TEST_F(ChatScreens, APrivateLineOnAnotherChannelCountsUntilThePrivateTabIsShown) {
    open({.channel = ChatType::World});
    settle();
    server.push(GC_UPDATECHAT, pushed(ChatType::Private, "psst"));
    server.push(GC_UPDATECHAT, pushed(ChatType::Alliance, "not shown on the world channel"));
    settle();
    EXPECT_EQ(rows(), 0);
    ASSERT_TRUE(shown("Friends_Chat/Image_red"));
    // Two lines came on channels that are not shown, but the badge says 1, because the alliance
    // line does not count.
    EXPECT_EQ(textOf("Friends_Chat/label_redNum"), "1");

    tap("Friends_Chat/button_ship");
    EXPECT_FALSE(shown("Friends_Chat/Image_red"));
    EXPECT_EQ(l_profile->chat->getNewChatNum(), 0);
    EXPECT_EQ(rows(), 1);
}

TEST_F(ChatScreens, TheRowsKeepToTheLinesThatTheStoreKeeps) {
    open({.channel = ChatType::World});
    settle();
    int pushedSoFar = 0;
    const auto nodesAfter = [&](int lines) {
        for (int i = 0; i < lines; ++i)
            server.push(GC_UPDATECHAT, pushed(ChatType::World, "line " + std::to_string(++pushedSoFar)));
        settle();
        return drive::countNodes(*shown("Friends_Chat"));
    };
    const int hundred = nodesAfter(100);
    // Comparing nodes as well as rows catches nodes left behind by the 900 rows that had to go.
    EXPECT_EQ(nodesAfter(900), hundred);
    EXPECT_EQ(rows(), 100);
    // With 100 rows kept of 1000 lines, the top one is 1000 - 100 + 1 = 901.
    EXPECT_EQ(textOf("Friends_Chat/FriendsChat1_Item[1]/label_text"), "line 901");

    // A line of no known channel leaves the store's last line as it was, which then shows no second time.
    server.push(GC_UPDATECHAT, pushed(ChatType{4}, "lost"));
    settle();
    EXPECT_EQ(textOf("Friends_Chat/FriendsChat1_Item[1]/label_text"), "line 901");
    EXPECT_EQ(textOf("Friends_Chat/FriendsChat1_Item[-2]/label_text"), "line 999");

    // The store holds one line more than the rows, which the next list answer brings up, as a pull would.
    server.push(GC_GETCHATLIST, {toInt(ChatType::Private), {}});
    settle();
    EXPECT_EQ(textOf("Friends_Chat/FriendsChat1_Item[1]/label_text"), "line 900");
}

TEST_F(ChatScreens, ALongLineWrapsIntoATallerRowAndAnyTextIsShown) {
    open({.channel = ChatType::World});
    settle();
    server.push(GC_UPDATECHAT, pushed(ChatType::World, "short"));
    // One word of 3000 letters has no space to break at, and the tail adds two control characters,
    // a line break and a tab.
    server.push(GC_UPDATECHAT, pushed(ChatType::World, std::string(3000, 'w') + "\x01\x7f\n\t end"));
    settle();
    ASSERT_EQ(rows(), 2);
    const auto& list = dynamic_cast<ListView&>(*shown("Friends_Chat/listView_bag"));
    EXPECT_GT(list.item(1)->size().height, list.item(0)->size().height);
}

TEST_F(ChatScreens, AVipLevelWithoutAPictureShowsNoBadge) {
    open({.channel = ChatType::World});
    settle();
    // Pushed in this order, level 3 lands in row 1, and 0, 99 and -1 in rows 2 to 4, which the
    // loop below expects to have no badge.
    for (const int vip : {3, 0, 99, -1}) {
        auto line = pushed(ChatType::World, "vip " + std::to_string(vip));
        line.chatVipLv = vip;
        server.push(GC_UPDATECHAT, line);
    }
    settle();
    EXPECT_TRUE(shown("Friends_Chat/FriendsChat1_Item[1]/Image_vip"));
    for (const int row : {2, 3, 4}) {
        EXPECT_FALSE(shown("Friends_Chat/FriendsChat1_Item[" + std::to_string(row) + "]/Image_vip")) << row;
    }
}

}  // namespace
}  // namespace qf
