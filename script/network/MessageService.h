#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/device/Device.h"
#include "script/network/BusyOverlay.h"
#include "script/network/NMBaseMessage.h"
#include "script/network/QvSocketTCP.h"

namespace qf {

/// Owns the link to the game server. It sends frames in batches, hands on the received ones at a steady pace,
/// keeps the busy overlay up in between, and emits g_signal_Socket_Connected and g_signal_Socket_Closed.
class MessageService : public Owner {
public:
    /// One received message is handed on per tick.
    static constexpr double SOCKET_TICK_TIME = 0.05;
    static constexpr double kBatchDelay = 0.2;
    static constexpr double kWaitingTimeout = 5;

    MessageService(SocketFactory& sockets, const Device& device, Scheduler& scheduler, EventBus& bus,
                   BusyOverlay& overlay);

    /// Connects to a game server, silently leaving the present one first.
    void init(std::string host, int port);

    /// Connects to the last server again, unless the link stands.
    void reconnect();

    /// Leaves the server without a signal: ends the link or the attempt at one, and forgets unread messages.
    void disconnect();

    [[nodiscard]] bool connected() const { return connected_; }

    /// Whether received messages still wait for their turn.
    [[nodiscard]] bool hasUnreadMessages() const { return !received_.empty(); }

    /// Adds a finished message to the batch. Without a link it is dropped silently.
    void sendMessage(const NMBaseMessage& message);

    /// Writes the open batch without waiting for its time.
    void flush();

    /// Takes the busy overlay down and stops waiting for an answer.
    void removeWaiting();

    void setReceiver(Callback<void(NMBaseMessage&)> receiver) { receiver_ = std::move(receiver); }

private:
    struct Batch {
        int firstType = 0;
        std::string bytes;
    };

    [[nodiscard]] bool canReachServer() const;
    void endLink();
    void onStatus(QvSocketTCP::Event event);
    void onConnected();
    void onLost();
    void onData(std::string_view bytes);
    void messageExecute();
    void waiting();
    std::optional<Batch> closeBatch();

    const Device& device_;
    Scheduler& scheduler_;
    EventBus& bus_;
    BusyOverlay& overlay_;
    Callback<void(NMBaseMessage&)> receiver_;

    QvSocketTCP socket_;
    bool connected_ = false;
    std::optional<Batch> batch_;
    FrameCutter cutter_;
    /// Outlives a lost link, so that the server's last words are heard.
    std::deque<NMBaseMessage> received_;

    Timer batchTimer_;
    Timer waitingTimer_;
    Timer receiveTick_;
};

inline MessageService* l_messageService = nullptr;

}  // namespace qf
