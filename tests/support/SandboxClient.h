#pragma once

#include <type_traits>
#include <vector>

#include "tools/sandbox/Sandbox.h"

namespace qf::test {

/// Talks to a sandbox's game server in typed messages, with no client and no waiting: for tests of handlers.
///
///     SandboxClient client{sandbox};
///     client.enterGame();
///     client.send(CG_GETBUILDING);
///     EXPECT_FALSE(client.last(GC_GETBUILDING).buildingList.empty());
class SandboxClient {
public:
    explicit SandboxClient(sandbox::Sandbox& sandbox);

    /// Registers the account and creates its role where that is needed, and logs in.
    sandbox::Player& enterGame(const std::string& account = "ada");

    /// Forgets what was received before.
    template <class Message, auto... Answers>
    void send(Request<Message, Answers...> request, const std::type_identity_t<Message>& message = {}) {
        connection_->outbox.clear();
        sandbox_.receive(connection_, encodeMessage(request.id, RecordView{message})->bytes());
    }

    /// The messages of one kind since the last send(), oldest first.
    template <class Message>
    [[nodiscard]] std::vector<Message> received(Reply<Message> reply) const {
        std::vector<Message> messages;
        FrameCutter cutter;
        cutter.append(connection_->outbox);
        while (auto frame = cutter.next()) {
            if (frame->getMessageType() == reply.id) messages.push_back(decodeMessage<Message>(*frame));
        }
        return messages;
    }

    /// Throws, and so fails the test, when there is none.
    template <class Message>
    [[nodiscard]] Message last(Reply<Message> reply) const {
        const auto messages = received(reply);
        return messages.at(messages.size() - 1);
    }

    [[nodiscard]] const sandbox::Connection& connection() const { return *connection_; }

private:
    sandbox::Sandbox& sandbox_;
    std::shared_ptr<sandbox::Connection> connection_;
};

}  // namespace qf::test
