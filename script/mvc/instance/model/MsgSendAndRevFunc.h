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
    template <class Message, auto Answer>
    void sendMessage(Request<Message, Answer> request, const std::type_identity_t<Message>& message) {
        send(request.id, RecordView{message});
    }

    template <auto Answer>
    void sendMessage(Request<NoData, Answer> request) {
        sendMessage(request, {});
    }

    /// Sends the request and calls `handler`, a member of `owner` or a lambda, with its answer, once. For
    /// what is not a screen; a screen's logic has ask() of its own.
    template <class Target, class Message, auto Answer, class Handler>
    void ask(Target* owner, Request<Message, Answer> request, const std::type_identity_t<Message>& message,
             Handler handler) {
        bus_.awaitAnswer(owner, request, std::move(handler));
        sendMessage(request, message);
    }

    /// Sends requests without fields, in this order.
    template <class... Requests>
    void sendMessages(Requests... requests) {
        (sendMessage(requests), ...);
    }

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

/// How a screen's ask() sends: the framework below knows no messages, and finds this beside the request.
template <class Message, auto Answer>
void sendRequest(Request<Message, Answer> request, const Message& message) {
    l_msgSender->sendMessage(request, message);
}

}  // namespace qf
