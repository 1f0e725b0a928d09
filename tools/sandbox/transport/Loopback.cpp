#include "tools/sandbox/transport/Loopback.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/core/Log.h"
#include "tools/sandbox/Sandbox.h"

namespace qf::sandbox {
namespace {

std::optional<int> bindFirstFree(int wanted, int last, const std::function<std::optional<int>(int)>& bind) {
    if (wanted != 0) return bind(wanted);
    const auto again = bind(last);
    return again ? again : bind(0);
}

std::string portInUse(int port) {
    return fmt::format("cannot listen on {}:{}: the port is in use, or not open to this user", kLoopback,
                       port);
}

/// The library's default would also let two servers share a port.
void reuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

LoopbackServer::LoopbackServer(Sandbox& sandbox)
    : sandbox_(sandbox), http_(std::make_unique<httplib::Server>()) {
    http_->set_socket_options(reuseAddressOnly);
    // An idle connection would hold up the end of the program.
    http_->set_keep_alive_max_count(1);
    http_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock{sandboxMutex_};
        if (const WebAnswer body = sandbox_.get(request.target)) {
            response.set_content(*body, "text/plain; charset=utf-8");
        } else {
            response.status = kHttpNotFound;
        }
    });
}

LoopbackServer::~LoopbackServer() {
    http_->stop();
}

std::optional<std::string> LoopbackServer::listen(const Ports& wanted) {
    const Ports last = sandbox_.ports;
    const auto game = bindFirstFree(wanted.game, last.game, std::bind_front(&LoopbackServer::bindGame, this));
    if (!game) return portInUse(wanted.game);
    const auto http = bindFirstFree(wanted.http, last.http, std::bind_front(&LoopbackServer::bindHttp, this));
    if (!http) return portInUse(wanted.http);

    sandbox_.ports = {.http = *http, .game = *game};
    httpThread_ = std::jthread{[this] { http_->listen_after_bind(); }};
    // A server that is told to stop before it runs would run for ever.
    while (!http_->is_running())
        std::this_thread::yield();
    return std::nullopt;
}

void LoopbackServer::poll() {
    const std::scoped_lock lock{sandboxMutex_};
    while (auto link = listener_->accept())
        clients_.push_back({std::move(*link), sandbox_.game().accept()});
    sandbox_.game().update();
    std::erase_if(clients_, [this](Client& client) { return !serve(client); });
}

std::size_t LoopbackServer::unsentBytes() const {
    std::size_t unsent = 0;
    for (const Client& client : clients_)
        unsent += client.connection->outbox.size();
    return unsent;
}

std::optional<int> LoopbackServer::bindGame(int port) {
    listener_ = TcpListener::open(port);
    return listener_ ? std::optional{listener_->port()} : std::nullopt;
}

std::optional<int> LoopbackServer::bindHttp(int port) {
    if (port != 0) return http_->bind_to_port(kLoopback, port) ? std::optional{port} : std::nullopt;
    const int chosen = http_->bind_to_any_port(kLoopback);
    return chosen > 0 ? std::optional{chosen} : std::nullopt;
}

bool LoopbackServer::serve(Client& client) {
    const auto bytes = client.link.read();
    if (!bytes) return false;
    if (!bytes->empty()) sandbox_.receive(client.connection, *bytes);
    client.link.write(client.connection->outbox);
    if (client.connection->outbox.size() > Connection::kMostUnsentBytes) {
        log::warning("sandbox: a client left {} bytes unread; its link is closed",
                     client.connection->outbox.size());
        client.connection->closing = true;
        return false;
    }
    return !client.connection->closing || !client.connection->outbox.empty();
}

}  // namespace qf::sandbox
