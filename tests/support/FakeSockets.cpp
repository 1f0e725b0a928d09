/*
 * Hands out in-memory sockets. Each shares a Link with the factory's `links` list, so a test can
 * queue incoming pieces and read what was sent while other code owns the socket, or after that
 * socket is gone.
 */
#include "tests/support/FakeSockets.h"

namespace qf::test {
namespace {

class FakeSocket final : public Socket {
public:
    FakeSocket(const FakeSockets& factory, std::shared_ptr<FakeSockets::Link> link)
        : factory_(factory), link_(std::move(link)) {}
    ~FakeSocket() override { close(); }

    bool connect(const std::string& host, int port) override {
        if (link_->closed) return false;
        link_->host = host;
        link_->port = port;
        if (factory_.accepting) link_->connected = true;
        return link_->connected;
    }

    std::optional<std::string> receive() override {
        if (!link_->connected) return std::nullopt;
        // An empty string means nothing has arrived yet, nullopt the end. With `closed` set by the
        // test and two pieces queued, two calls deliver them and the third returns nullopt.
        if (link_->incoming.empty()) return link_->closed ? std::nullopt : std::optional<std::string>("");
        auto piece = std::move(link_->incoming.front());
        link_->incoming.pop_front();
        return piece;
    }

    void send(std::string_view bytes) override {
        if (link_->connected && !link_->closed) link_->sent.emplace_back(bytes);
    }

    void shutdown() override { close(); }

    void close() override {
        // Clearing `connected` too makes receive() end at once, even with pieces still queued.
        link_->connected = false;
        link_->closed = true;
    }

private:
    const FakeSockets& factory_;
    std::shared_ptr<FakeSockets::Link> link_;
};

}  // namespace

std::unique_ptr<Socket> FakeSockets::createSocket() {
    return std::make_unique<FakeSocket>(*this, links.emplace_back(std::make_shared<Link>()));
}

}  // namespace qf::test
