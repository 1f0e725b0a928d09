#pragma once

#include <cstdlib>
#include <type_traits>
#include <unordered_map>

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/Replies.h"

namespace qf::MessageRouting {

/// Each reply's decoder by its number, with the reply's name. A second reply of a number that one has
/// already stops the program, naming both: the build refuses that already, unless a reply was declared in
/// a way that it could not read.
template <class Receiver>
struct Decoders {
    using Decoder = void (*)(NMBaseMessage&, Receiver&, ReceivedNumber);
    struct Entry {
        Decoder decode;
        const char* name;
    };
    std::unordered_map<int, Entry> byNumber;

    static Decoders build() {
        Decoders table;
        forEachReply([&]<class Message>(Reply<Message> reply, const char* name, const char*) {
            const auto [taken, added] = table.byNumber.try_emplace(reply.id, Entry{&decode<Message>, name});
            if (!added) {
                log::error("{} and {} are replies of one number, {}", taken->second.name, name, reply.id);
                std::abort();
            }
        });
        return table;
    }

    template <class Message>
    static void decode(NMBaseMessage& frame, Receiver& receiver, ReceivedNumber number) {
        const auto message = decodeMessage<Message>(frame);
        if constexpr (std::is_same_v<Message, PromptMessage>) {
            // Not shown by default: a server may send one twenty times a second, and the log must not fill
            // the disk.
            log::debug("system prompt {}", dumpMessage(RecordView{message}));
        }
        receiver.receiveMessage(Reply<Message>{number}, message);
    }

    /// The one table, built the first time that it is asked for: the sender asks at its start.
    static const Decoders& all() {
        static const Decoders kAll = build();
        return kAll;
    }
};

/// Decodes a received frame by its number and hands the message, typed by its Reply, to
/// `receiver.receiveMessage(reply, message)`. False for a number that no reply has, which is dropped.
///
/// It knows its receiver only by that call, so that the sender, which owns the way in, is its one caller.
template <class Receiver>
bool messageExecute(NMBaseMessage& frame, Receiver& receiver) {
    const auto& decoders = Decoders<Receiver>::all().byNumber;
    const auto found = decoders.find(frame.getMessageType());
    if (found == decoders.end()) return false;
    found->second.decode(frame, receiver, ReceivedNumber{frame.getMessageType()});
    return true;
}

}  // namespace qf::MessageRouting
