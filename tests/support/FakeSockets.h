#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Socket.h"

namespace qf::test {

/// Sockets whose far end the test plays.
class FakeSockets final : public SocketFactory {
public:
    /// The server's view of one socket.
    struct Link {
        std::string host;
        int port = 0;
        bool connected = false;
        /// Set by either side. What is still in `incoming` is delivered first.
        bool closed = false;
        /// Each receive() takes one piece.
        std::deque<std::string> incoming;
        /// One entry for each send().
        std::vector<std::string> sent;
    };

    std::unique_ptr<Socket> createSocket() override;

    /// The newest socket.
    Link& link() { return *links.back(); }

    /// While false, connects do not succeed.
    bool accepting = true;
    std::vector<std::shared_ptr<Link>> links;
};

}  // namespace qf::test
