#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Scheduler.h"
#include "platform/net/Socket.h"
#include "script/network/EventBus.h"

namespace qf {

/// The one connection to the game server: polls a connect, retries it a few times, and reads ten times a
/// second. When the retries run out it emits g_signal_Socket_Closed. A link that stood is never retried here.
class QvSocketTCP : public Owner {
public:
    static constexpr double SOCKET_TICK_TIME = 0.1;
    static constexpr double SOCKET_CONNECT_FAIL_TIMEOUT = 3;
    static constexpr double SOCKET_RECONNECT_TIME = 5;

    enum class Event { EVENT_CONNECTED, EVENT_CLOSE, EVENT_CLOSED, EVENT_CONNECT_FAILURE };

    /// Both run synchronously, and may connect or disconnect.
    struct Listener {
        Callback<void(Event)> onStatus;
        Callback<void(std::string_view)> onData;
    };

    QvSocketTCP(SocketFactory& sockets, Scheduler& scheduler, EventBus& bus, Listener listener);

    /// Silently ends whatever went before, and starts an attempt with retrying on.
    void connect(std::string host, int port);

    /// The same, to the last address.
    void connect();

    [[nodiscard]] const std::string& host() const { return host_; }
    [[nodiscard]] bool isConnected() const { return isConnected_; }

    /// Does nothing unless connected.
    void send(std::string_view bytes);

    /// Ends the link, or the attempt at one, on purpose, and turns retrying off.
    void disconnect();

    /// Closes the socket and reports the link as lost.
    void loseLink();

    [[nodiscard]] static std::string_view eventName(Event event);

private:
    void pollConnect();
    void onConnected();
    void onConnectFailure();
    void retryLater();
    void readArrived();
    void closeSocket();

    /// False when the listener has started another attempt, to which the caller's next steps do not belong.
    bool raise(Event event);

    SocketFactory& sockets_;
    Scheduler& scheduler_;
    EventBus& bus_;
    Listener listener_;

    std::string host_;
    int port_ = 0;
    std::unique_ptr<Socket> tcp_;
    int attempt_ = 0;
    bool isRetryConnect_ = false;
    bool isConnected_ = false;

    /// A successful connect clears neither of these two; each starts again only when it runs out.
    int retryCount_ = 0;
    double waitConnect_ = 0;

    Timer connectPoll_;
    Timer readTick_;
    Timer pendingRetry_;
};

}  // namespace qf
