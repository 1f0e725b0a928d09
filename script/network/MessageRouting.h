#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/Replies.h"

namespace qf::MessageRouting {

/// Decodes a received frame by its number and hands the message, typed by its Reply, to
/// `receiver.receiveMessage(reply, message)`. False for a number that no reply has, which is dropped.
///
/// It knows its receiver only by that call, so that the sender, which owns the way in, is its one caller.
template <class Receiver>
bool messageExecute(NMBaseMessage& frame, Receiver& receiver) {
    using Decoder = void (*)(NMBaseMessage&, Receiver&);
    static const auto kDecoders = [] {
        std::unordered_map<int, Decoder> decoders;
        forEachReply([&]<class Message>(Reply<Message> reply, const char*, const char*) {
            decoders.emplace(reply.id, [](NMBaseMessage& frame, Receiver& receiver) {
                const auto message = decodeMessage<Message>(frame);
                if constexpr (std::is_same_v<Message, PromptMessage>) {
                    // Not shown by default: a server may send one twenty times a second, and the log must
                    // not fill the disk.
                    log::debug("system prompt {}", dumpMessage(RecordView{message}));
                }
                receiver.receiveMessage(Reply<Message>{frame.getMessageType()}, message);
            });
        });
        return decoders;
    }();
    const auto found = kDecoders.find(frame.getMessageType());
    if (found == kDecoders.end()) return false;
    found->second(frame, receiver);
    return true;
}

}  // namespace qf::MessageRouting
