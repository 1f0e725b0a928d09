// The game server's messages, and the sandbox's link.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/NMBaseMessage.h"
#include "tools/drive/Commands.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/InProcess.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::drive {
namespace {

/// From a constant and its fields as JSON, which may be left out.
std::string frameFrom(Arguments& arguments) {
    const std::string_view constant = arguments.word();
    const wire::MessageKind* kind = wire::findMessage(constant);
    if (!kind) fail("no message is named {}", constant);
    // A missing body becomes an empty JSON object, so the encoder gets valid JSON either way.
    const auto [frame, problem] = wire::encodeFromJson(*kind, arguments.empty() ? "{}" : arguments.rest());
    if (problem) fail("{}: {}", constant, *problem);
    return frame;
}

void encode(Player&, Arguments& arguments, Results& results) {
    results["hex"] = wire::toHex(frameFrom(arguments));
}

// Like encode, this leaves the player alone and so works without a running game.
void decode(Player&, Arguments& arguments, Results& results) {
    const auto frame = wire::fromHex(arguments.rest());
    // The size is tested before readStart, which needs a complete header to take the message
    // number from.
    if (!frame || frame->size() < NMBaseMessage::kHeaderBytes) fail("expected a whole frame in hex digits");
    const int id = NMBaseMessage::readStart(*frame).getMessageType();
    const wire::MessageKind* kind = wire::findMessage(id);
    if (!kind) fail("no message has the number {}", id);
    results["name"] = kind->constant;
    // Parsed back from text so that the fields nest as JSON in the result and do not appear as one
    // quoted string.
    results["fields"] = Results::parse(wire::decodeToJson(*kind, *frame));
}

void push(Player& player, Arguments& arguments, Results&) {
    // One read of the socket and one tick of the queue.
    constexpr double kArrivalSeconds = 0.2;
    // Built before the sandbox is asked for, so a wrong name or field is reported first.
    const std::string frame = frameFrom(arguments);
    if (!sandboxStage(player).sandbox()->game().pushFrame(frame)) fail("the client is not connected");
    player.wait(kArrivalSeconds);
}

void link(Player& player, Arguments& arguments, Results&) {
    sandbox::InProcessNetwork& network = *sandboxStage(player).network();
    const std::string_view change = arguments.word();
    if (change == "delay") {
        network.conditions.delay = arguments.number();
    } else if (change == "up") {
        // Leaves a delay that was set earlier in force.
        network.conditions.reachable = true;
    } else if (change == "cut" || change == "down") {
        // Both drop the present links. After "cut" the server can still be reached, so the client
        // may connect again; after "down" it cannot until "up" or "cut". The flag is set first, so
        // the new state already holds when the links go.
        network.conditions.reachable = change == "cut";
        network.cutLinks();
    } else {
        fail("the link can be cut, down, up or given a delay");
    }
}

/// Raids land on the base after this many minutes of peace; 0 keeps them from landing.
void raids(Player& player, Arguments& arguments, Results&) {
    const double minutes = arguments.number();
    if (minutes < 0 || minutes > 24 * 60) fail("raids come after 0 to 1440 minutes of peace");
    // The cast drops the fraction: 90.7 becomes 90.
    sandboxStage(player).sandbox()->setRaidMinutes(static_cast<int>(minutes));
}

}  // namespace

// Stage gives null for both sandbox() and network() unless the servers are in this process, so
// this one test lets callers dereference either.
Stage& sandboxStage(Player& player) {
    if (!player.stage().sandbox()) fail("this needs the sandbox; leave out --settings");
    return player.stage();
}

Commands messageCommands() {
    return {{"encode", encode}, {"decode", decode}, {"push", push}, {"link", link}, {"raids", raids}};
}

// Hands the frame straight to the client's receiver, so the link's delay and cuts do not touch it,
// unlike with push.
void deliverPastTheLink(Player& player, std::string frame) {
    auto message = NMBaseMessage::readStart(std::move(frame));
    l_msgSender->receiveFrame(message);
    player.frame();
}

}  // namespace qf::drive
