#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/Published.h"
#include "script/network/Codec.h"
#include "script/network/MessageService.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeSockets.h"

namespace qf::test {

struct FakeOverlay final : BusyOverlay {
    void addLoading() override { shown = true; }
    void removeLoading() override { shown = false; }

    bool shown = false;
};

/// The client's real protocol layer, published and already connected, with the test as its server.
///
///     server.push(GC_UPDATERES, {.resType = 0, .resNum = 500});
///     EXPECT_EQ(server.sent(CG_FINISH_QUEUE).at(0).queueId, 7);
///
/// Neither call needs time to pass.
class FakeGameServer {
public:
    FakeGameServer(Scheduler& scheduler, EventBus& bus);

    /// Encodes the message, and has the client decode and emit it at once.
    template <class Message>
    void push(Reply<Message> reply, const std::type_identity_t<Message>& message) {
        deliver(reply.id, RecordView{message});
    }

    /// Puts bytes on the link, for the client to find at its next read.
    void pushBytes(std::string bytes) { sockets.link().incoming.push_back(std::move(bytes)); }

    /// The requests of one kind since the last clearSent(), oldest first.
    template <class Message, auto... Answers>
    [[nodiscard]] std::vector<Message> sent(Request<Message, Answers...> request) {
        std::vector<Message> messages;
        for (NMBaseMessage& frame : sentFrames()) {
            if (request == frame.getMessageType()) messages.push_back(decodeMessage<Message>(frame));
        }
        return messages;
    }

    /// The numbers of all requests since the last clearSent(), oldest first.
    [[nodiscard]] std::vector<int> sentIds();

    void clearSent();

    FakeSockets sockets;
    FakeDevice device;
    FakeOverlay overlay;
    Published<MessageService> service;
    Published<MsgSendAndRevFunc> sender;

private:
    void deliver(int type, RecordView fields);
    std::vector<NMBaseMessage> sentFrames();
};

}  // namespace qf::test
