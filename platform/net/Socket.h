#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// One TCP connection, driven by polling. No call blocks, not even to look up a name.
class Socket {
public:
    virtual ~Socket() = default;

    /// Starts or continues connecting; true once the link stands. A refused attempt starts again at the next
    /// call. After close() it stays false.
    virtual bool connect(const std::string& host, int port) = 0;

    /// The bytes that have arrived, which may be none. Nothing when the link is gone or never stood.
    virtual std::optional<std::string> receive() = 0;

    /// Takes all of `bytes`; what the network does not accept at once goes out during later calls.
    virtual void send(std::string_view bytes) = 0;

    /// Ends the link in both directions; receive() then reports it gone.
    virtual void shutdown() = 0;

    virtual void close() = 0;
};

class SocketFactory {
public:
    virtual ~SocketFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<Socket> createSocket() = 0;
};

inline SocketFactory* l_sockets = nullptr;

[[nodiscard]] std::unique_ptr<SocketFactory> makeTcpSockets();

}  // namespace qf
