/*
 * Keeps the server's latest answer for each rank board and lets it count only for a limited time.
 * askForRankList() sends a request only when getRankList() has nothing current, and setRankList()
 * stores what comes back.
 */
#include "script/stores/Profile_Rank.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Rank.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

bool isKnownBoard(RankType type) {
    return std::ranges::find(RankListType, type) != RankListType.end();
}

bool isAllianceBoard(RankType type) {
    return type == RankType::KILL_UNION || type == RankType::BATTLE_PORER_UNION;
}

Profile_Rank::Profile_Rank() {
    listen(GC_GET_RANK_LIST, &Profile_Rank::setRankList);
}

void Profile_Rank::clear() {
    boards_.clear();
}

Shared<RankRecord> Profile_Rank::getRankList(RankType type) const {
    const auto held = boards_.find(type);
    // An answer is out of date from the moment `until` is reached. It stays in the map, unseen,
    // until the next request or answer removes it.
    if (held != boards_.end() && held->second.until > l_profile->role->getCurTimestamp())
        return held->second.answer;
    return nullptr;
}

void Profile_Rank::askForRankList(RankType type) {
    if (getRankList(type)) return;
    boards_.erase(type);
    l_msgSender->sendMessage(CG_GET_RANK_LIST, {.rankType = toInt(type)});
}

void Profile_Rank::setRankList(const GetRankListBackMessage& message) {
    // No screen shows a board that the menu does not list.
    if (!isKnownBoard(RankType{message.rankType})) return;
    const Long now = l_profile->role->getCurTimestamp();
    // The later time wins: with a refresh time of 0, or one already past, the answer would
    // otherwise expire on arrival and the next ask would send another request.
    boards_[RankType{message.rankType}] = {std::make_shared<RankRecord>(message),
                                           std::max(message.nextRefreshTime, now + kLeastHoldMillis)};
}

}  // namespace qf
