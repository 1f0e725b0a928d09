/*
 * Feeds the friend list screen three server answers, of two, three and one names, and checks that
 * it reuses its rows: the same node takes a new name, an opened bar is closed again and surplus
 * rows vanish. Rows may be read only after settle() has let an answer reach the screen. The count
 * of g_signal_View_Shown runs through all three stages, so a stage put in between shifts the later
 * totals.
 */
#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Friend.h"
#include "script/quillfen/friends/Modules.h"
#include "script/stores/Profile_Friend.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct FriendListScreen : testing::Test, test::TestClient {
    static GetFriendListBackMessage friends(std::vector<std::string> names) {
        GetFriendListBackMessage answer{.friType = toInt(FriendType::Friend)};
        // Ids follow the place in the list, so the first friend of each answer has id 700 whatever
        // the name. Only the names tell the people of one answer from those of the next.
        for (std::size_t i = 0; i < names.size(); ++i)
            answer.list.push_back({.roleId = 700 + static_cast<Long>(i), .roleName = names[i]});
        return answer;
    }
    // The list must be on screen, since the result of shown() is dereferenced. A node of another
    // type makes the reference cast throw std::bad_cast.
    ListView& list() const { return dynamic_cast<ListView&>(*shown("Friends_List/listView_bag")); }
};

TEST_F(FriendListScreen, AChangedListShowsTheNewCommandersInTheRowsItHadWithTheirBarsClosed) {
    Owner hearing;
    int rowsShown = 0;
    // Connected before the screen is created, so that the first two rows are counted as well.
    l_framework->addSlot2Signal(&hearing, g_signal_View_Shown, [&](const std::string& name) {
        if (name == "Friends_Item") ++rowsShown;
    });
    server.push(GC_GETFRIENDLIST, friends({"Ilsa Varrow", "Osric Penn"}));
    l_command->createModule(modules::Friends_List);
    settle();
    EXPECT_EQ(rowsShown, 2);
    ASSERT_EQ(list().itemCount(), 2u);
    // The address is kept to prove the reuse later, and the height is taken while the bar is still
    // closed.
    const Node* first = list().item(0);
    const double rowHeight = first->size().height;
    tap("Friends_List/Friends_Item[\"Ilsa Varrow\"]/image_bg");
    wait(0.1);
    ASSERT_NE(shown("Friends_List/Friends_Item[\"Ilsa Varrow\"]/Button_sl"), nullptr);

    server.push(GC_GETFRIENDLIST, friends({"Nyx Adair", "Corvin Hale", "Teodor Quill"}));
    settle();
    ASSERT_EQ(list().itemCount(), 3u);
    // The tutorial hears of each row shown again as of a new one.
    EXPECT_EQ(rowsShown, 5);
    EXPECT_EQ(list().item(0), first);
    EXPECT_EQ(textOf("Friends_List/Friends_Item[\"Nyx Adair\"]/Text_PlayerName"), "Nyx Adair");
    EXPECT_EQ(shown("Friends_List/Friends_Item[\"Nyx Adair\"]/Button_sl"), nullptr);
    EXPECT_EQ(shown("Friends_List/Friends_Item[\"Ilsa Varrow\"]"), nullptr);
    for (std::size_t i = 0; i < 3; ++i) {
        // Compared with the height from before the tap, so a reused row may keep no trace of its
        // opened bar.
        EXPECT_EQ(list().item(i)->size().height, rowHeight) << i;
    }
    // Equal distances from row 0 to 1 and from 1 to 2 show that the added third row lines up with
    // the two reused ones.
    const double pitch = list().item(0)->sceneBounds().y - list().item(1)->sceneBounds().y;
    EXPECT_EQ(list().item(1)->sceneBounds().y - list().item(2)->sceneBounds().y, pitch);

    // The row that opens its bar now is about the commander that it shows.
    tap("Friends_List/Friends_Item[\"Nyx Adair\"]/image_bg");
    wait(0.1);
    EXPECT_NE(shown("Friends_List/Friends_Item[\"Nyx Adair\"]/Button_sl"), nullptr);

    // The rows that a shorter list does not need show nowhere.
    server.push(GC_GETFRIENDLIST, friends({"Corvin Hale"}));
    settle();
    ASSERT_EQ(list().itemCount(), 1u);
    EXPECT_EQ(shown("Friends_List/Friends_Item[\"Teodor Quill\"]"), nullptr);
    EXPECT_EQ(shown("Friends_List/Friends_Item[\"Nyx Adair\"]"), nullptr);
    // 2 + 3 + 1: the two rows that the last answer leaves over do not report.
    EXPECT_EQ(rowsShown, 6);
}

}  // namespace
}  // namespace qf
