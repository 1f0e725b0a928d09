/*
 * Runs the link in both directions. Outgoing messages gather in a batch that a timer or flush()
 * writes to the socket; incoming bytes are cut into frames, queued, and handed to the receiver one
 * per tick. connected_ is the service's own view of the link and decides whether a socket event
 * counts as a loss, so it changes before the socket is closed or a signal is emitted.
 */
#include "script/network/MessageService.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/net/Loopback.h"
#include "script/network/ConnectionSignals.h"

namespace qf {

MessageService::MessageService(SocketFactory& sockets, const Device& device, Scheduler& scheduler,
                               EventBus& bus, BusyOverlay& overlay)
    : device_(device),
      scheduler_(scheduler),
      bus_(bus),
      overlay_(overlay),
      socket_(sockets, scheduler, bus,
              {.onStatus{this, &MessageService::onStatus}, .onData{this, &MessageService::onData}}) {}

void MessageService::init(std::string host, int port) {
    endLink();
    // First, since a link may be made and lost again inside connect().
    overlay_.addLoading();
    socket_.connect(std::move(host), port);
}

void MessageService::reconnect() {
    if (connected_) return;
    overlay_.addLoading();
    socket_.connect();
}

void MessageService::disconnect() {
    endLink();
    // They would refill the stores for an account that has left.
    forgetUnread();
}

void MessageService::forgetUnread() {
    received_.clear();
    receivedBytes_ = 0;
    receiveTick_.cancel();
}

void MessageService::endLink() {
    // Cleared first: a status event raised by disconnect() then finds no link to lose, and
    // onStatus emits no closed signal.
    connected_ = false;
    socket_.disconnect();
}

bool MessageService::canReachServer() const {
    // A server on this same machine needs no network, so being offline does not matter for it.
    return isLoopbackHost(socket_.host()) || device_.isOnline();
}

void MessageService::sendMessage(const NMBaseMessage& message) {
    if (!canReachServer()) {
        log::warning("message {} is not sent: the device is offline", message.getMessageType());
        if (!connected_) return;
        endLink();
        // endLink() is silent, so the loss has to be announced here.
        bus_.emit(g_signal_Socket_Closed);
        return;
    }
    if (!connected_) return;
    // The first message starts the clock and later ones join without extending it: with messages
    // at 0 s and 0.15 s, both leave at 0.2 s.
    if (!batch_) {
        batch_ = Batch{.firstType = message.getMessageType()};
        batchTimer_ = scheduler_.after(kBatchDelay, {this, &MessageService::flush});
    }
    batch_->bytes += message.bytes();
}

void MessageService::flush() {
    // Taking the batch also cancels its timer, so an early flush() is not followed by a second
    // one. Without a link the batch is dropped.
    const auto batch = closeBatch();
    if (!batch || !socket_.isConnected()) return;
    waiting();
    socket_.send(batch->bytes);
    log::debug("sent a batch that begins with message {}", batch->firstType);
}

std::optional<MessageService::Batch> MessageService::closeBatch() {
    batchTimer_.cancel();
    return std::exchange(batch_, std::nullopt);
}

void MessageService::waiting() {
    overlay_.addLoading();
    // A running timeout is not restarted: batches sent at 0 s and 3 s share the one that ends at 5
    // s.
    if (connected_ && !waitingTimer_.active()) {
        waitingTimer_ = scheduler_.after(kWaitingTimeout, {this, &MessageService::removeWaiting});
    }
}

void MessageService::removeWaiting() {
    waitingTimer_.cancel();
    overlay_.removeLoading();
}

void MessageService::onStatus(QvSocketTCP::Event event) {
    log::debug("{}", QvSocketTCP::eventName(event));
    if (event == QvSocketTCP::Event::EVENT_CONNECTED) {
        onConnected();
    } else if (connected_) {
        onLost();
    }
}

void MessageService::onConnected() {
    // The new link's answers must not wait behind the old one's.
    forgetUnread();
    // Half a frame left from the old link would garble the start of the new stream, and an open
    // batch was meant for the old link.
    cutter_ = {};
    closeBatch();
    connected_ = true;
    bus_.emit(g_signal_Socket_Connected);
}

void MessageService::onLost() {
    removeWaiting();
    // Must precede the signal, or a listener that calls reconnect() at once would be turned away.
    connected_ = false;
    bus_.emit(g_signal_Socket_Closed);
}

void MessageService::onData(std::string_view bytes) {
    removeWaiting();
    cutter_.append(bytes);
    const bool sound = cutFrames();
    if (!received_.empty() && !receiveTick_.active()) {
        receiveTick_ = scheduler_.every(SOCKET_TICK_TIME, {this, &MessageService::messageExecute});
    }
    // Comes last, so that whole frames cut before a broken length are already queued and still get
    // delivered.
    if (!sound) socket_.loseLink();
}

bool MessageService::cutFrames() {
    // Nothing here is logged for each frame, or a server could fill the disk. Cutting stops at the bound, so
    // a flood costs no more than a full queue.
    bool full = false;
    while (!full) {
        auto message = cutter_.next();
        if (!message) break;
        receivedBytes_ += message->getLength();
        received_.push_back(std::move(*message));
        full = received_.size() > kMostUnreadMessages || receivedBytes_ > kMostUnreadBytes;
    }
    // The second test adds the bytes of an unfinished frame: 1.5 MiB queued and 0.6 MiB held
    // exceed the 2 MiB bound, though the loop ended without reaching it.
    if (full || unreadBytes() > kMostUnreadBytes) {
        log::warning("the server sent more than {} messages or {} bytes that wait to be read",
                     kMostUnreadMessages, kMostUnreadBytes);
        // What a server that floods the link has said is not worth hearing.
        forgetUnread();
        cutter_ = {};
        return false;
    }
    if (!cutter_.broken()) return true;
    log::error("the server sent a length that no frame can have");
    return false;
}

void MessageService::messageExecute() {
    if (received_.empty()) return receiveTick_.cancel();
    // The message leaves the queue, and its length the count, before the receiver runs, since the
    // receiver may call disconnect() and clear the queue.
    auto message = std::move(received_.front());
    received_.pop_front();
    receivedBytes_ -= message.getLength();
    receiver_(message);
}

}  // namespace qf
