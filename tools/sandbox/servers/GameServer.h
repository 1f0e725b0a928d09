#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/sandbox/core/Realm.h"
#include "tools/sandbox/servers/AccountServer.h"

namespace qf::sandbox {

/// The server's end of one link. The transport owns it, and drops it when the link ends.
struct Connection {
    /// Past this many bytes that the client has not taken, the transport closes the link, as a server drops a
    /// client that does not read; no request is answered meanwhile.
    static constexpr std::size_t kMostUnsentBytes = std::size_t{8} << 20;

    /// Frames for the client; the transport takes them out.
    std::string outbox;
    /// The server is done with the link: send what is left, then close it.
    bool closing = false;

    FrameCutter cutter;
    /// Set by an accepted login; `player` once the account has a role.
    std::string account;
    Player* player = nullptr;
};

/// Logs clients in, creates their roles, and hands every later request to the features.
class GameServer {
public:
    GameServer(Realm& realm, const AccountServer& accounts, Start start);

    [[nodiscard]] std::shared_ptr<Connection> accept();

    /// Answers every whole request among the bytes. Until a login is accepted, the others are ignored.
    void receive(const std::shared_ptr<Connection>& connection, std::string_view bytes);

    /// Runs the features' ticks when a second has passed.
    void update();

    /// The player of the newest link that has one, or null.
    [[nodiscard]] Player* onlinePlayer() const;
    /// The players of every open link.
    [[nodiscard]] std::vector<const Player*> onlinePlayers() const;

    /// Sends a frame, whatever it holds, over every link. False when there is none.
    bool pushFrame(std::string_view frame);

    /// The numbers of the requests heard since the last call.
    [[nodiscard]] std::set<int> takeHeardRequests() { return std::exchange(heard_, {}); }

    /// The names of the requests so far for which no feature has a handler.
    [[nodiscard]] const std::set<std::string>& unhandledRequests() const { return unhandled_; }

private:
    void logIn(const std::shared_ptr<Connection>& connection, NMBaseMessage& frame);
    void createRole(const std::shared_ptr<Connection>& connection, NMBaseMessage& frame);
    void enter(const std::shared_ptr<Connection>& connection, Player& player);
    void answer(Connection& connection, NMBaseMessage& frame);
    [[nodiscard]] Player& createVeteran(const std::string& account);
    [[nodiscard]] std::vector<std::shared_ptr<Connection>> openConnections() const;

    Realm& realm_;
    const AccountServer& accounts_;
    Start start_;
    std::vector<std::weak_ptr<Connection>> connections_;
    std::set<std::string> unhandled_;
    std::set<int> heard_;
    Long lastTick_ = 0;
};

}  // namespace qf::sandbox
