#include "tools/sandbox/transport/Loopback.h"

#include <condition_variable>
#include <deque>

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

/// Serves each connection on a worker that is idle, or starts one when none is, up to a bound. A connection
/// holds its worker until it times out, however little it sends; a fixed few workers would be held by a few
/// idle connections and keep every other client waiting for their timeouts.
class GrowingPool final : public httplib::TaskQueue {
public:
    /// Far more connections at once than a client opens, and threads that wait cost little.
    static constexpr std::size_t kMostWorkers = 256;

    /// Called by the accepting thread alone, which is also the one that starts workers.
    void enqueue(std::function<void()> job) override {
        bool start = false;
        {
            const std::scoped_lock lock{mutex_};
            jobs_.push_back(std::move(job));
            start = idle_ < jobs_.size() && workers_.size() < kMostWorkers;
            // Counted as idle from now, so that the next connection does not start another for this job.
            if (start) ++idle_;
        }
        if (start) {
            workers_.emplace_back([this] { work(); });
        } else {
            wake_.notify_one();
        }
    }

    /// The server calls it once it accepts no more, so that no worker starts meanwhile.
    void shutdown() override {
        {
            const std::scoped_lock lock{mutex_};
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

private:
    void work() {
        std::unique_lock lock{mutex_};
        while (true) {
            wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty()) return;
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            ++idle_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

/// How long a connection may stay silent before its first request, and then within it.
constexpr int kIdleSeconds = 2;
constexpr int kReadSeconds = 5;

}  // namespace

LoopbackServer::LoopbackServer(Sandbox& sandbox)
    : sandbox_(sandbox), http_(std::make_unique<httplib::Server>()) {
    http_->set_socket_options([this](socket_t socket) {
        reuseAddressOnly(socket);
        httpSocket_ = socket;
    });
    // An idle connection would hold up the end of the program.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(kIdleSeconds);
    http_->set_read_timeout(kReadSeconds);
    http_->new_task_queue = [] { return new GrowingPool; };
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

    // The library's backlog of five would turn the connects of a few clients at once away for a second.
    ::listen(httpSocket_, SOMAXCONN);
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
    sandbox_.update();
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
