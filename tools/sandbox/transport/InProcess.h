#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"

namespace qf::sandbox {

class Sandbox;

/// Joins a client to a sandbox in its own process, on any clock. Hand `sockets()` and `http()` to the client,
/// with the settings from clientSettings(). The client's own polling drives the sandbox.
class InProcessNetwork {
public:
    /// What a journey may change at any time.
    struct Conditions {
        /// While false, connects and HTTP requests fail. Standing links stay; see cutLinks().
        bool reachable = true;
        /// Seconds that every answer and push takes from now on.
        double delay = 0;
    };

    /// The sandbox and the clock outlive the network, and the network outlives the client.
    InProcessNetwork(Sandbox& sandbox, const Clock& clock);
    ~InProcessNetwork();

    [[nodiscard]] SocketFactory& sockets();
    [[nodiscard]] HttpClient& http();

    /// Ends every link to the game server. What the server has already sent still arrives.
    void cutLinks() { ++cuts_; }

    /// The frames that the game server has sent since the last call; only the newest, if they were many.
    [[nodiscard]] std::string takeTraffic();

    Conditions conditions;

private:
    class GameSocket;
    class Sockets;
    class Http;

    Sandbox& sandbox_;
    const Clock& clock_;
    int cuts_ = 0;
    std::deque<std::string> traffic_;
    std::unique_ptr<Sockets> sockets_;
    std::unique_ptr<Http> http_;
};

}  // namespace qf::sandbox
