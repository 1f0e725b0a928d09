/*
 * Tests the alliance store: what each post may do, which requests follow on joining, how gifts are
 * matched with names and counts, and how a question about peace reaches its caller. Server
 * messages go in through server.push, and the store's getters, callbacks and sent requests show
 * the effect.
 */
#include "script/network/client2server/League.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/Ship.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct UnionStore : test::StoreTest {
    Profile_Union& alliance = *l_profile->union_;
};

TEST(UnionPermissions, EachPostHasItsOwn) {
    // Each row has one character for each power in enum order, from TYPE1 to Leave, x meaning
    // granted. A power added to the enum shifts or lengthens the rows, so all of them must be
    // changed with it. No post at all grants nothing, not even what a plain member has.
    const std::pair<JobType, std::string_view> rows[]{
        {JobType{}, "......................."},           {JobType::MEMBERS, ".................xxxxxx"},
        {JobType::TECHNOLOGY, ".............xx..xxxxxx"}, {JobType::MILITARY, ".........xxxx....xxxxxx"},
        {JobType::DEPUTY, ".....xxxxxxxxxx.xxxxxxx"},     {JobType::LEADER, "xxxxxxxxxxxxxxxxxxxxxxx"}};
    for (const auto& [job, expected] : rows) {
        std::string granted;
        for (int power = toInt(POWER::TYPE1); power <= toInt(POWER::Leave); ++power) {
            granted += hasPermission(POWER{power}, job) ? 'x' : '.';
        }
        EXPECT_EQ(granted, expected);
    }
}

TEST_F(UnionStore, ARefusedPermissionIsToasted) {
    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = toInt(JobType::TECHNOLOGY)});
    // Without a second argument the player's own post is checked; a post that is passed in takes
    // its place.
    EXPECT_TRUE(alliance.checkPermission(POWER::Research));
    EXPECT_FALSE(alliance.checkPermission(POWER::Research, JobType::MILITARY));
    settle();
    EXPECT_THAT(textOf("label_text"), HasSubstr("does not allow"));
}

TEST_F(UnionStore, JoiningAsksForTheAllianceAndThenForAllItHas) {
    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = 3});
    server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 0});
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETLEAGUEINFO.id));
    server.clearSent();

    // The post and the alliance come in separate messages, and neither may wipe out what the other
    // brought: post 3 outlives the alliance's data, and id 77 outlives the change to post 4. That
    // second post message also must not ask for the alliance again, as it is already held.
    server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 77});
    EXPECT_EQ(alliance.getUnionInfo().leagueJob, 3);
    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = 4});
    EXPECT_EQ(alliance.getUnionInfo().leagueId, 77);

    const int designs = CG_GET_TEMPLATE_LIST.id;
    const int stock = CG_LEAGUESOLDIER_LIST.id;
    EXPECT_THAT(server.sentIds(),
                ElementsAre(CG_GETROLELEAGUEINFO.id, CG_GETLEAGUEHERS.id, designs, designs, designs, designs,
                            stock, stock, stock, stock, CG_GET_LEAGUEARMY_LIST.id, CG_GET_LEAGUEBUFF_LIST.id,
                            CG_GET_ALLY_INFO_FORSTAR.id));
    EXPECT_THAT(server.sent(CG_GET_TEMPLATE_LIST).back(), FieldsAre(9, 1, 77));
    EXPECT_THAT(server.sent(CG_LEAGUESOLDIER_LIST).front(), FieldsAre(6));
}

TEST_F(UnionStore, KeepsGiftsWithTheirCountsAndTheAlliedGalaxies) {
    sheets.add("Item_Item_Use", "id@Item_Name#5@Chest");
    // Gift 1 has an item in the sheet but no count, gift 2 a count of 0 but no item in the sheet.
    // So a missing count reads as nullopt, apart from 0, and a missing name as empty text. The
    // count for gift 3 belongs to no gift and adds none.
    server.push(GC_REQUEST_LEAGUE_GIFT_LIST, {{{1, 5, 99}, {2, 6, 99}}, {{2, 0}, {3, 1}}});
    const auto gifts = alliance.getGiftList();
    ASSERT_EQ(gifts.size(), 2);
    EXPECT_THAT(*gifts[0], FieldsAre(1, 5, 99, "Chest", std::nullopt));
    EXPECT_THAT(*gifts[1], FieldsAre(2, 6, 99, "", 0));

    server.push(GC_ALLY_INFO_FORSTAR, {{{.belongGalaxy = 710}}});
    EXPECT_TRUE(alliance.getIsAllyByGalaxyID(710));
    EXPECT_FALSE(alliance.getIsAllyByGalaxyID(711));
}

TEST_F(UnionStore, APeaceQuestionIsAnsweredOnceAndDroppedWithItsOwnerOrTheAlliance) {
    std::vector<bool> answers;
    Owner screen;
    const auto ask = [&] {
        alliance.isInPeaceTime({&screen, [&](bool peace) { answers.push_back(peace); }});
    };
    const auto answer = [&](int status) {
        // Two stars are sent so that the whole list has to be looked at: 20 beside 0 still means
        // peace, 20 beside 19 does not.
        server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.status = 20}, {.status = status}}});
    };

    ask();
    screen.dropPendingWork();
    answer(21);
    ask();
    alliance.clear();
    answer(21);
    EXPECT_THAT(answers, IsEmpty());

    // Two questions wait for one answer and both get it; the second answer finds nobody waiting.
    // Every question sends its own request, also the two dropped above, which makes five.
    ask();
    ask();
    answer(0);
    answer(0);
    ask();
    answer(19);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_EQ(server.sent(CG_LEAGUE_MARKINFO).size(), 5);
}

}  // namespace
}  // namespace qf
