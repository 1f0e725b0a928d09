/*
 * Checks the bookmark list, the jump from a bookmark to its star, and the dialog that saves one.
 * The fixture opens the world and then the list, and its tests push server messages and count rows
 * or requests. The last test instead plays whole scripts against the sandbox, so saving, refusal
 * and listing run in one sequence.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "tests/support/WorldClient.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf {
namespace {

constexpr int kGalaxy = 203;
constexpr int kAdded = toInt(FavouriteChange::Added);
constexpr int kRemoved = toInt(FavouriteChange::Removed);

// One number serves as both star id and posZ, so the z in a coordinate text tells which bookmark a
// row holds.
WireFavouriteDoc bookmark(int posZ, int type, int galaxyId = kGalaxy) {
    return {.docName = "Star", .starId = posZ, .galaxyId = galaxyId, .posZ = posZ, .docType = type};
}

class BookmarksTest : public testing::Test, public test::WorldClient {
protected:
    BookmarksTest() {
        openWorld();
        openList();
    }

    void openList() {
        l_command->createModule(modules::Favorites);
        settle();
    }

    std::size_t rows() const { return dynamic_cast<ListView&>(*shown("listView_bag")).itemCount(); }

    // Taps the single row and lets the server accept the position. The jump is then still waiting
    // for the galaxy's stars, which each test pushes itself.
    void goToOnlyBookmark(int posZ) {
        server.push(GC_GETFAVOURITEDOCS, {{bookmark(posZ, 1)}});
        frames();
        tap("Favorites_Item/Button_1");
        server.push(GC_COMMON_RESULT_MSG, {CG_VALIDPOSSTAR.id, "1"});
    }
};

TEST_F(BookmarksTest, TheListFollowsNoticesOnEveryTabAndSkipsUnknownGalaxies) {
    // The list has not arrived yet, so this notice must add no row.
    server.push(GC_UPFAVOURITEDOC, {bookmark(9, 1), kAdded});
    EXPECT_EQ(rows(), 0U);
    // The fourth bookmark lies in galaxy 9999, which is unknown, so three rows remain.
    server.push(GC_GETFAVOURITEDOCS,
                {{bookmark(1, 1), bookmark(2, 2), bookmark(3, 1), bookmark(4, 1, 9999)}});
    EXPECT_EQ(rows(), 3U);

    // This tab holds type 1. Of the notices, adding 5 and removing 2 concern type 2, and 8 was
    // never listed, so rows 1 and 3 stay; adding 6 then makes three.
    tap("button_queue");
    server.push(GC_UPFAVOURITEDOC, {bookmark(5, 2), kAdded});
    server.push(GC_UPFAVOURITEDOC, {bookmark(2, 2), kRemoved});
    server.push(GC_UPFAVOURITEDOC, {bookmark(8, 1), kRemoved});
    EXPECT_EQ(rows(), 2U);
    server.push(GC_UPFAVOURITEDOC, {bookmark(6, 1), kAdded});
    EXPECT_EQ(rows(), 3U);

    // This tab holds type 2, where 5 is left after 2 was removed while another tab was open.
    tap("button_ship");
    EXPECT_EQ(rows(), 1U);
    EXPECT_EQ(textOf("Text_ZB_Number"), "x:3 y:3 z:5");
}

TEST_F(BookmarksTest, AJumpOutlivesItsRowButNotTheList) {
    goToOnlyBookmark(4);
    // Changing the tab takes the tapped row away while the jump is pending; the jump must still
    // finish and close the list.
    tap("button_other");
    server.push(GC_GETGALAXYSTARS, {{star(4, StarType::Beacon, {}, kGalaxy)}});
    EXPECT_EQ(l_command->getModuleByName(modules::Favorites), nullptr);
    // The panel asks for the star's own answer, which gives what the galaxy's list leaves out.
    EXPECT_EQ(server.sent(CG_GETSTARINFO).size(), 1U);
    settle();

    openList();
    goToOnlyBookmark(5);
    // With the list closed, the late answer must not open the world again.
    tap("Favorites/button_back");
    l_command->destoryModule(modules::World);
    server.push(GC_GETGALAXYSTARS, {{star(5, StarType::Mine, {}, kGalaxy)}});
    EXPECT_EQ(l_command->getModuleByName(modules::World), nullptr);
}

// An owner entry wins over the resource even when its name is empty. The resource name is used
// when there is no owner entry at all.
TEST_F(BookmarksTest, TheDialogSuggestsTheOwnerOrElseTheResource) {
    const std::pair<StarRecord, const char*> cases[] = {
        {{.resType = StarResType::TypeB, .param = {.roleName = "Ada"}}, "Ada"},
        {{.resType = StarResType::TypeB, .param = {.roleName = ""}}, ""},
        {{.resType = StarResType::TypeB}, "Titanium"},
        {{}, ""}};
    for (const auto& [record, name] : cases) {
        l_command->createModule(modules::Favorites_pop, std::make_shared<StarRecord>(record));
        settle();
        EXPECT_EQ(textOf("Favorites_pop/TextField_1"), name);
    }
}

/// Against the sandbox. A script cannot hand the dialog a star.
TEST(BookmarkRoad, ASavedStarIsListedAndCannotBeSavedTwice) {
    drive::Player player{{.gallery = test::galleryFile("")}};
    // A failed ASSERT leaves just the lambda, so the test goes on to the next step; the script's
    // output is attached to the failure.
    const auto play = [&](const std::string& script) {
        std::istringstream input{script};
        std::ostringstream output;
        ASSERT_TRUE(drive::runScript(player, input, output)) << output.str();
    };
    const auto openDialog = [] {
        const Long starId = sandbox::starIdAt(sandbox::kHomeGalaxy, 10);
        l_command->createModule(modules::Favorites_pop,
                                l_profile->world->getStarInfo(sandbox::kHomeGalaxy, starId));
    };

    // Must run before openDialog, which reads the star from the profile's world store.
    play("start veteran\n tap HomeBottom/mainbtn\n wait 2");
    openDialog();
    // The typed {0} and %s look like format placeholders and must be saved as plain text; the last
    // expectation finds them unchanged in the list.
    play(R"(expect Favorites_pop/TextField_1 Ilse Calloway
        tap Favorites_pop/TextField_1
        key end
        type " {0} %s"
        tap Button_DR
        shot bookmark-dialog.png
        tap Button_TJ
        see Bookmark saved.
        gone Favorites_pop)");
    // The same star again: the second save is refused with a message, and the dialog closes all
    // the same.
    openDialog();
    play(R"(wait 1
        tap Button_TJ
        see You have already bookmarked this star.
        gone Favorites_pop
        tap World/favoriteBtn
        tap button_other
        expect Favorites_Item[-1] Ilse Calloway {0} %s x:50 y:15 z:10)");
}

}  // namespace
}  // namespace qf
