/*
 * Takes raw bytes from a transport, cuts them into frames and appends the answers to the
 * connection's outbox, which the transport empties. A link moves through three stages: no account,
 * an accepted account, and a player; receive() chooses the handler by that stage. enter() ties a
 * player to one link and ends any older one. The transport owns the connections, so this class
 * keeps weak pointers and works through openConnections(), which also leaves out links that are
 * closing.
 */
#include "tools/sandbox/servers/GameServer.h"

#include "platform/core/Log.h"
#include "script/network/client2server/Role.h"
#include "script/network/server2client/Notice.h"
#include "script/network/server2client/Role.h"
#include "script/stores/Profile_Login.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::sandbox {
namespace {

// type_identity_t keeps the second argument out of deduction: Message comes from `kind` alone, so
// callers can pass a braced list of fields.
template <class Message>
void reply(Connection& connection, Reply<Message> kind, const std::type_identity_t<Message>& message) {
    connection.outbox += encodeMessage(kind.id, RecordView{message})->bytes();
}

/// What the older of two links of one role is told.
constexpr std::string_view kSignedInElsewhere = "Signed in elsewhere.";

std::string requestName(int id) {
    const wire::MessageKind* kind = wire::findMessage(id);
    return kind ? std::string{kind->constant} : std::to_string(id);
}

}  // namespace

GameServer::GameServer(Realm& realm, const AccountServer& accounts, Start start)
    : realm_(realm), accounts_(accounts), start_(start) {}

std::shared_ptr<Connection> GameServer::accept() {
    // Expired entries are cleared only here, so the list grows no further than new links make it;
    // the other methods skip them.
    std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
    auto connection = std::make_shared<Connection>();
    connections_.push_back(connection);
    return connection;
}

void GameServer::receive(const std::shared_ptr<Connection>& connection, std::string_view bytes) {
    if (connection->closing) return;
    connection->cutter.append(bytes);
    std::set<std::string> asked;
    // A client that does not read stops being answered once its outbox passes the limit. Frames
    // not yet cut stay in the cutter for a later call.
    while (connection->outbox.size() <= Connection::kMostUnsentBytes) {
        auto frame = connection->cutter.next();
        if (!frame) break;
        // `asked` lives for one call, so only byte-identical frames that arrive together are
        // merged, and the repeat gets no reply. The same frame in a later call is answered again.
        if (realm_.features.mergesRepeats(frame->getMessageType()) && !asked.emplace(frame->bytes()).second) {
            continue;
        }
        if (connection->player) {
            answer(*connection, *frame);
        } else if (CG_LOGIN_MESSAGE == frame->getMessageType()) {
            logIn(connection, *frame);
        } else if (CG_ROLE_CREATE_REV == frame->getMessageType() && !connection->account.empty()) {
            createRole(connection, *frame);
        }
    }
    connection->closing = connection->cutter.broken();
}

void GameServer::update() {
    const Long now = realm_.clock.unixMillis();
    // The absolute value matters when the clock is set back: after a jump of an hour, a plain
    // difference would stop the ticks for that hour, while this one ticks at once and starts again
    // from the new time.
    if (std::abs(now - lastTick_) < kSecond) return;
    lastTick_ = now;
    for (const auto& connection : openConnections()) {
        if (connection->player) realm_.features.tick(*connection->player);
    }
}

// Links are kept in the order they were accepted, so the last match is the newest link, even if an
// older one logged in later.
Player* GameServer::onlinePlayer() const {
    Player* newest = nullptr;
    for (const auto& connection : openConnections()) {
        if (connection->player) newest = connection->player;
    }
    return newest;
}

std::vector<const Player*> GameServer::onlinePlayers() const {
    std::vector<const Player*> online;
    for (const auto& connection : openConnections()) {
        if (connection->player) online.push_back(connection->player);
    }
    return online;
}

// Links that have not logged in get the frame too.
bool GameServer::pushFrame(std::string_view frame) {
    const auto open = openConnections();
    for (const auto& connection : open)
        connection->outbox += frame;
    return !open.empty();
}

void GameServer::logIn(const std::shared_ptr<Connection>& connection, NMBaseMessage& frame) {
    const auto login = decodeMessage<LoginRevMessage>(frame);
    const bool accepted = accounts_.accepts(login.userName, login.psw);
    // A failed login also clears an account accepted earlier on this link, so that no role can be
    // created for it.
    connection->account = accepted ? login.userName : "";
    if (!accepted) return reply(*connection, GC_LOGIN_MESSAGE, {toInt(LoginEnum::STATE_FAIL)});

    Player* player = realm_.findPlayer(login.userName, start_);
    // A veteran start makes the missing role itself, so STATE_CREATE is sent only for the other
    // start.
    if (!player && start_ == Start::Veteran) player = &createVeteran(login.userName);
    if (player) enter(connection, *player);
    reply(*connection, GC_LOGIN_MESSAGE, {toInt(player ? LoginEnum::STATE_LOGIN : LoginEnum::STATE_CREATE)});
}

void GameServer::createRole(const std::shared_ptr<Connection>& connection, NMBaseMessage& frame) {
    const auto wanted = decodeMessage<CreateRoleRevMessage>(frame);
    const Identity role{.account = connection->account,
                        .start = start_,
                        .roleName = wanted.roleName,
                        .img = wanted.img,
                        .cityName = wanted.cityName};
    const NameResult result = realm_.checkNames(role);
    // On a refused name the link keeps its account and has no player, so the client can send
    // another name.
    if (result == NameResult::Ok) enter(connection, realm_.createPlayer(role));
    reply(*connection, GC_CREATE_ROLE_SEND, {toInt(result)});
}

Player& GameServer::createVeteran(const std::string& account) {
    constexpr std::string_view kName = "Aster Vane";
    Identity role{account, Start::Veteran, 0, std::string{kName}, "1", "Port Meridian"};
    // Tries the plain name, then the same with 2, 3 and so on. Any result but Taken ends the
    // search.
    for (int number = 2; realm_.checkNames(role) == NameResult::Taken; ++number) {
        role.roleName = fmt::format("{} {}", kName, number);
    }
    return realm_.createPlayer(role);
}

void GameServer::enter(const std::shared_ptr<Connection>& connection, Player& player) {
    // The older link hears why it ends, as a game server tells it, and then closes.
    for (const auto& other : openConnections()) {
        if (other == connection || other->player != &player) continue;
        reply(*other, GC_KICKSPERSON, {std::string{kSignedInElsewhere}});
        // From here openConnections() omits the old link, so its player is not ticked or listed
        // twice.
        other->closing = true;
    }

    // What happened meanwhile is not pushed: the client is about to ask for everything.
    player.attach({});
    realm_.features.seed(player);
    realm_.features.tick(player);
    // This pointer aims at the outbox but shares ownership of the whole Connection, so the string
    // cannot be destroyed while the pointer is held.
    player.attach(std::shared_ptr<std::string>{connection, &connection->outbox});
    connection->player = &player;
}

void GameServer::answer(Connection& connection, NMBaseMessage& frame) {
    const int id = frame.getMessageType();
    heard_.insert(id);
    // A double tap asks twice.
    if (CG_ROLE_CREATE_REV == id) return reply(connection, GC_COMMON_RESULT_MSG, {id, "-1"});

    const std::size_t sentBefore = connection.outbox.size();
    const bool handled = realm_.features.handle(*connection.player, frame);
    // insert() reports true only for a new name, so each unhandled kind is logged once.
    if (!handled && unhandled_.insert(requestName(id)).second) {
        log::warning("sandbox: no handler for {}", requestName(id));
    }
    // Silence would leave the client's busy overlay up for five seconds.
    if (connection.outbox.size() == sentBefore)
        reply(connection, GC_COMMON_RESULT_MSG, {id, handled ? "1" : "-1"});
}

std::vector<std::shared_ptr<Connection>> GameServer::openConnections() const {
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& weak : connections_) {
        if (auto connection = weak.lock(); connection && !connection->closing) open.push_back(connection);
    }
    return open;
}

}  // namespace qf::sandbox
