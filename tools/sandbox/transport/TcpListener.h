#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qf::sandbox {

/// Owns a socket's descriptor.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    [[nodiscard]] int get() const { return number_; }

private:
    int number_;
};

/// The server's end of a TCP link. No call blocks.
class TcpLink {
public:
    explicit TcpLink(Descriptor socket) : socket_(std::move(socket)) {}

    /// What has arrived, which may be no bytes. Nothing when the link is gone.
    [[nodiscard]] std::optional<std::string> read();

    /// Removes from the front of `bytes` as many as the network takes.
    void write(std::string& bytes);

private:
    Descriptor socket_;
};

/// Accepts links on the loopback address. No call blocks.
class TcpListener {
public:
    /// Port 0 lets the system choose. Nothing when the port cannot be had.
    [[nodiscard]] static std::optional<TcpListener> open(int port);

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::optional<TcpLink> accept();

private:
    TcpListener(Descriptor socket, int port) : socket_(std::move(socket)), port_(port) {}

    Descriptor socket_;
    int port_;
};

}  // namespace qf::sandbox
