/*
 * Looks up a frame's number in a table of decoders, decodes the frame into that number's message
 * type and passes the result to the receiver. The table is built from the list of replies on the
 * first call and kept from then on.
 */
#include "script/network/MessageRouting.h"

#include <unordered_map>

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/Replies.h"

namespace qf::MessageRouting {
namespace {

using Decoder = void (*)(NMBaseMessage&, MsgSendAndRevFunc&);

// Each instance has the same signature whatever its Message, so all of them fit into one table as
// plain function pointers.
template <class Message>
void deliver(NMBaseMessage& frame, MsgSendAndRevFunc& receiver) {
    const auto message = decodeMessage<Message>(frame);
    if constexpr (std::is_same_v<Message, PromptMessage>) {
        // Not shown by default: a server may send one twenty times a second, and the log must not fill the
        // disk.
        log::debug("system prompt {}", dumpMessage(RecordView{message}));
    }
    receiver.receiveMessage(Reply<Message>{frame.getMessageType()}, message);
}

std::unordered_map<int, Decoder> collectDecoders() {
    std::unordered_map<int, Decoder> decoders;
    forEachReply([&]<class Message>(Reply<Message> reply, const char*, const char*) {
        // emplace leaves an existing entry alone, so the first reply listed under a number keeps
        // it.
        decoders.emplace(reply.id, &deliver<Message>);
    });
    return decoders;
}

}  // namespace

void messageExecute(NMBaseMessage& frame, MsgSendAndRevFunc& receiver) {
    static const auto kDecoders = collectDecoders();
    // The receiver is asked about unknown numbers only after the lookup has failed.
    if (const auto found = kDecoders.find(frame.getMessageType()); found != kDecoders.end()) {
        found->second(frame, receiver);
    } else if (receiver.isFirstUnknown(frame.getMessageType())) {
        log::warning("read function is nil: read{}", frame.getMessageType());
    }
}

}  // namespace qf::MessageRouting
