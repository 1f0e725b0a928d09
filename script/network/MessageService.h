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

    /// What a link may leave unread before it counts as lost: at the pace above, the first bound is 50 s of
    /// messages. A login brings a tenth of either.
    static constexpr std::size_t kMostUnreadMessages = 1000;
    static constexpr std::size_t kMostUnreadBytes = std::size_t{2} << 20;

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

    /// The messages that wait, and their bytes with those of a frame not yet whole.
    [[nodiscard]] std::size_t unreadMessages() const { return received_.size(); }
    [[nodiscard]] std::size_t unreadBytes() const { return receivedBytes_ + cutter_.heldBytes(); }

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
    /// False when the link must be given up: its stream is broken, or it has sent more than can be kept.
    bool cutFrames();
    void forgetUnread();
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
    /// Outlives a lost link, so that the server's last words are heard, but not the start of the next.
    std::deque<NMBaseMessage> received_;
    std::size_t receivedBytes_ = 0;

    Timer batchTimer_;
    Timer waitingTimer_;
    Timer receiveTick_;
};

inline MessageService* l_messageService = nullptr;

}  // namespace qf
