/*
 * Implements Socket over asio by polling: completion handlers run while connect() polls the
 * io_context. A connection goes from Idle to Connecting, through name resolution and async_connect
 * to Connected, or back to Idle on an error, so that the next connect() tries again. Once it
 * stands, reads and writes go straight to the non-blocking socket, and bytes not yet accepted wait
 * in unsent_. Sockets of one factory share the io_context, so connect() on one also moves the
 * pending work of the others.
 */
#include <array>
#include <tuple>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "platform/core/Owner.h"
#include "platform/net/Socket.h"

namespace qf {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = std::size_t{64} << 10;

class TcpSocket final : public Socket, public Owner {
public:
    explicit TcpSocket(std::shared_ptr<asio::io_context> io) : io_(std::move(io)) {}
    ~TcpSocket() override { close(); }

    bool connect(const std::string& host, int port) override {
        if (state_ == State::Idle) startConnecting(host, port);
        // A context that ran out of work counts as stopped, and poll() would run nothing until it
        // is restarted.
        io_->restart();
        io_->poll();
        return state_ == State::Connected;
    }

    std::optional<std::string> receive() override {
        if (state_ != State::Connected) return std::nullopt;
        // Sends leftovers even for a caller that only receives from now on.
        flush();
        std::array<char, kReadSize> bytes;
        asio::error_code error;
        const auto count = socket_->read_some(asio::buffer(bytes), error);
        // When no bytes wait, the read reports would_block with a count of 0, which gives an empty
        // string. Any other error, the peer's orderly end among them, gives nullopt.
        if (error && error != asio::error::would_block) return std::nullopt;
        return std::string(bytes.data(), count);
    }

    void send(std::string_view bytes) override {
        if (state_ != State::Connected) return;
        unsent_ += bytes;
        flush();
    }

    void shutdown() override {
        asio::error_code ignored;
        std::ignore = socket_->shutdown(tcp::socket::shutdown_both, ignored);
        // connect() starts an attempt only from Idle, so Closed keeps it from reviving the socket.
        state_ = State::Closed;
        dropPendingWork();
    }

    void close() override {
        shutdown();
        asio::error_code ignored;
        std::ignore = socket_->close(ignored);
    }

private:
    enum class State { Idle, Connecting, Connected, Closed };
    using Addresses = tcp::resolver::results_type;

    void startConnecting(const std::string& host, int port) {
        state_ = State::Connecting;
        const auto service = std::to_string(port);
        asio::error_code notNumeric;
        const auto addresses = resolver_.resolve(host, service, tcp::resolver::numeric_host, notNumeric);
        if (!notNumeric) return onResolved({}, addresses);
        resolver_.async_resolve(host, service,
                                Callback<void(asio::error_code, Addresses)>{this, &TcpSocket::onResolved});
    }

    void onResolved(asio::error_code error, const Addresses& addresses) {
        if (error) return onConnected(error);
        const Callback<void(asio::error_code)> done{this, &TcpSocket::onConnected};
        // Tries the addresses in turn until one accepts, and reports an error only when none does.
        asio::async_connect(
            *socket_, addresses,
            [keepAlive = socket_, done](asio::error_code result, const tcp::endpoint&) { done(result); });
    }

    void onConnected(asio::error_code error) {
        if (!error) {
            std::ignore = socket_->set_option(tcp::no_delay(true), error);
            // Without this mode, read_some() and write_some() would wait for the network instead
            // of reporting would_block.
            std::ignore = socket_->non_blocking(true, error);
        }
        state_ = error ? State::Idle : State::Connected;
    }

    /// A broken link shows at the next read, so errors need no handling here.
    void flush() {
        asio::error_code ignored;
        // Only the bytes taken leave the front: if 4 of 10 are accepted, the other 6 stay in order
        // for the next flush. On an error the count is 0 and nothing is lost from the buffer.
        if (!unsent_.empty()) unsent_.erase(0, socket_->write_some(asio::buffer(unsent_), ignored));
    }

    // Declared before the resolver and the socket, which are built on it and must be destroyed
    // before it.
    std::shared_ptr<asio::io_context> io_;
    tcp::resolver resolver_{*io_};
    /// Shared with a pending connect, which looks at it once more after being cancelled.
    std::shared_ptr<tcp::socket> socket_ = std::make_shared<tcp::socket>(*io_);
    State state_ = State::Idle;
    std::string unsent_;
};

class TcpSockets final : public SocketFactory {
public:
    std::unique_ptr<Socket> createSocket() override { return std::make_unique<TcpSocket>(io_); }

private:
    std::shared_ptr<asio::io_context> io_ = std::make_shared<asio::io_context>();
};

}  // namespace

std::unique_ptr<SocketFactory> makeTcpSockets() {
    return std::make_unique<TcpSockets>();
}

}  // namespace qf
