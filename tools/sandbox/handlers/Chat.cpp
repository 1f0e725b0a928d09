#include "script/network/client2server/Chat.h"

#include "script/network/server2client/Chat.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

constexpr int kWorldChannel = 1;
constexpr int kFromOther = 2;

WireChatLine lineOf(const Neighbour& speaker, Long time, std::string content) {
    const Alliance* alliance = speaker.alliance();
    return {.chatRoleId = speaker.roleId,
            .chatRoleName = std::string{speaker.name},
            .chatLeagueShort = alliance ? std::string{alliance->tag} : "",
            .isSelf = kFromOther,
            .time = time,
            .content = std::move(content),
            .galaxyId = speaker.galaxyId};
}

struct ChatState {
    static constexpr auto kKey = "chat";

    /// Oldest first.
    std::vector<WireChatLine> world;
    WIRE_FIELDS(world)

    void seedNew(Player& player) {
        world = {lineOf(kNeighbours[7], player.now() - 9 * kMinute, "Selling titanium, fair prices."),
                 lineOf(kNeighbours[9], player.now() - 4 * kMinute, "Is any alliance recruiting?"),
                 lineOf(kNeighbours[0], player.now() - kMinute, "We are. Come aboard!")};
    }
};

GetChatListBackMessage chatList(Player& player, const GetChatListMessage& request) {
    if (request.chatType != kWorldChannel) return {.chatType = request.chatType};
    return {request.chatType, player.state<ChatState>().world};
}

}  // namespace

void addChat(Features& features) {
    features.keep<ChatState>();
    features.on(CG_GETCHATLIST, chatList);
}

}  // namespace qf::sandbox
