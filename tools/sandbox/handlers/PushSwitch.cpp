/*
 * Keeps a status for each kind of push message, seeded for a new player from the message sheet,
 * and lets the client read the list or change one entry. Both handlers work on the same
 * PushSwitchState, so a change shows in the next list.
 */
#include "script/network/client2server/Role.h"
#include "script/network/server2client/Role.h"
#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {
namespace {

struct PushSwitchState {
    static constexpr auto kKey = "pushSwitches";

    std::vector<WirePushSwitch> switches;
    WIRE_FIELDS(switches)

    void seedNew(Player& player) {
        const auto& kinds = player.sheets.message_push_Message_push;
        for (const int kind : kinds.sortedIds()) {
            switches.push_back({.messagePushType = kind, .status = kinds.getMessageBool<int>(kind)});
        }
    }
};

GetAllMessagePushSwitchBackMessage allSwitches(Player& player) {
    return {player.state<PushSwitchState>().switches};
}

enum class SwitchResult { Ok = 1, NoSuchKind };

SwitchResult setSwitch(Player& player, const OpenOrColseMessagePushSwitchMessage& request) {
    auto* chosen = findBy(player.state<PushSwitchState>().switches, &WirePushSwitch::messagePushType,
                          request.messagePushType);
    if (!chosen) return SwitchResult::NoSuchKind;
    // The status is stored before the push, so the list that allSwitches builds already carries
    // it. A kind without an entry was refused above and adds none.
    chosen->status = request.operateType;
    player.push(GC_GETALL_MESSAGEPUSHSWITCH, allSwitches(player));
    return SwitchResult::Ok;
}

}  // namespace

void addPushSwitch(Features& features) {
    features.keep<PushSwitchState>();
    features.on(CG_GETALL_MESSAGEPUSHSWITCH, allSwitches);
    features.on(CG_OPENORCOLSE_MESSAGEPUSHSWITCH, setSwitch);
}

}  // namespace qf::sandbox
