/*
 * Fills the profile's stores with pushed server replies, clears the profile as a logout does, and
 * checks that the stores read as empty while the account name set beforehand survives. The fake
 * server's list of sent requests is the second witness: clearing must send nothing, and the reads
 * at the end must ask the server again. The order of the reads therefore matters as much as their
 * results.
 */
#include "platform/core/Log.h"
#include "platform/core/MissingContent.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Buff.h"
#include "script/mvc/instance/model/profile/Profile_Building.h"
#include "script/mvc/instance/model/profile/Profile_Chat.h"
#include "script/mvc/instance/model/profile/Profile_City.h"
#include "script/mvc/instance/model/profile/Profile_Friend.h"
#include "script/mvc/instance/model/profile/Profile_Item.h"
#include "script/mvc/instance/model/profile/Profile_Packs.h"
#include "script/mvc/instance/model/profile/Profile_Queue.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"
#include "script/mvc/instance/model/profile/Profile_Task.h"
#include "script/mvc/instance/model/profile/Profile_Tech.h"
#include "script/mvc/instance/model/profile/Profile_Vip.h"
#include "script/network/Replies.h"
#include "script/network/Requests.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using ProfileTest = test::StoreTest;
using testing::ElementsAre;
using testing::IsEmpty;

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
    l_profile->role->account.userName = "next";
    // Drops whatever was sent while the replies were handled, so that the lists checked below hold
    // only what clear() and the later reads send.
    server.clearSent();

    l_profile->clear();

    EXPECT_THAT(server.sentIds(), IsEmpty());
    const Profile& p = *l_profile;
    EXPECT_EQ(p.role->account.userName, "next");
    // These reads must not send anything: the list of sent requests is not emptied again before
    // the last check, which allows three entries. Each line joins several stores with ||, so a
    // failure means that at least one of them kept its data.
    EXPECT_FALSE(p.role->hasRoleData() || p.role->getCurTimestamp() || p.role->isOpenAct(ActType::LOTTERY));
    EXPECT_FALSE(p.city->hasCityData() || p.building->hasBuilding(1001) || p.tech->hasTech(1001));
    EXPECT_FALSE(p.buff->getBuffById(1) || p.item->getItemInfoWithId(1) || p.vip->getVipInfo());
    EXPECT_FALSE(p.queue->getQueueDateWithId(QueueType::Build, 1) || p.queue->getHepCount());
    EXPECT_FALSE(p.task->hasTaskList(TaskType::Daily) || p.task->getUpdateTaskInfo());
    EXPECT_FALSE(p.chat->getUpdateChat() || p.chat->getNewChatNum() || p.friend_->getFriendOnlineCount());

    // Reading these three while they are empty sends a request for each, in this order. A store
    // that still counted itself as loaded after clear() would send none and leave a gap in the
    // list.
    EXPECT_THAT(p.chat->getChatListByType(ChatType::Private), IsEmpty());
    EXPECT_THAT(p.friend_->getFriendList(FriendType::Friend), IsEmpty());
    EXPECT_FALSE(p.packs->getOnLineGift());
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETCHATLIST.id, CG_GETFRIENDLIST.id, CG_GET_ONLINE_GIFT.id));
}

}  // namespace
}  // namespace qf
