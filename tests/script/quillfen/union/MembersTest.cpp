/*
 * Covers the alliance member list, from the pure rules to the whole screen. The first tests check
 * which actions a post allows, how open action bars shift the rows, and how a planet becomes the
 * target of the fleet list. The fixture then reports the player's id and the server time, opens
 * the screen with a post and feeds it member lists. Members are sorted into one group per post,
 * and a new list rebuilds the rows, so a question or look-up still open must carry what it needs
 * by itself. Results of actions come back through one shared message.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_MembersLogic.h"
#include "script/quillfen/union/logic/Alliance_Rank1_ItemLogic.h"
#include "script/quillfen/union/model/Members.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Stars.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// The player's own role id; a row with this id is the player's own.
constexpr Long kSelf = 700;
// The server time in milliseconds that the "ago" texts count from.
constexpr Long kNow = 1'000'000'000;
constexpr Long kHourMs = 3'600'000;

TEST(MemberActions, EachPostMayDoOnARowWhatItsTableSays) {
    struct Case {
        int player;
        int member;
        bool promote;
        bool expel;
        bool transfer;
    };
    // A promotion lifts a member by one post and the new post must stay below the player's own: 4
    // may raise 2 to 3, but not 3 to 4. Post 0 cannot be raised. Only a leader expels or hands
    // over the lead, and handing over to another leader is refused.
    const std::vector<Case> cases{
        {5, 1, true, true, true},    {5, 3, true, true, true},    {5, 4, false, true, true},
        {5, 5, false, true, false},  {4, 1, true, false, false},  {4, 2, true, false, false},
        {4, 3, false, false, false}, {4, 5, false, false, false}, {3, 1, true, false, false},
        {3, 2, false, false, false}, {2, 1, false, false, false}, {1, 1, false, false, false},
        {0, 1, false, false, false}, {5, 0, false, true, true},
    };
    for (const Case& each : cases) {
        const MemberActions actions = actionsOn(each.player, each.member, false);
        EXPECT_EQ(actions.promote, each.promote) << each.player << " on " << each.member;
        EXPECT_EQ(actions.expel, each.expel) << each.player << " on " << each.member;
        EXPECT_EQ(actions.transfer, each.transfer) << each.player << " on " << each.member;
        // The action menu itself depends on whose row it is, not on the posts, so even a pair with
        // no rights has it.
        EXPECT_TRUE(actions.menu);
    }
    // The last argument marks the player's own row and overrules the post: a leader may do nothing
    // to himself.
    const MemberActions own = actionsOn(5, 5, true);
    EXPECT_FALSE(own.menu || own.promote || own.expel || own.transfer);
}

TEST(MemberRowsStacking, AnOpenBarPushesTheRowsBelowItDown) {
    const RowStacking stacking = stackRows({false, true, false});
    // A row takes 85 and an open bar 68. The second row keeps its top at 85 although its own bar
    // is open; the third moves to 85 + 85 + 68 = 238, and the height comes to 323.
    EXPECT_THAT(stacking.tops, testing::ElementsAre(0, 85, 85 + 85 + 68));
    EXPECT_EQ(stacking.height, 3 * 85 + 68);
    EXPECT_EQ(stackRows({}).height, 0);
}

TEST(MemberStar, TheFleetListAimsAtThePlanetAndItsOwner) {
    // The owner's id is not a field of its own: it has to be read out of the JSON text in param.
    const StarRecord star = StarRecord::read(
        {.starId = 145'004, .galaxyId = 1450, .posZ = 4, .starType = 2, .param = R"({"roleId":901})"});
    const ExpeditionArgs args = expeditionTo(star);
    EXPECT_EQ(args.starId, 145'004);
    EXPECT_EQ(args.galaxyId, 1450);
    EXPECT_EQ(args.posZ, 4);
    EXPECT_EQ(args.starType, StarType::Earth);
    EXPECT_EQ(args.roleId, 901);
    EXPECT_EQ(args.monstertype, Monstertype::GALAXY_SIMPLE);
}

// The default name "Member N" is what row() searches by, so a member given another name cannot be
// found through it. The star id is 145'000 plus the role id, and the last visit lies one hour
// before kNow.
WireLeagueMember member(Long roleId, int job, std::string name = "") {
    return {.roleId = roleId,
            .roleName = name.empty() ? "Member " + std::to_string(roleId) : std::move(name),
            .roleImg = "1",
            .lastTime = kNow - kHourMs,
            .leagueJob = job,
            .starId = 145'000 + roleId};
}

struct MembersTest : testing::Test, test::TestClient {
    void SetUp() override {
        // Must come before a list is shown: the own row is recognised by this id and the status
        // texts need this clock.
        server.push(GC_ROLEINFO_SEND, {.roleId = kSelf, .curTimestamp = kNow});
        settle();
    }

    void openAs(int job) {
        // League and post are in place before the screen is created, because a row takes its
        // actions from the post known when it is built.
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801});
        server.push(GC_GETROLELEAGUEINFO, {.leagueJob = job});
        l_command->createModule(modules::Alliance_Members);
        settle();
    }

    void answer(std::vector<WireLeagueMember> members) {
        server.push(GC_GETLEAGUEMEMBER, {std::move(members)});
        settle();
    }
    /// A later list answers a look-up of its own, as the one after a confirmed action does.
    void answerAnew(std::vector<WireLeagueMember> members) {
        // Sends the look-up first, so that the list pushed next has a request to belong to.
        screen().requestMsg();
        answer(std::move(members));
    }

    static Alliance_MembersLogic& screen() {
        return *l_command->getLogic<Alliance_MembersLogic>(modules::Alliance_Members);
    }
    static Alliance_Rank1_ItemLogic& group(int job) { return screen().group(job); }

    // Builds the path from the member's name, so names must be unique within a test.
    static std::string row(Long roleId) {
        return "Alliance_Members_Item[\"Member " + std::to_string(roleId) + "\"]";
    }
    /// The top of a row's card, in the list's content.
    double topOf(Long roleId) const {
        // A card out of view gives 0, which would make a difference of two tops meaningless;
        // callers use it for rows in view.
        const Node* card = shown("Alliance_Members/" + row(roleId) + "/image_bg");
        return card ? card->sceneBounds().top() : 0;
    }
};

TEST_F(MembersTest, MembersGoToTheGroupOfTheirPostInTheAnswersOrderAndOtherPostsAreLeftOut) {
    openAs(5);
    EXPECT_EQ(server.sent(CG_GETLEAGUEMEMBER).size(), 1U);
    // The posts 0, 6 and -1 have no group, so members 3, 5 and 6 vanish without disturbing the
    // others. Members 1 and 4 share post 4 and keep the order they came in.
    answer({member(1, 4), member(2, 5), member(3, 0), member(4, 4), member(5, 6), member(6, -1)});
    EXPECT_EQ(group(5).memberCount(), 1U);
    ASSERT_EQ(group(4).memberCount(), 2U);
    EXPECT_EQ(group(4).rows().at(0)->member().roleId, 1);
    EXPECT_EQ(group(4).rows().at(1)->member().roleId, 4);
    for (const int job : {1, 2, 3}) {
        EXPECT_EQ(group(job).memberCount(), 0U) << job;
        EXPECT_TRUE(group(job).isOpen()) << "a group opens itself before any member arrives";
    }
    // The groups stand from the leader's down.
    EXPECT_GT(shown("Alliance_Members/Alliance_Rank5_Item")->sceneBounds().y,
              shown("Alliance_Members/Alliance_Rank1_Item")->sceneBounds().y);
    EXPECT_EQ(textOf("Alliance_Members/Alliance_Rank3_Item/label_zt"), "Military officers");

    // Every answer replaces the rows.
    answerAnew({member(7, 1)});
    // Member 7 alone is left: the old rows are gone from a group that the new list does not
    // mention.
    EXPECT_EQ(group(4).memberCount(), 0U);
    EXPECT_EQ(group(1).rows().size(), 1U);
}

TEST_F(MembersTest, GroupsFoldByThemselvesAndABarPushesTheRowsBelowItDown) {
    openAs(5);
    answer({member(1, 1), member(2, 1), member(3, 1), member(4, 3)});
    // Scene y grows upwards, so the upper row's top minus the lower one's is positive.
    const double pitch = topOf(1) - topOf(2);
    EXPECT_DOUBLE_EQ(pitch, kMemberRowPitch);

    tap("Alliance_Members/" + row(2) + "/image_bg");
    settle();
    EXPECT_TRUE(shown("Alliance_Members/" + row(2) + "/Sprite_Menu"));
    // The gap grows by exactly the bar's drop below the tapped row.
    EXPECT_DOUBLE_EQ(topOf(2) - topOf(3), kMemberRowPitch + kActionBarDrop);
    EXPECT_DOUBLE_EQ(topOf(1) - topOf(2), kMemberRowPitch) << "rows above stay";

    tap("Alliance_Members/Alliance_Rank1_Item/image_bg");
    settle();
    EXPECT_FALSE(group(1).isOpen());
    EXPECT_FALSE(shown("Alliance_Members/" + row(1)));
    EXPECT_TRUE(shown("Alliance_Members/" + row(4))) << "the other groups stay as they were";
    // Folding hides the rows but keeps them, so the second tap on the header brings member 2 back
    // with the bar still out.
    tap("Alliance_Members/Alliance_Rank1_Item/image_bg");
    settle();
    EXPECT_TRUE(shown("Alliance_Members/" + row(2) + "/Sprite_Menu")) << "the bar stays open";
    EXPECT_DOUBLE_EQ(topOf(2) - topOf(3), kMemberRowPitch + kActionBarDrop);
}

TEST_F(MembersTest, ADragOnARowOrAHeaderScrollsTheList) {
    openAs(5);
    std::vector<WireLeagueMember> many;
    // Twelve rows make the list long enough to scroll.
    for (Long roleId = 1; roleId <= 12; ++roleId)
        many.push_back(member(roleId, 1));
    answer(many);
    auto& list = dynamic_cast<ListView&>(*shown("Alliance_Members/listView_List"));
    // The braces need elements of a single type, hence the explicit std::string around the second
    // path. The Rank4 header belongs to an empty group and must pass the drag on just as a row
    // does.
    for (const std::string& path : {"Alliance_Members/" + row(2) + "/image_bg",
                                    std::string{"Alliance_Members/Alliance_Rank4_Item/image_bg"}}) {
        // The first drag leaves the list scrolled, which would let the second check pass without
        // any movement.
        list.scrollToTop();
        settle();
        const Vec2 from = shown(path)->sceneBounds().center();
        drag(from, from + Vec2{0, 200});
        settle();
        // Only a clear movement is asked for, not the full 200 of the drag.
        EXPECT_GT(list.scrollOffset().y, 50) << path;
        EXPECT_FALSE(shown("Alliance_Members/" + row(2) + "/Sprite_Menu")) << "a drag is no tap";
    }
}

TEST_F(MembersTest, RowsOfferWhatThePostAllowsAndTheOwnRowNothing) {
    openAs(5);
    answer({member(kSelf, 5), member(1, 4), member(2, 1)});
    const std::string self = "Alliance_Members/Alliance_Members_Item[\"Member 700\"]";
    EXPECT_FALSE(shown(self + "/Button_PZ"));
    // Tapping the own row is harmless: without a menu there is no bar to open.
    tap(self + "/image_bg");
    settle();
    EXPECT_FALSE(shown(self + "/Sprite_Menu"));

    tap("Alliance_Members/" + row(1) + "/image_bg");
    settle();
    // Button_PZ hands over the lead and Button_4 expels, both of which a leader may do to a
    // deputy; Button_3 would promote.
    EXPECT_TRUE(shown("Alliance_Members/" + row(1) + "/Button_PZ"));
    EXPECT_FALSE(shown("Alliance_Members/" + row(1) + "/Button_3")) << "no one is promoted to the lead";
    EXPECT_TRUE(shown("Alliance_Members/" + row(1) + "/Button_4"));

    // A post that changes while the list is open shows on the rows of the next answer only.
    server.push(GC_GETROLELEAGUEINFO, {.leagueJob = 2});
    EXPECT_TRUE(shown("Alliance_Members/" + row(1) + "/Button_PZ"));
    // With post 2 the new rows keep the bar, but only the two buttons that need no rank remain on
    // it.
    answerAnew({member(1, 4), member(2, 1)});
    tap("Alliance_Members/" + row(2) + "/image_bg");
    settle();
    EXPECT_TRUE(shown("Alliance_Members/" + row(2) + "/Button_1"));
    EXPECT_TRUE(shown("Alliance_Members/" + row(2) + "/Button_2"));
    EXPECT_FALSE(shown("Alliance_Members/" + row(2) + "/Button_3"));
    EXPECT_FALSE(shown("Alliance_Members/" + row(2) + "/Button_4"));
    EXPECT_FALSE(shown("Alliance_Members/" + row(2) + "/Button_PZ"));
}

TEST_F(MembersTest, TheStatusSaysOnlineOrHowLongAgoAndTheFutureIsASecondAgo) {
    openAs(1);
    auto online = member(1, 1);
    // A last visit below 1000 means online rather than a time; 999 and 1000 test the two sides of
    // that border.
    online.lastTime = 999;
    auto seen = member(2, 1);
    seen.lastTime = 1000;
    auto ahead = member(3, 1);
    // Fifty hours ahead of the server clock would give a negative span, which is shown as one
    // second.
    ahead.lastTime = kNow + 50 * kHourMs;
    auto recent = member(4, 1);
    recent.lastTime = kNow - 3 * kHourMs;
    answer({online, seen, ahead, recent});
    const auto status = [this](Long roleId) {
        return dynamic_cast<const Text*>(shown("Alliance_Members/" + row(roleId) + "/label_zt"));
    };
    EXPECT_EQ(status(1)->text(), "Online");
    EXPECT_EQ(status(1)->color(), (Color{33, 255, 0}));
    // From 1000 to kNow is 999'999'000 ms, or 11.57 days, and the fraction is dropped.
    EXPECT_EQ(status(2)->text(), "11 d ago");
    EXPECT_EQ(status(2)->color(), (Color{255, 255, 255}));
    EXPECT_EQ(status(3)->text(), "1 s ago");
    EXPECT_EQ(status(4)->text(), "3 h ago");
}

TEST_F(MembersTest, AConfirmedActionOutlivesTheRowsAndCarriesItsMemberByValue) {
    openAs(5);
    answer({member(1, 2), member(2, 1)});
    tap("Alliance_Members/" + row(1) + "/image_bg");
    tap("Alliance_Members/" + row(1) + "/Button_3");
    settle();
    ASSERT_TRUE(shown("AlertPanel"));
    EXPECT_THAT(textOf("AlertPanel/label_text"), testing::HasSubstr("Member 1"));
    // Another answer rebuilds every row while the question waits, and moves the member to another post.
    answerAnew({member(1, 3), member(2, 1)});
    tap("AlertPanel/button_confirm");
    const auto promoted = server.sent(CG_MODIFYLEAGUEJOB);
    ASSERT_EQ(promoted.size(), 1U);
    EXPECT_EQ(promoted[0].targetRoleId, 1);
    // Counted from the old post 2; reading the post again after the rebuild would have given 4.
    EXPECT_EQ(promoted[0].targetJob, 3) << "one above the post the member had when asked about";
    settle();

    // The handover is tested the same way: the rows are rebuilt between question and confirmation,
    // and the request must still name member 2.
    tap("Alliance_Members/" + row(2) + "/image_bg");
    tap("Alliance_Members/" + row(2) + "/Button_PZ");
    settle();
    answerAnew({member(2, 1)});
    tap("AlertPanel/button_confirm");
    EXPECT_EQ(server.sent(CG_TRANSFERLEAGUE).at(0).targetRoleId, 2);
    settle();

    // A no sends nothing.
    server.clearSent();
    tap("Alliance_Members/" + row(2) + "/image_bg");
    tap("Alliance_Members/" + row(2) + "/Button_4");
    settle();
    tap("AlertPanel/button_cancel");
    settle();
    // A confirmed expulsion begins with the look-up of the war marks, so its absence shows that
    // the cancelled one went no further.
    EXPECT_TRUE(server.sent(CG_LEAGUE_MARKINFO).empty());
}

TEST_F(MembersTest, AnExpulsionIsRefusedAtWarAndInPeaceTimeOutlivesARebuild) {
    openAs(5);
    answer({member(1, 1), member(2, 1)});
    // Stops right after the confirmation. At that point only the war marks have been asked for,
    // and the test decides with its next push how they turn out.
    const auto askToExpel = [this](Long roleId) {
        tap("Alliance_Members/" + row(roleId) + "/image_bg");
        tap("Alliance_Members/" + row(roleId) + "/Button_4");
        settle();
        tap("AlertPanel/button_confirm");
        settle();
    };
    askToExpel(1);
    ASSERT_EQ(server.sent(CG_LEAGUE_MARKINFO).size(), 1U);
    // A second status of 19 refuses the expulsion, as it refuses leaving in the hub; the 0 further
    // down lets it through.
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.status = 20}, {.status = 19}}});
    settle();
    EXPECT_TRUE(sees("only expel members while"));
    EXPECT_TRUE(server.sent(CG_KICKMEMBER).empty());

    askToExpel(2);
    // The list arrives between the confirmation and the war marks. Member 2 must still be the one
    // expelled, whatever it did to the rows.
    answer({});
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.status = 20}, {.status = 0}}});
    settle();
    const auto expelled = server.sent(CG_KICKMEMBER);
    ASSERT_EQ(expelled.size(), 1U);
    EXPECT_EQ(expelled[0].targetRoleId, 2);
}

TEST_F(MembersTest, OnlyTheResultsOfMemberActionsAreToldAndAGoodOneAsksForTheListAgain) {
    openAs(5);
    // Opening the screen already asked for the list once; without this the checks for a renewed
    // request would count it.
    server.clearSent();
    // The same code 18 is pushed for two requests. For the notice it must stay silent, since it
    // only has the deputy text when a member action was refused.
    server.push(GC_COMMON_RESULT_MSG, {CG_MODIFYLEAGUENOTICE.id, "18"});
    settle();
    EXPECT_FALSE(sees("deputy already"));
    server.push(GC_COMMON_RESULT_MSG, {CG_MODIFYLEAGUEJOB.id, "18"});
    settle();
    EXPECT_TRUE(sees("The alliance has its deputy already."));
    // A code that has no text of its own is named in the general one.
    server.push(GC_COMMON_RESULT_MSG, {CG_KICKMEMBER.id, "77"});
    settle();
    EXPECT_TRUE(sees("That did not work (code 77)."));
    // Failures were told but changed nothing, so the list is not asked for again.
    EXPECT_TRUE(server.sent(CG_GETLEAGUEMEMBER).empty());
    for (const auto request : {CG_MODIFYLEAGUEJOB.id, CG_TRANSFERLEAGUE.id, CG_KICKMEMBER.id})
        server.push(GC_COMMON_RESULT_MSG, {request, "1"});
    // Nothing settles in between, so the look-ups must go out while the results are being handled,
    // one for each success.
    EXPECT_EQ(server.sent(CG_GETLEAGUEMEMBER).size(), 3U);
}

TEST_F(MembersTest, TheViewButtonWaitsForItsOwnPlanetAndOpensTheFleetListOnce) {
    openAs(1);
    answer({member(1, 1)});
    tap("Alliance_Members/" + row(1) + "/image_bg");
    // Two quick taps send two requests, so two answers for planet 145'001 will come back. Only the
    // first may open the fleet list.
    tap("Alliance_Members/" + row(1) + "/Button_2");
    tap("Alliance_Members/" + row(1) + "/Button_2");
    EXPECT_EQ(server.sent(CG_GETSTARINFO).size(), 2U);
    EXPECT_EQ(server.sent(CG_GETSTARINFO).at(0).starId, 145'001);

    // Star 145'009 was not asked for by this screen, so its answer must neither open the list nor
    // use up the waiting look-up.
    server.push(GC_GETSTARINFO, {.starId = 145'009, .galaxyId = 1450, .posZ = 9});
    settle();
    EXPECT_EQ(l_command->getModuleByName(modules::Ship_Expedition), nullptr) << "another star's answer";
    server.push(GC_GETSTARINFO, {.starId = 145'001, .galaxyId = 1450, .posZ = 1, .starType = 2});
    settle();
    EXPECT_NE(l_command->getModuleByName(modules::Ship_Expedition), nullptr);
    // The fleet list is closed first, so that a wrong second opening would be noticed below.
    l_command->destoryModule(modules::Ship_Expedition);
    settle();
    server.push(GC_GETSTARINFO, {.starId = 145'001, .galaxyId = 1450, .posZ = 1, .starType = 2});
    settle();
    EXPECT_EQ(l_command->getModuleByName(modules::Ship_Expedition), nullptr)
        << "a second answer for two taps";
}

TEST_F(MembersTest, NamesOfAnyKindStayInTheirRow) {
    openAs(5);
    // The names hold control characters and a line break, a right-to-left override, and a run of
    // 30'000 letters. The images are just as odd, one a relative path and the others empty.
    const std::vector<std::string> names{"Ctrl\x01\x1b[2J\nName", "\u202eRTL \u05e9\u05dc\u05d5\u05dd",
                                         std::string(30'000, 'W')};
    std::vector<WireLeagueMember> members;
    for (std::size_t i = 0; i < names.size(); ++i) {
        members.push_back(member(static_cast<Long>(i + 1), 1, names[i]));
        members.back().roleImg = i == 0 ? "../x" : "";
    }
    answer(members);
    // These names do not fit the pattern of row(), so the rows are taken from the group directly.
    // Checking the count first keeps the loop from passing on an empty list.
    ASSERT_EQ(group(1).rows().size(), 3U);
    for (const Alliance_Members_ItemLogic* each : group(1).rows()) {
        const Node& card = *each->view->image_bg;
        // The label as laid out, not the raw text, has to fit: no name may grow wider than its
        // card.
        EXPECT_LE(each->view->label_name->sceneBounds().width, card.sceneBounds().width);
    }
}

}  // namespace
}  // namespace qf
