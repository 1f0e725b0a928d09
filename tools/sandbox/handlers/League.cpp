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
    info.memberNum = 1 + static_cast<int>(league.admitted.size());
    info.totalFight = static_cast<int>(fightPower(player));
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.allianceId != info.leagueId) continue;
        ++info.memberNum;
        info.totalFight += neighbour.fightPower;
    }
    return info;
}

/// Only a member hears of a post: any answer of this kind moves the no-alliance screen on to the hub.
void membership(Player& player) {
    const auto& league = player.state<LeagueState>();
    if (league.isMember()) player.push(GC_GETROLELEAGUEINFO, league.membership);
}

/// How an alliance takes members: 1 anyone at once, 2 by approval.
constexpr int kOpen = 1;
constexpr int kByApproval = 2;
constexpr Long kApprovalTime = kMinute;

int joinTypeOf(Player& player, const Alliance& alliance) {
    const auto& league = player.state<LeagueState>();
    if (league.isMember() && league.info.leagueId == alliance.id) return league.info.joinType;
    return alliance.id == kAlliances.back().id ? kByApproval : kOpen;
}

std::string_view leaderOf(const Alliance& alliance) {
    for (const Neighbour& neighbour : kNeighbours)
        if (neighbour.allianceId == alliance.id) return neighbour.name;
    return {};
}

WireLeague listed(Player& player, const Alliance& alliance) {
    const auto& league = player.state<LeagueState>();
    WireLeague entry{
        .leagueId = alliance.id,
        .leagueName = std::string{alliance.name},
        .leagueShort = std::string{alliance.tag},
        .leagueImg = std::string{alliance.emblem},
        .leagueLevel = alliance.level,
        .chairManName = std::string{leaderOf(alliance)},
        .createTime = player.identity.createTime - 30 * kDay,
        .isApply = findBy(league.applications, &LeagueApplication::leagueId, alliance.id) ? 1 : 0};
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.allianceId != alliance.id) continue;
        ++entry.memberNum;
        entry.totalFight += neighbour.fightPower;
    }
    if (league.isMember() && league.info.leagueId == alliance.id) {
        const GetLeagueInfoBackMessage info = leagueInfo(player);
        entry.memberNum = info.memberNum;
        entry.totalFight = info.totalFight;
        entry.chairManName = info.chairManName;
    }
    return entry;
}

GetLeagueListBackMessage leagueList(Player& player) {
    GetLeagueListBackMessage list{.pageNo = 1, .totalPageNo = 1};
    for (const Alliance& alliance : kAlliances)
        list.leagueList.push_back(listed(player, alliance));
    return list;
}

bool containsFolded(std::string_view text, std::string_view words) {
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return !std::ranges::search(text, words, {}, fold, fold).empty();
}

/// Alliances whose name or tag holds the words, whatever their case.
GetLeagueListBackMessage findByName(Player& player, const GetLeagueByNameMessage& request) {
    GetLeagueListBackMessage list{.pageNo = 1, .totalPageNo = 1};
    if (request.name.empty()) return list;
    for (const Alliance& alliance : kAlliances) {
        if (containsFolded(alliance.name, request.name) || containsFolded(alliance.tag, request.name))
            list.leagueList.push_back(listed(player, alliance));
    }
    return list;
}

void enter(Player& player, const Alliance& alliance) {
    auto& league = player.state<LeagueState>();
    league.applications.clear();
    league.info = {.isHaveLeague = 1,
                   .leagueId = alliance.id,
                   .leagueName = std::string{alliance.name},
                   .leagueShort = std::string{alliance.tag},
                   .leagueImg = std::string{alliance.emblem},
                   .leagueNotice = "Welcome aboard. Ask for help on every long queue.",
                   .leagueLevel = alliance.level,
                   .joinType = joinTypeOf(player, alliance),
                   .chairManName = std::string{leaderOf(alliance)},
                   .createTime = player.identity.createTime - 30 * kDay,
                   .resourceA = 320'000,
                   .resourceB = 280'000,
                   .resourceC = 150'000,
                   .resourceD = 90'000,
                   .leaguePay = 12'000};
    league.membership = {.leagueJob = toInt(JobType::MEMBERS), .joinTime = player.now(), .isSignAble = 1};
}

LeagueResult join(Player& player, const JoinLeagueMessage& request) {
    auto& league = player.state<LeagueState>();
    if (league.isMember()) return LeagueResult::AlreadyMember;
    const Alliance* alliance = findBy(kAlliances, &Alliance::id, request.leagueId);
    if (!alliance) return LeagueResult::NoSuchAlliance;
    if (joinTypeOf(player, *alliance) == kOpen) {
        enter(player, *alliance);
        return LeagueResult::Done;
    }
    if (!findBy(league.applications, &LeagueApplication::leagueId, alliance->id))
        league.applications.push_back({alliance->id, player.now() + kApprovalTime});
    return LeagueResult::Applied;
}

LeagueResult withdraw(Player& player, const CancelJoinLeagueMessage& request) {
    auto& applications = player.state<LeagueState>().applications;
    const auto erased =
        std::erase_if(applications, [&](const auto& one) { return one.leagueId == request.leagueId; });
    return erased ? LeagueResult::Done : LeagueResult::NoApplication;
}

/// The leaders grant the oldest application that is due, and the player hears of the new post.
void grantDueApplications(Player& player) {
    auto& league = player.state<LeagueState>();
    if (league.isMember() || league.applications.empty()) return;
    const LeagueApplication first = league.applications.front();
    if (first.grantAt > player.now()) return;
    const Alliance* alliance = findBy(kAlliances, &Alliance::id, first.leagueId);
    if (!alliance) {
        league.applications.erase(league.applications.begin());
        return;
    }
    enter(player, *alliance);
    player.push(GC_GETROLELEAGUEINFO, league.membership);
}

/// The alliance that the player founds takes the first id after those of the neighbourhood.
constexpr Long kFoundedId = 850;

bool isShowable(std::string_view name) {
    return std::ranges::none_of(name,
                                [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; });
}

bool isEmblem(std::string_view img) {
    return img.size() == 1 && img[0] >= '1' && img[0] <= '6';
}

LeagueResult found(Player& player, const CreateLeagueMessage& request) {
    auto& league = player.state<LeagueState>();
    if (league.isMember()) return LeagueResult::AlreadyMember;
    if (request.leagueName.empty() || !isShowable(request.leagueName)) return LeagueResult::NameRefused;
    if (request.leagueName.size() > kNameBytes) return LeagueResult::NameTooLong;
    if (request.leagueShort.size() != 3) return LeagueResult::TagNotThree;
    if (!isFitTag(request.leagueShort)) return LeagueResult::TagRefused;
    for (const Alliance& alliance : kAlliances) {
        if (containsFolded(alliance.name, request.leagueName) &&
            alliance.name.size() == request.leagueName.size())
            return LeagueResult::NameTaken;
        if (containsFolded(alliance.tag, request.leagueShort)) return LeagueResult::TagTaken;
    }
    league.applications.clear();
    league.info = {.isHaveLeague = 1,
                   .leagueId = kFoundedId,
                   .leagueName = request.leagueName,
                   .leagueShort = request.leagueShort,
                   .leagueImg = isEmblem(request.leagueImg) ? request.leagueImg : "1",
                   .leagueLevel = 1,
                   .joinType = kOpen,
                   .createTime = player.now()};
    league.membership = {.leagueJob = kLeader, .joinTime = player.now(), .isSignAble = 1};
    return LeagueResult::Done;
}

bool mayManage(const LeagueState& league) {
    return league.isMember() &&
           (league.membership.leagueJob == kLeader || league.membership.leagueJob == kDeputy);
}

GetJoinRolesBackMessage joinRoles(Player& player) {
    const auto& league = player.state<LeagueState>();
    return {mayManage(league) ? league.joinRequests : std::vector<WireJoinRole>{}};
}

LeagueResult approve(Player& player, const ApproveJoinMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!mayManage(league)) return LeagueResult::NotAllowed;
    const auto asked = std::ranges::find(league.joinRequests, request.targetRoleId, &WireJoinRole::roleId);
    if (asked == league.joinRequests.end()) return LeagueResult::NoApplication;
    league.admitted.push_back(asked->roleId);
    league.joinRequests.erase(asked);
    return LeagueResult::Done;
}

/// The new way reaches the client before the result, as the alliance's information.
LeagueResult switchJoinWay(Player& player, const ModifyJoinTypeMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!mayManage(league)) return LeagueResult::NotAllowed;
    if (request.joinType != kOpen && request.joinType != kByApproval) return LeagueResult::NotAllowed;
    league.info.joinType = request.joinType;
    player.push(GC_GETLEAGUEINFO, leagueInfo(player));
    return LeagueResult::Done;
}

void leave(LeagueState& league) {
    league.info = {};
    league.membership = {};
    league.joinRequests.clear();
    league.admitted.clear();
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
    Long asked = player.now() - 5 * kHour;
    for (const Neighbour& neighbour : kNeighbours) {
        if (neighbour.allianceId != 0) continue;
        joinRequests.push_back({.roleId = neighbour.roleId,
                                .roleLevel = neighbour.level,
                                .roleName = std::string{neighbour.name},
                                .roleImg = std::string{neighbour.img},
                                .totalFight = neighbour.fightPower,
                                .applyTime = asked});
        asked += 3 * kHour;
    }
}

void addLeague(Features& features) {
    features.keep<LeagueState>();
    features.on(CG_GETLEAGUEINFO, GC_GETLEAGUEINFO, leagueInfo);
    features.on(CG_GETROLELEAGUEINFO, membership);
    features.on(CG_GETLEAGUELIST, GC_GETLEAGUELIST, leagueList);
    features.on(CG_GETLEAGUEBYNAME, GC_GETLEAGUELIST, findByName);
    features.on(CG_JOINLEAGUE, join);
    features.on(CG_CREATELEAGUE, found);
    features.on(CG_GETJOINROLES, GC_GETJOINROLES, joinRoles);
    features.on(CG_APPROVEJOIN, approve);
    features.on(CG_MODIFYJOINTYPE, switchJoinWay);
    features.on(CG_CANCELJOINLEAGUE, withdraw);
    features.onTick(grantDueApplications);
    features.on(CG_QUITLEAGUE, quit);
    features.on(CG_DISBANDLEAGUE, disband);
    features.on(CG_MODIFYLEAGUENOTICE, writeNotice);
}

}  // namespace qf::sandbox
