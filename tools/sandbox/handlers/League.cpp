/*
 * Plays the alliance side of the game for one player among the fixed entries of kAlliances and
 * kNeighbours. What changes is kept in LeagueState; member lists, head counts and fight power are
 * worked out from it and the tables on request. A player gets in through join() at once, through
 * an application that grantDueApplications() grants on a later tick, or through found(), and gets
 * out through quit() or disband(), which both clear the state with leave(). The other members'
 * posts are in `posts`, the player's own in `membership`, so code that deals with posts must look
 * at both.
 */
#include "tools/sandbox/handlers/League.h"

#include <algorithm>
#include <string_view>

#include "script/network/client2server/League.h"
#include "script/rules/union/League.h"
#include "script/stores/Profile_Union.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Role.h"

namespace qf::sandbox {
namespace {

// Posts are compared and stepped by number, a higher number being a higher post: promote() goes up
// by one and seedPosts() down by one.
constexpr int kLeader = toInt(JobType::LEADER);
constexpr int kDeputy = toInt(JobType::DEPUTY);

constexpr int kMilitary = toInt(JobType::MILITARY);
constexpr int kMember = toInt(JobType::MEMBERS);

bool holds(const std::vector<Long>& ids, Long id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The other members of the player's alliance: its neighbours and those whom its leaders let in, less those
/// whom the leader has expelled.
std::vector<const Neighbour*> othersIn(const LeagueState& league) {
    std::vector<const Neighbour*> others;
    if (!league.isMember()) return others;
    for (const Neighbour& neighbour : kNeighbours) {
        const bool in =
            neighbour.allianceId == league.info.leagueId || holds(league.admitted, neighbour.roleId);
        // `expelled` has the last word: a neighbour whom the table itself puts in this alliance
        // can't be taken out of kNeighbours, so this list is what hides it.
        if (in && !holds(league.expelled, neighbour.roleId)) others.push_back(&neighbour);
    }
    return others;
}

const Neighbour* otherMember(const LeagueState& league, Long roleId) {
    for (const Neighbour* other : othersIn(league))
        if (other->roleId == roleId) return other;
    return nullptr;
}

// No entry in `posts` means a plain member, so a newly admitted one needs none.
int postOf(const LeagueState& league, Long roleId) {
    const MemberPost* post = findBy(league.posts, &MemberPost::roleId, roleId);
    return post ? post->leagueJob : kMember;
}

void setPost(LeagueState& league, Long roleId, int job) {
    // The old entry goes first, so a member has at most one post; setting kMember just removes it.
    std::erase_if(league.posts, [&](const MemberPost& post) { return post.roleId == roleId; });
    if (job != kMember) league.posts.push_back({roleId, job});
}

/// The alliance's neighbours take the posts from `first` down, one each, and the rest are plain members.
void seedPosts(LeagueState& league, int first) {
    league.posts.clear();
    int job = first;
    for (const Neighbour* other : othersIn(league)) {
        if (job > kMember) setPost(league, other->roleId, job--);
    }
}

GetLeagueInfoBackMessage leagueInfo(Player& player) {
    const auto& league = player.state<LeagueState>();
    // A copy: the totals and the leader's name are filled in for the answer, and the stored info
    // stays as it was.
    GetLeagueInfoBackMessage info = league.info;
    if (!league.isMember()) return info;

    // The leader is either the player or someone in `posts`. A name stored on entry is replaced
    // here, so the answer follows a transfer().
    if (league.membership.leagueJob == kLeader) info.chairManName = player.identity.roleName;
    info.maxNum = player.sheets.league_league_member.getLeagueNum<int>(info.leagueLevel);
    // Starts at one for the player, since othersIn() goes through the neighbours alone.
    info.memberNum = 1;
    info.totalFight = static_cast<int>(fightPower(player));
    for (const Neighbour* other : othersIn(league)) {
        ++info.memberNum;
        info.totalFight += other->fightPower;
        if (postOf(league, other->roleId) == kLeader) info.chairManName = std::string{other->name};
    }
    return info;
}

/// Only a member hears of a post: any answer of this kind moves the no-alliance screen on to the hub.
void membership(Player& player) {
    const auto& league = player.state<LeagueState>();
    if (league.isMember()) player.push(GC_GETROLELEAGUEINFO, league.membership);
}

constexpr Long kApprovalTime = kMinute;

// The player's own alliance answers with the stored choice, which switchJoinWay() may have
// changed; otherwise the last alliance in the table asks for approval and the rest are open.
int joinTypeOf(Player& player, const Alliance& alliance) {
    const auto& league = player.state<LeagueState>();
    if (league.isMember() && league.info.leagueId == alliance.id) return league.info.joinType;
    return toInt(alliance.id == kAlliances.back().id ? JoinType::ByApproval : JoinType::Open);
}

// Takes the first neighbour of the alliance in table order, the one to whom seedPosts() gives the
// lead on entry, so the name agrees before and after joining. Empty if the alliance has no
// neighbour.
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
    // The player's own alliance shows the figures of leagueInfo() instead of the table's, so that
    // the player and the admitted are counted and the expelled are not.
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

// Folds A to Z and leaves other bytes alone, so "guard" is found in "Iron Guard", but accented
// letters must match byte for byte. Empty `words` give an empty match, which reads as not found.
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
    // Both callers turn members away first. The new value is built in full before it is assigned,
    // so joinTypeOf() still sees the player outside the alliance and answers from the table.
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
    league.membership = {.leagueJob = kMember, .joinTime = player.now(), .isSignAble = 1};
    // Cleared before seedPosts(), which passes over the expelled.
    league.expelled.clear();
    seedPosts(league, kLeader);
}

LeagueResult join(Player& player, const JoinLeagueMessage& request) {
    auto& league = player.state<LeagueState>();
    if (league.isMember()) return LeagueResult::AlreadyMember;
    const Alliance* alliance = findBy(kAlliances, &Alliance::id, request.leagueId);
    if (!alliance) return LeagueResult::NoSuchAlliance;
    if (joinTypeOf(player, *alliance) == toInt(JoinType::Open)) {
        enter(player, *alliance);
        return LeagueResult::Done;
    }
    // A second request for the same alliance keeps the first one's time: asked at 0 and again at
    // 40 seconds, it is still due at 60. The answer is Applied both times.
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
    // Applications are added at the end with the same delay, so the front one is due first and the
    // others needn't be looked at.
    const LeagueApplication first = league.applications.front();
    if (first.grantAt > player.now()) return;
    const Alliance* alliance = findBy(kAlliances, &Alliance::id, first.leagueId);
    if (!alliance) {
        // An application whose alliance isn't in the table is dropped, or it would hold up those
        // behind it on every tick.
        league.applications.erase(league.applications.begin());
        return;
    }
    enter(player, *alliance);
    player.push(GC_GETROLELEAGUEINFO, league.membership);
}

/// The alliance that the player founds takes the first id after those of the neighbourhood.
constexpr Long kFoundedId = 850;

bool isShowable(std::string_view name) {
    // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 names, would
    // otherwise be negative and count as control characters.
    return std::ranges::none_of(name,
                                [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; });
}

bool isEmblem(std::string_view img) {
    return img.size() == 1 && img[0] >= '1' && img[0] <= '6';
}

// The first check that fails gives the answer, and nothing is changed until all have passed.
// Lengths are in bytes, not letters, so a UTF-8 name with accents reaches kNameBytes sooner.
LeagueResult found(Player& player, const CreateLeagueMessage& request) {
    auto& league = player.state<LeagueState>();
    if (league.isMember()) return LeagueResult::AlreadyMember;
    if (request.leagueName.empty() || !isShowable(request.leagueName)) return LeagueResult::NameRefused;
    if (request.leagueName.size() > kNameBytes) return LeagueResult::NameTooLong;
    if (request.leagueShort.size() != 3) return LeagueResult::TagNotThree;
    if (!isFitTag(request.leagueShort)) return LeagueResult::TagRefused;
    for (const Alliance& alliance : kAlliances) {
        // Contained and of equal length means the same name but for case: "iron" lies within "Iron
        // Guard", yet 4 bytes against 10 leave it free.
        if (containsFolded(alliance.name, request.leagueName) &&
            alliance.name.size() == request.leagueName.size())
            return LeagueResult::NameTaken;
        if (containsFolded(alliance.tag, request.leagueShort)) return LeagueResult::TagTaken;
    }
    league.applications.clear();
    // The leader's name isn't stored: leagueInfo() fills it in because the player holds kLeader.
    // An emblem outside "1" to "6" is replaced by "1", not refused.
    league.info = {.isHaveLeague = 1,
                   .leagueId = kFoundedId,
                   .leagueName = request.leagueName,
                   .leagueShort = request.leagueShort,
                   .leagueImg = isEmblem(request.leagueImg) ? request.leagueImg : "1",
                   .leagueLevel = 1,
                   .joinType = toInt(JoinType::Open),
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
    // The id is copied before the erase, which makes `asked` invalid. From here on othersIn()
    // counts the neighbour in, as a plain member.
    league.admitted.push_back(asked->roleId);
    league.joinRequests.erase(asked);
    return LeagueResult::Done;
}

/// The new way reaches the client before the result, as the alliance's information.
LeagueResult switchJoinWay(Player& player, const ModifyJoinTypeMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!mayManage(league)) return LeagueResult::NotAllowed;
    if (request.joinType != toInt(JoinType::Open) && request.joinType != toInt(JoinType::ByApproval))
        return LeagueResult::NotAllowed;
    league.info.joinType = request.joinType;
    player.push(GC_GETLEAGUEINFO, leagueInfo(player));
    return LeagueResult::Done;
}

// `admitted` and `expelled` must go with the alliance, or othersIn() would apply them to the next
// one. `applications` needs no clearing: enter() and found() empty it, and join() adds none for a
// member.
void leave(LeagueState& league) {
    league.info = {};
    league.membership = {};
    league.joinRequests.clear();
    league.admitted.clear();
    league.posts.clear();
    league.expelled.clear();
}

LeagueResult quit(Player& player) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    // A leader gets out by disband(), or by transfer() first, which makes the player deputy.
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
    // Line breaks and tabs are below ' ' and so are refused too. The cast keeps UTF-8 bytes from
    // being taken for control characters where char is signed.
    return checkNotice(notice) == NoticeCheck::Fits &&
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

// The members and their posts.

/// Some members are online; the others were last seen a while ago.
Long lastSeen(Player& player, Long roleId) {
    switch (roleId % 4) {
        case 0: return player.now() - 2 * kDay - 5 * kHour;
        case 2: return player.now() - 3 * kHour - 20 * kMinute;
        default: return 0;
    }
}

GetLeagueMemberBackMessage memberList(Player& player) {
    const auto& league = player.state<LeagueState>();
    GetLeagueMemberBackMessage list;
    if (!league.isMember()) return list;
    const auto& city = player.state<CityState>();
    list.memberList.push_back({.roleId = player.identity.roleId,
                               .roleLevel = player.state<RoleState>().level,
                               .roleName = player.identity.roleName,
                               .roleImg = player.identity.img,
                               .totalFight = static_cast<int>(fightPower(player)),
                               .leagueJob = league.membership.leagueJob,
                               .starId = starIdAt(city.galaxyId, city.posZ),
                               .contribution = league.info.roleContribution});
    for (const Neighbour* other : othersIn(league)) {
        // Contribution is derived from strength: a fight power of 10,000 shows as 1,250, and the
        // division drops any remainder.
        list.memberList.push_back({.roleId = other->roleId,
                                   .roleLevel = other->level,
                                   .roleName = std::string{other->name},
                                   .roleImg = std::string{other->img},
                                   .totalFight = other->fightPower,
                                   .lastTime = lastSeen(player, other->roleId),
                                   .leagueJob = postOf(league, other->roleId),
                                   .starId = starIdAt(other->galaxyId, other->posZ),
                                   .contribution = other->fightPower / 8});
    }
    return list;
}

/// One post up, and never to the lead, which is handed over instead; a post may raise only those at least
/// two posts below it, and the alliance has one deputy.
LeagueResult promote(Player& player, const ModifyLeagueJobMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    if (request.targetRoleId == player.identity.roleId) return LeagueResult::NotAllowed;
    if (!otherMember(league, request.targetRoleId)) return LeagueResult::NoSuchMember;
    const int current = postOf(league, request.targetRoleId);
    // The client names the new post, which must be exactly one above the present one; a demotion,
    // or a request made from an outdated list, ends here.
    if (request.targetJob != current + 1 || request.targetJob >= kLeader) return LeagueResult::PostRefused;
    // Keeps a member below whoever raised them: from a gap of 1 the two would end up equal, while
    // from a gap of 2 the member ends one below the player.
    if (league.membership.leagueJob - current <= 1) return LeagueResult::NotAllowed;
    // The player's own post isn't in `posts`, so the deputy is looked for in both places.
    const bool deputyHeld = league.membership.leagueJob == kDeputy ||
                            findBy(league.posts, &MemberPost::leagueJob, kDeputy) != nullptr;
    if (request.targetJob == kDeputy && deputyHeld) return LeagueResult::DeputyTaken;
    setPost(league, request.targetRoleId, request.targetJob);
    return LeagueResult::Done;
}

/// The leader steps down to deputy, and a deputy who is not the new leader to military officer. The player
/// hears of the new post, and of the alliance's new leader, before the result.
LeagueResult transfer(Player& player, const TransferLeagueMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    if (league.membership.leagueJob != kLeader || request.targetRoleId == player.identity.roleId)
        return LeagueResult::NotAllowed;
    if (!otherMember(league, request.targetRoleId)) return LeagueResult::NoSuchMember;
    // The sitting deputy makes room, as the player takes that post. If the deputy is the new
    // leader, setPost() below replaces the entry, so the step to kMilitary doesn't last.
    for (MemberPost& post : league.posts) {
        if (post.leagueJob == kDeputy) post.leagueJob = kMilitary;
    }
    setPost(league, request.targetRoleId, kLeader);
    league.membership.leagueJob = kDeputy;
    // Both pushes wait until the two posts have changed, since leagueInfo() takes the leader's
    // name from them.
    player.push(GC_GETROLELEAGUEINFO, league.membership);
    player.push(GC_GETLEAGUEINFO, leagueInfo(player));
    return LeagueResult::Done;
}

LeagueResult expel(Player& player, const KickMemberMessage& request) {
    auto& league = player.state<LeagueState>();
    if (!league.isMember()) return LeagueResult::NotMember;
    if (league.membership.leagueJob != kLeader || request.targetRoleId == player.identity.roleId)
        return LeagueResult::NotAllowed;
    if (!otherMember(league, request.targetRoleId)) return LeagueResult::NoSuchMember;
    // Drops the post entry; an expelled deputy would otherwise go on blocking that post in
    // promote().
    setPost(league, request.targetRoleId, kMember);
    std::erase(league.admitted, request.targetRoleId);
    // Leaving `admitted` is not enough for a neighbour whose table entry names this alliance.
    league.expelled.push_back(request.targetRoleId);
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
            .joinType = toInt(JoinType::Open),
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
    // One of each post below the veteran's, the last a plain member.
    seedPosts(*this, kDeputy);
    Long asked = player.now() - 5 * kHour;
    for (const Neighbour& neighbour : kNeighbours) {
        // Neighbours with alliance id 0 supply the waiting requests on which approve() acts.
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

// Gives code outside the unnamed namespace the same filled-in copy that the client gets.
GetLeagueInfoBackMessage allianceInfo(Player& player) {
    return leagueInfo(player);
}

void addLeague(Features& features) {
    features.keep<LeagueState>();
    features.on(CG_GETLEAGUEINFO, leagueInfo);
    features.on(CG_GETROLELEAGUEINFO, membership);
    features.on(CG_GETLEAGUELIST, leagueList);
    features.on(CG_GETLEAGUEBYNAME, findByName);
    features.on(CG_JOINLEAGUE, join);
    features.on(CG_CREATELEAGUE, found);
    features.on(CG_GETJOINROLES, joinRoles);
    features.on(CG_APPROVEJOIN, approve);
    features.on(CG_MODIFYJOINTYPE, switchJoinWay);
    features.on(CG_CANCELJOINLEAGUE, withdraw);
    // An application comes due without a request from the client, so it is checked on the tick.
    features.onTick(grantDueApplications);
    features.on(CG_QUITLEAGUE, quit);
    features.on(CG_DISBANDLEAGUE, disband);
    features.on(CG_MODIFYLEAGUENOTICE, writeNotice);
    features.on(CG_GETLEAGUEMEMBER, memberList);
    features.on(CG_MODIFYLEAGUEJOB, promote);
    features.on(CG_TRANSFERLEAGUE, transfer);
    features.on(CG_KICKMEMBER, expel);
}

// What the alliance's war spends from its stock.
void announceLeagueStock(Player& player) {
    // The stock travels within the alliance's information, so the whole message is sent again.
    player.push(GC_GETLEAGUEINFO, leagueInfo(player));
}

}  // namespace qf::sandbox
