/*
 * Ties the sandbox's servers to one realm and keeps that world in a state file. Web requests,
 * client bytes and ticks mark the state as changed; update saves it at intervals, and flush saves
 * at once and waits. A save builds the text in pieces on the caller's thread, reusing the JSON of
 * players not touched since the last one, and a writer thread joins the pieces and replaces the
 * file. The mutex guards just the handover between those two threads.
 */
#include "tools/sandbox/Sandbox.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DiskFile.h"

namespace qf::sandbox {
namespace {

using Json = nlohmann::ordered_json;

/// The state file, but for each player's "slices", whose shapes only the features know.
struct SavedState {
    int httpPort{};
    int gamePort{};
    Long lastId{};
    std::vector<Account> accounts;
    std::vector<Identity> players;
    WIRE_FIELDS(httpPort, gamePort, lastId, accounts, players)
};

// The absolute path keeps the content reachable if the working directory changes later.
Files filesIn(const std::filesystem::path& folder) {
    Files files{folder, {}};
    files.addSearchPath(std::filesystem::absolute(folder));
    return files;
}

/// Room above the last id for as many ids as any world will give, so that counting on cannot overflow.
constexpr Long kHighestLastId = Long{1} << 62;

/// Why a state of the right shape holds values that the sandbox cannot go on from, or nothing.
std::optional<std::string> outOfRange(const SavedState& saved) {
    // Port 0 passes, which is also the value of a port never set.
    for (const int port : {saved.httpPort, saved.gamePort}) {
        if (port < 0 || port > kHighestPort) return fmt::format("a port of {} is no port", port);
    }
    if (saved.lastId < 0 || saved.lastId > kHighestLastId) {
        return fmt::format("lastId {} is out of range: new ids would overflow past {}", saved.lastId,
                           kHighestLastId);
    }
    // With a lastId of 5, roles 1 to 5 pass and role 6 is refused.
    for (const Identity& player : saved.players) {
        // A new id could be one that a role already has.
        if (player.roleId <= 0 || player.roleId > saved.lastId) {
            return fmt::format("the role \"{}\" has the id {}, outside 1 to lastId {}", player.roleName,
                               player.roleId, saved.lastId);
        }
    }
    return std::nullopt;
}

// Turns each slice back into text, so its shape stays unknown here. A player without slices gets
// an empty map.
SavedSlices slicesOf(const Json& player) {
    SavedSlices slices;
    const Json saved = player.value("slices", Json::object());
    for (const auto& [key, slice] : saved.items())
        slices[key] = slice.dump();
    return slices;
}

}  // namespace

// Members are built in the order the class declares them: the texts and sheets read through
// content_, so it must come before them. The state is loaded last, into a finished realm.
Sandbox::Sandbox(const Clock& clock, Options options, Features features)
    : options_(std::move(options)),
      content_(filesIn(options_.content)),
      texts_(content_.read(Lang::kTablePath).value_or("")),
      sheets_([this](const std::string& path) { return content_.read(path); },
              [this](std::string_view key) { return texts_.find(key); }),
      realm_(clock, sheets_, std::move(features)),
      lists_(content_),
      game_(realm_, accounts_, options_.start) {
    realm_.skipTutorial = options_.skipTutorial;
    realm_.raidMinutes = std::max(options_.raidMinutes, 0);
    load();
}

// An exception leaving a destructor would end the process, so a failed last save is logged
// instead.
Sandbox::~Sandbox() {
    try {
        flush();
    } catch (const std::exception& error) {
        log::write(log::Level::Error, error.what());
    }
}

WebAnswer Sandbox::get(std::string_view target) {
    const WebRequest request{target};
    // Pages from the lists return before changed_ is set, so fetching them causes no save.
    if (auto page = lists_.serve(request, ports)) return page;
    auto answer = accounts_.serve(request);
    if (!answer) answer = realm_.features.serve(realm_, request);
    if (answer) changed_ = true;
    return answer;
}

void Sandbox::receive(const std::shared_ptr<Connection>& connection, std::string_view bytes) {
    game_.receive(connection, bytes);
    // Looked up after the call, so that a player attached to the connection by these very bytes
    // counts too.
    if (connection->player) touched_.insert(connection->player);
    changed_ = true;
}

void Sandbox::update() {
    game_.update();
    if (!game_.onlinePlayers().empty()) changed_ = true;
    const Long now = realm_.clock.unixMillis();
    // The absolute difference copes with a clock set back: a last save at 9000 and a present of
    // 5000 give 4000, and the save goes ahead instead of waiting for the clock to catch up.
    if (changed_ && std::abs(now - lastSave_) >= kSaveEvery) save();
}

void Sandbox::flush() {
    if (changed_) save();
    // Needed even when nothing changed just now, since an earlier save may still be on its way to
    // disk.
    if (writer_) writer_->wait();
}

// A missing file leaves a new world, a damaged one is set aside, and an unreadable or out-of-range
// one throws, leaving the file untouched.
void Sandbox::load() {
    if (options_.stateFile.empty()) return;
    const disk::Reading reading = disk::readWhole(options_.stateFile);
    // Starting afresh would write over a world that is only out of reach.
    if (reading.unreadable()) {
        throw std::runtime_error(
            fmt::format("cannot read {}: {}", options_.stateFile.string(), reading.error.message()));
    }
    const auto& text = reading.bytes;
    if (!text) return;
    const auto saved = wire::fromJson<SavedState>(*text);
    if (!saved) {
        log::warning("sandbox: {} is damaged and is set aside", options_.stateFile.string());
        return disk::setAside(options_.stateFile);
    }
    // Set aside, it would be lost to a new world for want of a number.
    if (const auto problem = outOfRange(*saved)) {
        throw std::runtime_error(
            fmt::format("{} is kept as it is, and not used: {}", options_.stateFile.string(), *problem));
    }
    ports = {saved->httpPort, saved->gamePort};
    realm_.lastId = std::max(realm_.lastId, saved->lastId);
    accounts_.accounts = saved->accounts;
    // Parsed a second time because SavedState drops the slices. Both parses keep the array's
    // order, so one index finds a player's identity and slices.
    const Json json = Json::parse(*text);
    for (std::size_t index = 0; index < saved->players.size(); ++index) {
        realm_.players.emplace_back(realm_, saved->players[index], slicesOf(json["players"][index]));
    }
}

// Saved texts and touched players are keyed by address, so a Player must stay where it is in
// memory while the realm holds it.
void Sandbox::save() {
    changed_ = false;
    lastSave_ = realm_.clock.unixMillis();
    if (options_.stateFile.empty()) return;
    for (const Player* player : game_.onlinePlayers())
        touched_.insert(player);

    Json head =
        Json::parse(wire::toJson(SavedState{ports.http, ports.game, realm_.lastId, accounts_.accounts}));
    // The empty array makes the text end in "[]}". Cutting off the last two characters leaves the
    // array open for the players, and the same two close it again.
    head["players"] = Json::array();
    std::string opening = head.dump();
    // The players stand last, in the array that closes the text.
    const std::string closing = opening.substr(opening.size() - 2);
    opening.resize(opening.size() - 2);

    Writer::Pieces pieces{std::make_shared<const std::string>(std::move(opening))};
    for (const Player& player : realm_.players) {
        auto& text = saved_[&player];
        if (!text || touched_.contains(&player)) {
            Json saved = Json::parse(wire::toJson(player.identity));
            for (const auto& [key, slice] : player.saveSlices())
                saved["slices"][key] = Json::parse(slice);
            // A new string replaces the pointer and the old one is never altered, as the writer
            // thread may still be reading it.
            text = std::make_shared<const std::string>(saved.dump());
        }
        // The opening is already in the list, so a size above 1 means a player came before. Two
        // players give opening, first, comma, second, closing.
        if (pieces.size() > 1) pieces.push_back(std::make_shared<const std::string>(","));
        pieces.push_back(text);
    }
    pieces.push_back(std::make_shared<const std::string>(closing));
    touched_.clear();
    // The thread starts with the first save that has a file to go to.
    if (!writer_) writer_.emplace(options_.stateFile);
    writer_->write(std::move(pieces));
}

// The thread is the last member declared, so the mutex and flags that run uses exist before it
// starts.
Sandbox::Writer::Writer(std::filesystem::path file) : file_(std::move(file)), thread_([this] { run(); }) {}

// The flag is set under the lock, or the thread could miss it between its check and its sleep.
// Destroying the jthread then joins it, after any pending state has been handled.
Sandbox::Writer::~Writer() {
    {
        const std::scoped_lock lock{mutex_};
        stopping_ = true;
    }
    changed_.notify_all();
}

void Sandbox::Writer::write(Pieces pieces) {
    {
        const std::scoped_lock lock{mutex_};
        // Replaces a state still waiting: of three handed over during one slow write, the third
        // alone is written next.
        pending_ = std::move(pieces);
    }
    changed_.notify_all();
}

void Sandbox::Writer::wait() {
    std::unique_lock lock{mutex_};
    // Both checks matter, as pending_ is already empty while its state is being written.
    changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

void Sandbox::Writer::run() {
    std::unique_lock lock{mutex_};
    while (true) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        // What was handed over before the stop is written all the same.
        if (!pending_) return;
        const Pieces pieces = *std::exchange(pending_, std::nullopt);
        writing_ = true;
        // Joining and writing happen unlocked, so handing over a new state doesn't wait for the
        // disk.
        lock.unlock();
        std::string text;
        for (const auto& piece : pieces)
            text += *piece;
        const bool written = disk::writeAtomically(file_, text, disk::Access::OwnerOnly);
        lock.lock();
        writing_ = false;
        if (!written) log::error("sandbox: cannot write {}", file_.string());
        // Wakes wait, which shares this condition variable with the thread.
        changed_.notify_all();
    }
}

}  // namespace qf::sandbox
