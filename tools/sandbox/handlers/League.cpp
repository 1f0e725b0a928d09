#include "tools/sandbox/handlers/League.h"

#include <algorithm>
#include <string_view>

#include "script/mvc/instance/model/profile/Profile_Union.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/model/Hub.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Role.h"

namespace qf::sandbox {
namespace {

constexpr int kLeader = toInt(JobType::LEADER);
constexpr int kDeputy = toInt(JobType::DEPUTY);

GetLeagueInfoBackMessage leagueInfo(Player& player) {
    const auto& league = player.state<LeagueState>();
    GetLeagueInfoBackMessage info = league.info;
    if (!league.isMember()) return info;

    if (league.membership.leagueJob == kLeader) info.chairManName = player.identity.roleName;
    info.maxNum = player.sheets.league_league_member.getLeagueNum<int>(info.leagueLevel);
    info.memberNum = 1;
    info.totalFight = static_cast<int>(fightPower(player));
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.allianceId != info.leagueId) continue;
        ++info.memberNum;
        info.totalFight += neighbour.fightPower;
    }
    return info;
}

GetRoleLeagueInfoBackMessage membership(Player& player) {
    return player.state<LeagueState>().membership;
}

void leave(LeagueState& league) {
    league.info = {};
    league.membership = {};
}

LeagueResult quit(Player& player) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    if (league.membership.leagueJob == kLeader) return LeagueResult::LeaderMustDisband;
    leave(league);
    return LeagueResult::Done;
}

LeagueResult disband(Player& player) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    if (league.membership.leagueJob != kLeader) return LeagueResult::NotAllowed;
    leave(league);
    return LeagueResult::Done;
}

/// A notice is plain text that fits; what the members read is kept as the server got it.
bool isFitNotice(std::string_view notice) {
    return !notice.empty() && notice.size() <= kNoticeBytes &&
           std::ranges::none_of(notice, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

LeagueResult writeNotice(Player& player, const ModifyLeagueNoticeMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    const int job = league.membership.leagueJob;
    if (job != kLeader && job != kDeputy) return LeagueResult::NotAllowed;
    if (!isFitNotice(request.leagueNotice)) return LeagueResult::NoticeRejected;
    league.info.leagueNotice = request.leagueNotice;
    return LeagueResult::Done;
}

}  // namespace

void LeagueState::seedVeteran(Player& player) {
    const Alliance& alliance = kAlliances.front();
    const Long founded = player.identity.createTime + 3 * kDay;
    info = {.isHaveLeague = 1,
            .leagueId = alliance.id,
            .leagueName = std::string{alliance.name},
            .leagueShort = std::string{alliance.tag},
            .leagueImg = std::string{alliance.emblem},
            .leagueNotice = "Help each other's queues daily. We hold the beacon at all costs.",
            .leagueLevel = alliance.level,
            .joinType = 1,
            .createTime = founded,
            .resourceA = 1'240'000,
            .resourceB = 1'115'000,
            .resourceC = 742'000,
            .resourceD = 508'000,
            .leagueResourceA = 14'200,
            .leagueResourceB = 7'600,
            .leagueResourceC = 3'900,
            .leaguePay = 86'000,
            .roleMedel = 5'400,
            .roleContribution = 12'750};
    membership = {.leagueJob = kLeader, .joinTime = founded, .signNum = 23, .isSignAble = 1};
}

void addLeague(Features& features) {
    features.keep<LeagueState>();
    features.on(CG_GETLEAGUEINFO, GC_GETLEAGUEINFO, leagueInfo);
    features.on(CG_GETROLELEAGUEINFO, GC_GETROLELEAGUEINFO, membership);
    features.on(CG_QUITLEAGUE, quit);
    features.on(CG_DISBANDLEAGUE, disband);
    features.on(CG_MODIFYLEAGUENOTICE, writeNotice);
}

}  // namespace qf::sandbox
