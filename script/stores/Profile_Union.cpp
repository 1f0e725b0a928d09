/*
 * Merges the alliance answers into one UnionRecord and asks for whatever depends on them. An
 * alliance answer that shows membership triggers requestBelongings(), which also asks for the
 * player's post; a post that arrives while no alliance is held asks for the alliance in turn. This
 * exchange ends because a post that finds an alliance held asks for nothing, and neither does an
 * alliance answer without membership.
 */
#include "script/stores/Profile_Union.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GalaxyRecord.h"
#include "script/stores/ShipClasses.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

// Runs for every alliance answer that shows membership, not just the first, so a repeated answer
// requests all of this again.
void requestBelongings(Long leagueId) {
    l_msgSender->sendMessage(CG_GETROLELEAGUEINFO);
    l_msgSender->sendMessage(CG_GETLEAGUEHERS);
    for (const ShipType shipType : kLeagueShipTypes) {
        requestLeagueTemplates(shipType, leagueId);
    }
    for (const ShipType shipType : kLeagueShipTypes) {
        l_msgSender->sendMessage(CG_LEAGUESOLDIER_LIST, {.tableType = toInt(shipType)});
    }
    l_msgSender->sendMessages(CG_GET_LEAGUEARMY_LIST, CG_GET_LEAGUEBUFF_LIST, CG_GET_ALLY_INFO_FORSTAR);
}

// NONE counts as peace just as PEACE does.
bool isPeaceful(const WireBattleMarkStar& mark) {
    const State_Enum state{mark.status};
    return state == State_Enum::PEACE || state == State_Enum::NONE;
}

}  // namespace

bool hasPermission(POWER power, JobType job) {
    using enum POWER;
    // Has to come first: the next line grants TYPE18 and above to every post, and the job 0 that
    // union_ holds before any answer would otherwise get them too.
    if (job < JobType::MEMBERS || job > JobType::LEADER) return false;
    if (job == JobType::LEADER || power >= TYPE18) return true;
    // These ranges rest on the order of POWER, so an entry inserted inside one joins it. A deputy
    // gets 6 to 17 without 16, and the military post 10 to 13, so Research, which is 14, is
    // refused to the latter.
    if (job == JobType::DEPUTY) return power >= TYPE6 && power != TYPE16;
    if (job == JobType::MILITARY) return power >= TYPE10 && power <= TYPE13;
    return job == JobType::TECHNOLOGY && (power == Research || power == TYPE15);
}

Profile_Union::Profile_Union() {
    listen(GC_GETLEAGUEINFO, &Profile_Union::setUnionInfo);
    listen(GC_GETROLELEAGUEINFO, &Profile_Union::setRoleUnionInfo);
    listen(GC_REQUEST_LEAGUE_GIFT_LIST, &Profile_Union::setGiftList);
    listen(GC_GET_LEAGUEBUFF_LIST, &Profile_Union::setBuffList);
    listen(GC_ALLY_INFO_FORSTAR, &Profile_Union::setLeagueAllyInfo);
}

void Profile_Union::clear() {
    union_ = {};
    gifts_.clear();
    buffs_.clear();
    peaceQuestions_.dropPendingWork();
}

bool Profile_Union::checkPermission(POWER power, std::optional<JobType> job) const {
    if (hasPermission(power, job.value_or(JobType{union_.leagueJob}))) return true;
    warnNoPermission(l_lang->getClientText("Profile_Union_NOJURISDICTION"));
    return false;
}

bool Profile_Union::getIsAllyByGalaxyID(int galaxyId) const {
    return std::ranges::count(union_.allyList, galaxyId, &WireAllyInfo::belongGalaxy) > 0;
}

void Profile_Union::isInPeaceTime(Callback<void(bool)> callback) {
    auto answer = [callback = std::move(callback)](const LeagueBattleMarkStarInfoBackMessage& message) {
        // One peaceful mark is enough, and an empty list answers false.
        callback(std::ranges::any_of(message.battleForClientList, isPeaceful));
    };
    // The slot is in place before the request goes out, and peaceQuestions_ owns it so that
    // clear() can drop it.
    l_bus->addOneTimeSlot(&peaceQuestions_, GC_LEAGUE_BATTLEMARK_STAR_INFO, std::move(answer));
    l_msgSender->sendMessage(CG_LEAGUE_MARKINFO, {.getType = 0});
}

void Profile_Union::setUnionInfo(const GetLeagueInfoBackMessage& message) {
    static_cast<GetLeagueInfoBackMessage&>(union_) = message;
    // Reads the flag that the assignment above has just merged, so the order matters. The ally
    // list is not part of that assignment and stays until its own answer comes.
    if (isHaveLeague()) requestBelongings(message.leagueId);
    l_bus->emit(g_signal_Union_Info);
}

void Profile_Union::setRoleUnionInfo(const GetRoleLeagueInfoBackMessage& message) {
    static_cast<GetRoleLeagueInfoBackMessage&>(union_) = message;
    // A post without an alliance means that the player has just been let in.
    if (!isHaveLeague()) l_msgSender->sendMessage(CG_GETLEAGUEINFO);
    l_bus->emit(g_signal_Union_Post);
}

void Profile_Union::setGiftList(const GetRequestLeagueGiftListBackMessage& message) {
    gifts_.clear();
    for (const WireLeagueGift& entry : message.giftList) {
        gifts_.replace(entry.id,
                       {.id = entry.id,
                        .giftId = entry.giftId,
                        .validTime = entry.validTime,
                        .name = std::string{l_cfg2profile->item_Item_Use.getItemName(entry.giftId)}});
    }
    // Needs the gifts from the loop above: a count for an id that is not among them is ignored,
    // and a gift without a count keeps getCount empty.
    for (const WireLeagueGiftCount& entry : message.LeagueGiftForClentist) {
        if (const auto gift = gifts_.edit(entry.id)) gift->getCount = entry.getCount;
    }
}

void Profile_Union::setBuffList(const GetLeagueBuffListBackMessage& message) {
    buffs_.clear();
    for (const WireLeagueBuff& entry : message.leagueBuffList) {
        // Makes new records each time, so a list handed out earlier keeps its old contents.
        buffs_.push_back(std::make_shared<UnionBuffRecord>(entry));
    }
    l_bus->emit(g_signal_Union_Buffs);
}

void Profile_Union::setLeagueAllyInfo(const AllyInfoForStarMessage& message) {
    union_.allyList = message.allyInfoForStarList;
    l_bus->emit(g_signal_Union_Allies);
}

}  // namespace qf
