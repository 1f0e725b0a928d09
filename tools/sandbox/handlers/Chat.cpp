/*
 * Keeps a player's world, alliance and private chat histories and scripts the other side of the
 * talk. A line the player sends is checked, stored in its channel's history and pushed back to the
 * client as their own. The tick handler then delivers the private answers that have fallen due
 * and, on a timer, lets a neighbour speak. Both kinds of scripted line come from fixed tables,
 * indexed by one shared counter, so nothing is drawn at random. All of this rests on one state
 * object, which each handler fetches from the player.
 */
#include "script/network/client2server/Chat.h"

#include <algorithm>

#include "script/base/enum/Enum_Social.h"
#include "script/network/server2client/Chat.h"
#include "script/stores/Profile_Chat.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

/// 4: the addressee blocks the player; 8: the same line again, too soon.
/// The history that a channel keeps.
constexpr std::size_t kKept = 60;
/// How often a neighbour speaks up on the world or the alliance channel.
constexpr Long kChatterEvery = 40 * kSecond;
// The shortest wait, not an exact one: the answer goes out on the first tick at or after this
// delay.
constexpr Long kReplyAfter = 3 * kSecond;
// The bound is exclusive, so the same line sent exactly a minute later is accepted.
constexpr Long kRepeatWindow = kMinute;

// The tables are indexed modulo their size, so lines can be added or removed without touching the
// code that picks them.
constexpr std::array kWorldTalk{
    "Selling titanium, fair prices.",   "Is any alliance recruiting?", "Raiders near 48, 13 again.",
    "Who holds the beacon at 50, 8?",   "Trading crystal for energy.", "Good fight last night, all.",
    "Anyone seen the boss in slot 13?", "New here. Hello, everyone!",  "The deep space chart, anyone?",
    "Long live the Compact!",           "Mind the war at 50, 8.",      "Fleet up, the raid starts soon.",
};
constexpr std::array kAllianceTalk{"Donate to the tech today, please.", "Reinforcements on their way.",
                                   "Rally at dawn.", "Who needs help with the shipyard?"};
constexpr std::array kReplies{"Got it, thanks!", "Sure, on my way.", "Let us talk later."};

// The time is passed in rather than read from the clock, which lets the seeds below date their
// lines into the past. A neighbour without an alliance has a null pointer here and gets an empty
// tag.
WireChatLine lineOf(const Neighbour& speaker, Long time, std::string content) {
    const Alliance* alliance = speaker.alliance();
    return {.chatRoleId = speaker.roleId,
            .chatVipLv = speaker.vipLevel,
            .chatRoleName = std::string{speaker.name},
            .chatLeagueShort = alliance ? std::string{alliance->tag} : "",
            .isSelf = kChatFromOther,
            .time = time,
            .content = std::move(content),
            .galaxyId = speaker.galaxyId};
}

/// A private answer that is still to come.
struct DueReply {
    Long roleId{};
    Long at{};
    WIRE_FIELDS(roleId, at)
};

struct ChatState {
    static constexpr auto kKey = "chat";

    /// Oldest first.
    std::vector<WireChatLine> world;
    std::vector<WireChatLine> alliance;
    std::vector<WireChatLine> whispers;
    // Zero means that no time is set yet; chatter then starts the clock instead of speaking at
    // once.
    Long nextChatter{};
    // Counts the table lines used, by chatter and by private answers alike, so a whisper's answer
    // also moves the channel talk on by one.
    int spoken{};
    std::vector<DueReply> replies;
    // The last line that was accepted, on whichever channel; a refused line leaves it as it was.
    std::string lastLine;
    Long lastLineAt{};
    WIRE_FIELDS(world, alliance, whispers, nextChatter, spoken, replies, lastLine, lastLineAt)

    void seedNew(Player& player) {
        world = {lineOf(kNeighbours[7], player.now() - 9 * kMinute, "Selling titanium, fair prices."),
                 lineOf(kNeighbours[9], player.now() - 4 * kMinute, "Is any alliance recruiting?"),
                 lineOf(kNeighbours[0], player.now() - kMinute, "We are. Come aboard!")};
        nextChatter = player.now() + kChatterEvery;
    }

    void seedVeteran(Player& player) {
        world.clear();
        // Thirty lines, three minutes apart and oldest first: i = 0 is 90 minutes old and i = 29
        // is 3 minutes old. The line added after the loop is one minute old, so the order by time
        // holds.
        for (std::size_t i = 0; i < 30; ++i) {
            const Neighbour& speaker = kNeighbours[i % kNeighbours.size()];
            world.push_back(lineOf(speaker, player.now() - static_cast<Long>(30 - i) * 3 * kMinute,
                                   kWorldTalk[i % kWorldTalk.size()]));
        }
        // Replaces the text of the newest line so far with one much longer than those of the
        // table; its speaker and time stay.
        world.back().content =
            "Raiders near 48, 13 again. Two wings of them, with a carrier behind; keep your "
            "fleets at home until they have passed.";
        // The line that the bottom bar shows as the game starts.
        world.push_back(lineOf(kNeighbours[0], player.now() - kMinute, "We are. Come aboard!"));
        alliance = {lineOf(kNeighbours[1], player.now() - 20 * kMinute, "Rally at dawn."),
                    lineOf(kNeighbours[0], player.now() - 5 * kMinute, "Donate to the tech today, please.")};
        whispers = {lineOf(kNeighbours[0], player.now() - 2 * kHour, "Thanks for the help yesterday.")};
    }

    // Returns a reference, so that callers can append in place. A value that is neither Alliance
    // nor Private ends up at the world history, which is why the handlers turn unknown channels
    // away before they call this.
    std::vector<WireChatLine>& channel(ChatType which) {
        switch (which) {
            case ChatType::Alliance: return alliance;
            case ChatType::Private: return whispers;
            case ChatType::World: break;
        }
        return world;
    }
};

// One removal is enough, as the list grows by one line per call: the 61st line pushes out the
// oldest.
void keep(std::vector<WireChatLine>& lines, WireChatLine line) {
    lines.push_back(std::move(line));
    if (lines.size() > kKept) lines.erase(lines.begin());
}

void pushLine(Player& player, ChatType channel, const WireChatLine& line) {
    UpdateChatMessage pushed;
    // Assigning through the base reference copies the fields of the line and leaves the message's
    // own channel field to be set next.
    static_cast<WireChatLine&>(pushed) = line;
    pushed.chatType = static_cast<int>(channel);
    player.push(GC_UPDATECHAT, pushed);
}

WireChatLine ownLine(Player& player, std::string content) {
    const auto& league = player.state<LeagueState>();
    return {.chatRoleId = player.identity.roleId,
            .chatVipLv = activeVipLevel(player),
            .chatRoleName = player.identity.roleName,
            .chatLeagueShort = league.isMember() ? league.info.leagueShort : "",
            .isSelf = kChatFromSelf,
            .time = player.now(),
            .content = std::move(content),
            .galaxyId = kHomeGalaxy};
}

GetChatListBackMessage chatList(Player& player, const GetChatListMessage& request) {
    // The cast takes whatever number the client sent, even one that names no channel, so the check
    // below has to follow it.
    const ChatType channel{request.chatType};
    if (channel != ChatType::World && channel != ChatType::Alliance && channel != ChatType::Private) {
        return {.chatType = request.chatType};
    }
    auto& state = player.state<ChatState>();
    // A player without an alliance gets an empty list with the requested type echoed, just as for
    // an unknown channel, and not an error.
    if (channel == ChatType::Alliance && !player.state<LeagueState>().isMember())
        return {.chatType = request.chatType};
    return {request.chatType, state.channel(channel)};
}

// The refusals return before the last line is recorded or anything is stored, so a refused line
// does not count as said.
SendChatResult sendChat(Player& player, const SendChatMessage& request) {
    auto& state = player.state<ChatState>();
    const ChatType channel{request.chatType};
    // The channel plays no part in the comparison: a line said to the world and repeated to the
    // alliance within the minute is refused. As this test comes first, it also hides other reasons
    // for a refusal.
    if (request.content == state.lastLine && player.now() - state.lastLineAt < kRepeatWindow) {
        return SendChatResult::TooFast;
    }
    if (channel == ChatType::Alliance && !player.state<LeagueState>().isMember())
        return SendChatResult::NoAlliance;
    if (channel == ChatType::Private) {
        const Neighbour* to = findBy(kNeighbours, &Neighbour::roleId, request.tarRoleId);
        if (!to) return SendChatResult::NoSuchPlayer;
        if (to->roleId == kBlocker.roleId) return SendChatResult::Blocked;
        // Queued only once the addressee has passed both checks. The id is kept rather than the
        // pointer, and the neighbour is looked up again at delivery.
        state.replies.push_back({to->roleId, player.now() + kReplyAfter});
    } else if (channel != ChatType::World && channel != ChatType::Alliance) {
        return SendChatResult::NoSuchPlayer;
    }
    state.lastLine = request.content;
    state.lastLineAt = player.now();
    const WireChatLine line = ownLine(player, request.content);
    keep(state.channel(channel), line);
    pushLine(player, channel, line);
    return SendChatResult::Sent;
}

// Empties the queue into a temporary before the loop, so answers that are not yet due can be put
// back without disturbing the iteration. They keep their order.
void answerWhispers(Player& player, ChatState& state) {
    for (const DueReply& reply : std::exchange(state.replies, {})) {
        if (reply.at > player.now()) {
            state.replies.push_back(reply);
            continue;
        }
        const Neighbour* from = findBy(kNeighbours, &Neighbour::roleId, reply.roleId);
        // An id that matches no neighbour is dropped here and not queued again.
        if (!from) continue;
        // With spoken at 7, 7 % 3 is 1 and the answer is "Sure, on my way."
        const WireChatLine line =
            lineOf(*from, player.now(), kReplies[static_cast<std::size_t>(state.spoken++) % kReplies.size()]);
        keep(state.whispers, line);
        pushLine(player, ChatType::Private, line);
    }
}

/// Every so often a neighbour speaks: on the alliance channel one time in three, to members.
void chatter(Player& player) {
    auto& state = player.state<ChatState>();
    answerWhispers(player, state);
    if (state.nextChatter == 0) state.nextChatter = player.now() + kChatterEvery;
    if (player.now() < state.nextChatter) return;
    // Counted from now and not from the missed moment, so a long gap between ticks brings one line
    // and no backlog.
    state.nextChatter = player.now() + kChatterEvery;
    const auto turn = static_cast<std::size_t>(state.spoken++);
    // For a member, turn 5 goes to the alliance, where neighbour 1 says "Reinforcements on their
    // way." A player without an alliance hears turn 5 on the world channel instead, so no turn is
    // silent.
    const bool toAlliance = turn % 3 == 2 && player.state<LeagueState>().isMember();
    // The first four neighbours are the veteran's fellow members.
    const Neighbour& speaker =
        toAlliance ? kNeighbours[turn % 4] : kNeighbours[(turn * 5) % kNeighbours.size()];
    const ChatType channel = toAlliance ? ChatType::Alliance : ChatType::World;
    const WireChatLine line = lineOf(
        speaker, player.now(),
        toAlliance ? kAllianceTalk[turn % kAllianceTalk.size()] : kWorldTalk[turn % kWorldTalk.size()]);
    keep(state.channel(channel), line);
    pushLine(player, channel, line);
}

}  // namespace

void addChat(Features& features) {
    features.keep<ChatState>();
    features.on(CG_GETCHATLIST, chatList);
    features.on(CG_SENDCHAT, sendChat);
    features.onTick(chatter);
}

}  // namespace qf::sandbox
