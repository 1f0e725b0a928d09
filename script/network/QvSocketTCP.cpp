/*
 * Drives one socket with three timers: one polls a pending connect, one reads while linked, and
 * one waits before a retry. onConnected() swaps polling for reading, and loseLink() ends either,
 * reporting EVENT_CLOSE and then EVENT_CLOSED for a link that stood, or EVENT_CONNECT_FAILURE for
 * an attempt. The listener may call back in, so attempt_ numbers the attempts and lets code that
 * resumes after a callback see that a newer one has begun.
 */
#include "script/network/QvSocketTCP.h"

#include <utility>

#include "platform/core/Log.h"
#include "script/network/ConnectionSignals.h"

namespace qf {
namespace {

constexpr int kMaxRetries = 3;

/// Keeps a server that never pauses from holding the main loop.
constexpr int kMaxReadsPerTick = 64;

}  // namespace

QvSocketTCP::QvSocketTCP(SocketFactory& sockets, Scheduler& scheduler, EventBus& bus, Listener listener)
    : sockets_(sockets), scheduler_(scheduler), bus_(bus), listener_(std::move(listener)) {}

void QvSocketTCP::connect(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
    connect();
}

void QvSocketTCP::connect() {
    closeSocket();
    pendingRetry_.cancel();
    ++attempt_;
    isConnected_ = false;
    isRetryConnect_ = true;

    log::info("QvSocketTCP: connecting to {}:{}", host_, port_);
    tcp_ = sockets_.createSocket();
    if (tcp_->connect(host_, port_)) {
        onConnected();
    } else {
        connectPoll_ = scheduler_.every(SOCKET_TICK_TIME, {this, &QvSocketTCP::pollConnect});
    }
}

void QvSocketTCP::send(std::string_view bytes) {
    if (isConnected_) tcp_->send(bytes);
}

void QvSocketTCP::disconnect() {
    isRetryConnect_ = false;
    pendingRetry_.cancel();
    // A link that stood is shut down but not yet closed: readTick_ runs on, and closes the socket
    // through loseLink() once receive() gives no value.
    if (std::exchange(isConnected_, false)) {
        tcp_->shutdown();
    } else {
        closeSocket();
    }
    raise(Event::EVENT_CLOSED);
}

void QvSocketTCP::loseLink() {
    const bool wasConnected = std::exchange(isConnected_, false);
    closeSocket();
    if (!raise(Event::EVENT_CLOSE)) return;
    if (wasConnected) {
        raise(Event::EVENT_CLOSED);
    } else {
        onConnectFailure();
    }
}

std::string_view QvSocketTCP::eventName(Event event) {
    switch (event) {
        case Event::EVENT_CONNECTED: return "SOCKET_TCP_CONNECTED";
        case Event::EVENT_CLOSE: return "SOCKET_TCP_CLOSE";
        case Event::EVENT_CLOSED: return "SOCKET_TCP_CLOSED";
        case Event::EVENT_CONNECT_FAILURE: return "SOCKET_TCP_CONNECT_FAILURE";
    }
    return {};
}

void QvSocketTCP::pollConnect() {
    waitConnect_ += SOCKET_TICK_TIME;
    if (waitConnect_ >= SOCKET_CONNECT_FAIL_TIMEOUT) {
        waitConnect_ = 0;
        loseLink();
    } else if (tcp_->connect(host_, port_)) {
        onConnected();
    }
}

void QvSocketTCP::onConnected() {
    isConnected_ = true;
    connectPoll_.cancel();
    readTick_ = scheduler_.every(SOCKET_TICK_TIME, {this, &QvSocketTCP::readArrived});
    raise(Event::EVENT_CONNECTED);
}

void QvSocketTCP::onConnectFailure() {
    if (raise(Event::EVENT_CONNECT_FAILURE) && isRetryConnect_) retryLater();
}

void QvSocketTCP::retryLater() {
    // Counted from 0, the first attempt and three retries must fail before the signal goes out.
    if (retryCount_ >= kMaxRetries) {
        retryCount_ = 0;
        bus_.emit(g_signal_Socket_Closed);
        return;
    }
    const auto retry = [this] {
        ++retryCount_;
        connect();
    };
    pendingRetry_ = scheduler_.after(SOCKET_RECONNECT_TIME, {this, retry});
}

void QvSocketTCP::readArrived() {
    // onData may disconnect or reconnect. The loop then stops, because tcp_ is null or attempt_
    // has moved on, and this pass reads nothing from a newer link.
    const int attempt = attempt_;
    for (int reads = 0; reads < kMaxReadsPerTick && tcp_ && attempt == attempt_; ++reads) {
        const auto bytes = tcp_->receive();
        // No value means that the link has ended; an empty one means that nothing more has arrived
        // for now.
        if (!bytes) return loseLink();
        if (bytes->empty()) return;
        listener_.onData(*bytes);
    }
}

void QvSocketTCP::closeSocket() {
    connectPoll_.cancel();
    readTick_.cancel();
    // Moving tcp_ out leaves it null, so a second call closes nothing and the loop in
    // readArrived() sees that the socket has gone.
    if (const auto closing = std::move(tcp_)) closing->close();
}

bool QvSocketTCP::raise(Event event) {
    const int attempt = attempt_;
    listener_.onStatus(event);
    return attempt == attempt_;
}

}  // namespace qf
