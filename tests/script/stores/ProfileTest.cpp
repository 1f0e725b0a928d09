/*
 * Tests the stores together through the one Profile that holds them, with server messages as their
 * input. One case pushes random messages and looks for a crash, two log out and check that the old
 * account's data, open questions and "already asked" marks are gone, and one pushes the same fleet
 * in every order. After a logout, what a store sends tells as much as what it holds, so these
 * cases empty the record of sent requests just before they clear.
 */
#include <limits>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/MissingContent.h"
#include "script/network/Replies.h"
#include "script/network/Requests.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Packs.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Task.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/Profile_Vip.h"
#include "script/stores/Profile_World.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using ProfileTest = test::StoreTest;
using testing::ElementsAre;
using testing::IsEmpty;

/// Fills messages with values that are likely to collide with each other, or to be out of range.
class Garbler {
public:
    // Both the entry for a whole message and the visitor that visitFields calls back with a
    // record's fields, so nested records are filled by recursion. The fold goes from left to
    // right, which keeps the draws in a fixed order.
    void operator()(auto&... fields) { (fill(fields), ...); }

    // True about once in count calls. Zero isn't allowed, as it would be the divisor.
    bool oneIn(unsigned count) { return random_() % count == 0; }

private:
    // Being more constrained, this overload wins over the one for any record. The braces forbid
    // narrowing, so a message with a bool or unsigned field won't compile here because of the -1.
    template <std::integral Whole>
    void fill(Whole& field) {
        using Limits = std::numeric_limits<Whole>;
        // Small ids dominate so that messages refer to each other's records; the 1 is listed twice
        // and comes up in 2 of 11 draws.
        field = pick<Whole>({0, 1, 1, 2, 3, 4, -1, 1001, 1004, Limits::min(), Limits::max()});
    }

    // Covers what the stores parse out of text: lists with empty or non-numeric parts, JSON that
    // breaks off or has the wrong shape, and job details with a level of 1e99, which no integer
    // type here can hold.
    void fill(std::string& field) {
        field = pick<const char*>(
            {"", "1", "1,2147483647,,x", "1=2|3", "{", "[1,[]]", R"({"isFinished":1})",
             R"({"isFinished":0,"type":1,"nowLv":1e99,"shipType":1,"soldierTemplateId":"1"})"});
    }

    template <class Element>
    void fill(std::vector<Element>& field) {
        // None, one, or enough elements for two of them to share an id.
        field.resize(pick({0U, 1U, 3U}));
        for (Element& element : field) {
            fill(element);
        }
    }

    // The fallback for the remaining types: a record with kFieldNames is walked field by field,
    // and anything else keeps the value it was created with.
    void fill(auto& record) {
        if constexpr (requires { record.kFieldNames; }) record.visitFields(*this);
    }

    template <class Value>
    Value pick(std::initializer_list<Value> values) {
        // An initializer_list has no index operator, hence std::data. The list must not be empty,
        // since its size is the divisor.
        return std::data(values)[random_() % values.size()];
    }

    // The fixed seed gives the same messages on each run, so a failure can be repeated.
    std::mt19937 random_{1};
};

TEST_F(ProfileTest, SurvivesGarbledMessagesInAnyOrder) {
    const log::Capture quiet;
    const Published<MissingContent> tolerated{l_missing};
    Garbler garble;
    for (int round = 0; round < 100; ++round) {
        forEachReply([&]<class Message>(Reply<Message> reply, auto...) {
            // About two in three replies are left out of each round. Over a hundred rounds a
            // message thus arrives with and without the ones it builds on.
            if (!garble.oneIn(3)) return;
            Message message;
            garble(message);
            server.push(reply, message);
        });
        // Lets time pass between rounds, so timers set from garbled end times get to run as well.
        skip(1);
        if (garble.oneIn(10)) l_profile->clear();
    }

    l_profile->clear();
    // Surviving isn't enough: after a clear, a well-formed list must give exactly its own count, 2
    // of item 1, with nothing left from the rounds.
    server.push(GC_RE_ITEM_LIST, {{{1, 2}}});
    EXPECT_EQ(l_profile->item->getItemCount(1), 2);
}

TEST_F(ProfileTest, ALogoutLeavesNothingOfTheAccountButWhatTheNextLoginHasSet) {
    server.push(GC_ROLEINFO_SEND, {.roleName = "Ada", .curTimestamp = 5});
    server.push(GC_GET_ACT_SWITCH, {{{1, 1}}});
    server.push(GC_GETCITYINFO, {.galaxyId = 1});
    server.push(GC_GETBUILDING, {{{1, 1, 1, 1}}});
    server.push(GC_GETTECHINFO, {{{1, "1", "1"}}});
    server.push(GC_GETBUFFLIST, {{{1, 1, 1, 9}}});
    server.push(GC_RE_QUEUE_LIST, {{{1, 1001, 9, "{}"}}});
    server.push(GC_LIST_COUNT_TO_CLIENT, {2});
    server.push(GC_RE_ITEM_LIST, {{{1, 1}}});
    server.push(GC_GET_VIP_INFO, {1, 1, 9});
    server.push(GC_RE_ONLINE_GIFT, {1, 1});
    server.push(GC_MISSION_TRIGGER, {{1, "", 1}, 1});
    server.push(GC_UPDATECHAT, {{.isSelf = kChatFromOther}, 3});
    server.push(GC_GETFRIENDLIST, {1, {{.roleId = 5}}});
    server.push(GC_MYFRIENDONLINECOUNT, {3});
    // Set before the clear, as the next login does it. The clear has to tell this field from the
    // data that the server sent.
    l_profile->role->account.userName = "next";
    server.clearSent();

    l_profile->clear();

    // Clearing must not make a store ask for its data again, since there may be no account to ask
    // for.
    EXPECT_THAT(server.sentIds(), IsEmpty());
    const Profile& p = *l_profile;
    EXPECT_EQ(p.role->account.userName, "next");
    // The joined checks fail if even one store kept its data, but the message won't say which;
    // split the line to find out.
    EXPECT_FALSE(p.role->hasRoleData() || p.role->getCurTimestamp() || p.role->isOpenAct(ActType::LOTTERY));
    EXPECT_FALSE(p.city->hasCityData() || p.building->hasBuilding(1001) || p.tech->hasTech(1001));
    EXPECT_FALSE(p.buff->getBuffById(1) || p.item->getItemInfoWithId(1) || p.vip->getVipInfo());
    EXPECT_FALSE(p.queue->getQueueDateWithId(QueueType::Build, 1) || p.queue->getHepCount());
    EXPECT_FALSE(p.task->hasTaskList(TaskType::Daily));
    EXPECT_FALSE(p.chat->getNewChatNum() || p.friend_->getFriendOnlineCount());

    EXPECT_THAT(p.chat->getChatListByType(ChatType::Private), IsEmpty());
    EXPECT_THAT(p.friend_->getFriendList(FriendType::Friend), IsEmpty());
    EXPECT_FALSE(p.packs->getOnLineGift());
    // A store that remembered having asked for the earlier account would stay silent here and
    // leave the next one with empty lists. Each of the three calls must therefore send its
    // request.
    p.chat->askForChatList(ChatType::Private);
    p.friend_->askForList(FriendType::Friend);
    p.packs->askForOnLineGift();
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETCHATLIST.id, CG_GETFRIENDLIST.id, CG_GET_ONLINE_GIFT.id));
}

TEST_F(ProfileTest, TheNextAccountInheritsNoFleetsAllianceOrThreats) {
    // In a sheet's text # separates the rows, the first being the column names, and @ separates
    // the cells. This one has a single galaxy with id 1 and type 1.
    sheets.add("World_galaxy", "id@galaxyType#1@1");
    server.push(GC_RE_TEMPLATE_LIST, {{{.id = 1, .shipType = 6}}});
    server.push(GC_RE_SOLDIER_LIST, {});
    server.push(GC_RE_HERO_LIST, {{{.id = 1}}});
    server.push(GC_RE_ARMY_LIST, {{{.id = 1}}});
    server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1});
    server.push(GC_REQUEST_LEAGUE_GIFT_LIST, {{{.id = 1}}, {}});
    server.push(GC_GET_LEAGUEBUFF_LIST, {{{.id = 1}}});
    server.push(GC_LEAGUESHIPDISCOUNT, {1, 1, 6});
    server.push(GC_LEAGUEHERODISCOUNT, {{{.id = 1}}});
    server.push(GC_GET_LEAGUEARMY, {.id = 1});
    server.push(GC_GETSTARINFO, {.starId = 1, .galaxyId = 1});
    server.push(GC_GETDETECTMSG, {{{.msg = "seen|1"}}});
    server.push(GC_GETBATTLEINFO, {{{.ackRoleId = 1}}});
    const Profile& p = *l_profile;
    Owner tile;
    // Leaves a question open across the logout. The answer is pushed only after the clear, and the
    // callback fails the test if it's still waiting then.
    p.world->askForGalaxyStars(1, {&tile, [] { ADD_FAILURE() << "asked for by the earlier account"; }});
    p.unionShip->askForLeagueTemplateDateById(1);
    // A screen may still hold such a record when the account changes, so the clear has to let go
    // of it without emptying it.
    const auto held = p.unionShip->getLeagueTemplateDateById(1);
    server.clearSent();

    l_profile->clear();

    EXPECT_EQ(held->shipType, 6);
    EXPECT_FALSE(p.flagShip->getHeroDateWithId(1) || p.army->getArmyDateWithId(1) ||
                 p.world->getStarInfo(1, 1));
    EXPECT_FALSE(p.flagShip->hasHeroList() || p.army->hasArmyList() || p.union_->isHaveLeague());
    EXPECT_FALSE(p.unionShip->getHeroDateWithId(1) || p.unionShip->getLeagueArmyDateWithId(1));
    EXPECT_FALSE(p.unionShip->getLeagueSoldierByTypeID(UnionShipType::UnionType6, 1));
    EXPECT_TRUE(p.union_->getGiftList().empty() && p.union_->getBuffList().empty());
    // The answer to the question asked before the clear; it must find nobody waiting.
    server.push(GC_GETGALAXYSTARS, {{{.starId = 2, .galaxyId = 1}}});

    p.ship->askForTemplateList(ShipType::Type6);
    EXPECT_THAT(p.ship->getTemplateList(ShipType::Type6), IsEmpty());
    p.unionShip->askForLeagueShipList(ShipType::Type6);
    EXPECT_THAT(p.unionShip->getLeagueShipByType(ShipType::Type6), IsEmpty());
    p.world->askForDetectMsg();
    EXPECT_THAT(p.world->getDetectMsg(), IsEmpty());
    p.world->askForBattleInfoList();
    EXPECT_THAT(p.world->getBattleInfoList(), IsEmpty());
    // The template request appears twice because the role's own ships and the alliance's ships are
    // asked for with the same message, and neither store may count the other's request as its own.
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GET_TEMPLATE_LIST.id, CG_GET_TEMPLATE_LIST.id,
                                              CG_GETDETECTMSG.id, CG_GETBATTLEINFO.id));
}

TEST_F(ProfileTest, FleetMessagesInAnyOrderAndWithoutSheetsGiveTheSameFleet) {
    const WireArmy army{.id = 3, .heroId = 2, .soldiers = R"([{"templateId":"1","num":5}])"};
    const std::function<void()> messages[]{
        [&] { server.push(GC_SOLDIER_TEMPLATE_UPDATE, {.id = 1, .shipType = 1, .parts = "10=1"}); },
        [&] { server.push(GC_SOLDIER_UPDATE, {.templateId = 1, .shipType = 1, .num = 5, .flag = 2}); },
        [&] { server.push(GC_HERO_UPDATE, {{.id = 2}}); },
        [&] { server.push(GC_RE_HERO_EQUIP, {.id = 9, .heroId = 2, .equipLevel = -1}); },
        [&] { server.push(GC_ARMY_UPDATE, army); },
    };
    // Has to start sorted: next_permutation goes on to the last order and stops, so only this
    // start covers all 120 orders of the five messages.
    std::array order{0, 1, 2, 3, 4};
    do {
        // Without this, the second order would find the fleet already complete from the first and
        // prove nothing.
        l_profile->clear();
        for (const int index : order) {
            messages[index]();
        }
        // The fleet is looked up by its hero, so the link must hold even when the hero arrives
        // after the army that names it, or equipment before its hero.
        const auto fleet = l_profile->army->getArmyInfoByHeroId(2);
        ASSERT_TRUE(fleet && fleet->Tonnage);
        EXPECT_THAT(fleet->soldiers, ElementsAre(ShipStack{1, 5}));
        EXPECT_EQ(fleet->Combat_Power, 0);
    } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace qf
