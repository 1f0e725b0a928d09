/*
 * Registers one handler for each of the four target messages and asks for the history ranking
 * while none is held; clear() forgets all four answers, so the next askForWorldHISRank() sends a
 * request again.
 */
#include "script/stores/Profile_Target.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mission.h"

namespace qf {

Profile_Target::Profile_Target() {
    listen(GC_GET_PERSONAL_TARGET, &Profile_Target::setPersonalTarget);
    listen(GC_GET_WORLD_HISRANK, &Profile_Target::setWorldHISRank);
    listen(GC_GET_WORLD_TARGET, &Profile_Target::setWorldTarget);
    listen(GC_GET_WORLD_TARGET_SHOP, &Profile_Target::setTargetShopList);
}

void Profile_Target::clear() {
    personal_.reset();
    world_.reset();
    ranking_.reset();
    shop_.reset();
}

void Profile_Target::askForWorldHISRank() const {
    if (!ranking_) l_msgSender->sendMessage(CG_GET_WORLD_HISRANK);
}

}  // namespace qf
