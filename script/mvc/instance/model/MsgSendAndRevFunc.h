#pragma once

#include <type_traits>
#include <unordered_set>

#include "script/mvc/framework/EventBus.h"
#include "script/network/Fields.h"

namespace qf {

class MessageService;

/// Where the game's requests set out and the server's messages come in.
///
///     l_msgSender->sendMessage(CG_GETBUILDING);
///     l_msgSender->sendMessage(CG_FINISH_QUEUE, {.queueId = queue.id});
class MsgSendAndRevFunc : public Owner {
public:
    MsgSendAndRevFunc(MessageService& service, EventBus& bus);

    /// The request leaves with the next batch. It is dropped while there is no link, or if it fits no frame.
    template <class Message>
    void sendMessage(Request<Message> request, const std::type_identity_t<Message>& message) {
        send(request.id, RecordView{message});
    }

    void sendMessage(Request<> request) { sendMessage(request, {}); }

    /// Emits the message under its number. One that nobody has ever listened for is logged, and gives false.
    template <class Message>
    bool receiveMessage(Reply<Message> reply, const std::type_identity_t<Message>& message) {
        const bool heard = bus_.emit(reply, message);
        if (!heard) logUnhandled(reply.id, RecordView{message});
        return heard;
    }

    /// True only the first time, so that a server cannot fill the log with numbers that mean nothing here.
    [[nodiscard]] bool isFirstUnknown(int type) { return unknownTypes_.insert(type).second; }

private:
    void send(int type, RecordView fields);
    static void logUnhandled(int type, RecordView fields);

    MessageService& service_;
    EventBus& bus_;
    std::unordered_set<int> unknownTypes_;
};

inline MsgSendAndRevFunc* l_msgSender = nullptr;

}  // namespace qf
