#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/sandbox/servers/ListServer.h"
#include "tools/sandbox/transport/TcpListener.h"

namespace httplib {
class Server;
}

namespace qf::sandbox {

class Sandbox;
struct Connection;

/// Puts a sandbox on real loopback ports. While it serves, nothing else may touch the sandbox.
class LoopbackServer {
public:
    explicit LoopbackServer(Sandbox& sandbox);
    ~LoopbackServer();

    /// For a port of 0 it tries the one of the last run, and then lets the system choose.
    /// Sets the sandbox's ports, or returns a line that says which port cannot be had.
    [[nodiscard]] std::optional<std::string> listen(const Ports& wanted);

    /// Serves the game's links once, without blocking. HTTP is served on threads of its own.
    void poll();

    /// What waits for the game's clients to take it.
    [[nodiscard]] std::size_t unsentBytes() const;

private:
    struct Client {
        TcpLink link;
        std::shared_ptr<Connection> connection;
    };

    std::optional<int> bindGame(int port);
    std::optional<int> bindHttp(int port);
    /// False when the link has ended.
    bool serve(Client& client);

    Sandbox& sandbox_;
    std::mutex sandboxMutex_;
    std::optional<TcpListener> listener_;
    std::vector<Client> clients_;
    std::unique_ptr<httplib::Server> http_;
    /// The listening socket that the library made.
    int httpSocket_ = -1;
    std::jthread httpThread_;
};

}  // namespace qf::sandbox
