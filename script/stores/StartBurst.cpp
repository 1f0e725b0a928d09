/*
 * Sends the login requests in a fixed order, from the guides to the packs, without waiting for an
 * answer in between. What a later request needs must therefore be known already, not taken from an
 * earlier reply.
 */
#include "script/stores/StartBurst.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Hero.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/Mail.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/Role.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Packs.h"
#include "script/stores/ShipClasses.h"

namespace qf {
namespace {

constexpr int kMailTabs = 4;

}  // namespace

void sendStartBurst() {
    // The guides are asked for only while the guide is switched on.
    if (l_guideModel->guideOpen) l_msgSender->sendMessage(CG_GET_GUIDES);
    l_msgSender->sendMessages(CG_ROLEINFO_REV, CG_GET_VIP_INFO, CG_GETCITYINFO, CG_GETBUILDING,
                              CG_GETTECHINFO, CG_GET_QUEUE_LIST, CG_GET_ITEM_LIST);
    // Tabs count from 1, so the loop includes the last one. Each asks for its first page only.
    for (int tab = 1; tab <= kMailTabs; ++tab) {
        l_msgSender->sendMessage(CG_GETMAILLIST, {.mailPageIndex = tab, .pageNo = 1});
    }
    requestFleetTemplates();
    // The fleet request leaves this class out.
    requestOwnTemplates(kDefensePlatform);
    l_msgSender->sendMessages(CG_GET_HERO_LIST, CG_GETLEAGUEINFO, CG_GET_ARMY_LIST, CG_GETBUFFLIST,
                              CG_GET_SERVER_TIME, CG_GET_ACT_SWITCH);
    l_profile->packs->askForAllPacks();
}

}  // namespace qf
