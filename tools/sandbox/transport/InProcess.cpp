/*
 * Connects a client to a Sandbox without real sockets, with delays and outages that the caller
 * controls. HTTP answers are computed when the request starts and held back until due; game frames
 * pass from the connection's outbox into a queue of timed packets. There is no thread here: the
 * client's receive() runs the sandbox's update, and collect() moves what the server wrote. All the
 * parts refer back to the network for its clock, conditions and cut counter.
 */
#include "tools/sandbox/transport/InProcess.h"

#include <fmt/format.h>

#include "tools/sandbox/Sandbox.h"

namespace qf::sandbox {
namespace {

constexpr Ports kImaginaryPorts{.http = 8080, .game = 9000};
constexpr std::size_t kMostPacketsKept = 64;

/// An answer that takes its time. A link that goes down before it is due loses it.
class DelayedTransfer final : public HttpClient::Transfer {
public:
    // The due time is fixed here, so a later change of the delay does not affect this answer.
    // Started at 10.0 s with a delay of 0.5, it is ready at 10.5. `reachable` stays a reference,
    // so that an outage during the wait is seen.
    DelayedTransfer(HttpEvent result, const Clock& clock, double delay, const bool& reachable)
        : result_(std::move(result)), clock_(clock), due_(clock.seconds() + delay), reachable_(reachable) {}

    std::optional<HttpEvent> takeResult() override {
        if (!reachable_)
            return HttpEvent{.kind = HttpEvent::Kind::Failed, .error = "the server cannot be reached"};
        if (clock_.seconds() < due_) return std::nullopt;
        // The result is moved out, so it can be taken only once.
        return std::move(result_);
    }

private:
    HttpEvent result_;
    const Clock& clock_;
    double due_;
    const bool& reachable_;
};

}  // namespace

class InProcessNetwork::GameSocket final : public Socket {
public:
    explicit GameSocket(InProcessNetwork& network) : network_(network) {}

    bool connect(const std::string&, int port) override {
        // A socket carries one link in its life. An attempt that fails here leaves `used_` false
        // and may be repeated.
        if (!used_ && network_.conditions.reachable && port == network_.sandbox_.ports.game) {
            used_ = true;
            cutsAtConnect_ = network_.cuts_;
            connection_ = network_.sandbox_.game().accept();
        }
        return connection_ != nullptr;
    }

    std::optional<std::string> receive() override {
        network_.sandbox_.update();
        collect();
        // An empty string means that nothing has arrived yet; nullopt means that the link has
        // ended and its last packet was delivered.
        if (underWay_.empty()) return connection_ ? std::optional{std::string{}} : std::nullopt;
        // Only the front is looked at, so packets keep their order even if the delay is shortened
        // while one is under way.
        if (underWay_.front().due > network_.clock_.seconds()) return "";
        std::string bytes = std::move(underWay_.front().bytes);
        underWay_.pop_front();
        return bytes;
    }

    void send(std::string_view bytes) override {
        // Notices a cut link first, so that the request does not reach the server over it. The
        // second call starts the replies' delay now, not at the next receive().
        collect();
        if (connection_) network_.sandbox_.receive(connection_, bytes);
        collect();
    }

    void shutdown() override { close(); }

    void close() override {
        used_ = true;
        connection_.reset();
        // Unlike a cut from the server's side, closing here discards the packets still under way.
        underWay_.clear();
    }

private:
    struct Packet {
        double due;
        std::string bytes;
    };

    /// Takes what the server has written, and notices the end of the link.
    void collect() {
        if (!connection_) return;
        if (!connection_->outbox.empty()) {
            const double due = network_.clock_.seconds() + network_.conditions.delay;
            if (network_.traffic_.size() == kMostPacketsKept) network_.traffic_.pop_front();
            network_.traffic_.push_back(connection_->outbox);
            underWay_.push_back({due, std::exchange(connection_->outbox, {})});
        }
        // Comes after the outbox is taken, so a closing link still delivers its last message. A
        // link made after a cut holds the new count and stays up.
        if (connection_->closing || cutsAtConnect_ != network_.cuts_) connection_.reset();
    }

    InProcessNetwork& network_;
    bool used_ = false;
    int cutsAtConnect_ = 0;
    std::shared_ptr<Connection> connection_;
    std::deque<Packet> underWay_;
};

class InProcessNetwork::Sockets final : public SocketFactory {
public:
    explicit Sockets(InProcessNetwork& network) : network_(network) {}

    std::unique_ptr<Socket> createSocket() override { return std::make_unique<GameSocket>(network_); }

private:
    InProcessNetwork& network_;
};

class InProcessNetwork::Http final : public HttpClient {
public:
    explicit Http(InProcessNetwork& network) : HttpClient(network.clock_), network_(network) {}

private:
    std::unique_ptr<Transfer> start(const std::string& url, std::size_t) override {
        return std::make_unique<DelayedTransfer>(fetch(url), network_.clock_, network_.conditions.delay,
                                                 network_.conditions.reachable);
    }

    HttpEvent fetch(const std::string& url) {
        const std::string base = network_.sandbox_.ports.webBase();
        // The slash keeps a base ending in 8080 from matching port 80801.
        if (!network_.conditions.reachable || !url.starts_with(base + '/')) {
            return {.kind = HttpEvent::Kind::Failed, .error = "the server cannot be reached"};
        }
        const WebAnswer body = network_.sandbox_.get(url.substr(base.size()));
        // An unknown path is a completed request with the not-found status; Failed is kept for an
        // unreachable server.
        return {HttpEvent::Kind::Completed, body ? kHttpOk : kHttpNotFound, body.value_or("")};
    }

    InProcessNetwork& network_;
};

InProcessNetwork::InProcessNetwork(Sandbox& sandbox, const Clock& clock)
    : sandbox_(sandbox),
      clock_(clock),
      sockets_(std::make_unique<Sockets>(*this)),
      http_(std::make_unique<Http>(*this)) {
    // Nothing listens on these ports. Call clientSettings() after this, or it would name the
    // earlier ones.
    sandbox_.ports = kImaginaryPorts;
}

// Defined here, where Sockets and Http are complete types, as unique_ptr needs to delete them.
InProcessNetwork::~InProcessNetwork() = default;

std::string InProcessNetwork::takeTraffic() {
    return fmt::to_string(fmt::join(std::exchange(traffic_, {}), ""));
}

SocketFactory& InProcessNetwork::sockets() {
    return *sockets_;
}

HttpClient& InProcessNetwork::http() {
    return *http_;
}

}  // namespace qf::sandbox
