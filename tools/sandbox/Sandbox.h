#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/storage/Files.h"
#include "script/base/language/Lang.h"
#include "tools/sandbox/servers/GameServer.h"
#include "tools/sandbox/servers/ListServer.h"

namespace qf::sandbox {

struct Options {
    /// The exported content: the same sheets and texts that the client is packaged with.
    std::filesystem::path content = programFolder() / "res";
    /// Without one, nothing is kept.
    std::filesystem::path stateFile;
    Start start = Start::New;
    /// Whether even a new role has the tutorial behind it.
    bool skipTutorial = false;
    /// Minutes of peace before each raid that lands on a base; 0 keeps the raiders from landing.
    int raidMinutes = 0;
};

/// Stands in for all of the game's servers. It knows no transport (see transport/), touches none of the
/// client's `l_` services, and is used from one thread at a time.
class Sandbox {
public:
    /// A state file that cannot be read is set aside.
    Sandbox(const Clock& clock, Options options, Features features = allFeatures());
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// Answers an HTTP GET of a path with its query.
    [[nodiscard]] WebAnswer get(std::string_view target);

    /// Hands bytes from a client to the game server.
    void receive(const std::shared_ptr<Connection>& connection, std::string_view bytes);

    /// Runs the game server's ticks, and saves what changed once `kSaveEvery` has passed since the last save.
    /// The transports call it as they serve.
    void update();
    /// Saves what changed now, and waits until it is on disk.
    void flush();

    /// The longest that a change waits to be saved; what a kill -9 may lose, with a save under way.
    static constexpr Long kSaveEvery = 1000;

    [[nodiscard]] GameServer& game() { return game_; }
    [[nodiscard]] AccountServer& accounts() { return accounts_; }
    /// Lets raids land on bases at this pace from now on, or keeps them from landing with 0.
    void setRaidMinutes(int minutes) { realm_.raidMinutes = std::max(minutes, 0); }

    /// The ports that the lists name. They are saved, since a client remembers its server's port.
    Ports ports;

private:
    void load();
    /// Hands the state to the writer: the players that may have changed written anew, the others as before.
    void save();

    /// Writes whole states, the newest first, on a thread of its own, each in place of the file at once.
    class Writer {
    public:
        using Pieces = std::vector<std::shared_ptr<const std::string>>;

        explicit Writer(std::filesystem::path file);
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        ~Writer();

        /// Joined in order, they are the file; one not yet written gives way to the next.
        void write(Pieces pieces);
        /// Until what was handed over is on disk.
        void wait();

    private:
        void run();

        std::filesystem::path file_;
        std::mutex mutex_;
        std::condition_variable changed_;
        std::optional<Pieces> pending_;
        bool writing_ = false;
        bool stopping_ = false;
        std::jthread thread_;
    };

    Options options_;
    Files content_;
    Lang texts_;
    Cfg2Profile sheets_;
    Realm realm_;
    AccountServer accounts_;
    ListServer lists_;
    GameServer game_;

    /// Each player's JSON as last saved.
    std::map<const Player*, std::shared_ptr<const std::string>> saved_;
    /// Players that requests have reached since the last save; online players' ticks change them too.
    std::set<const Player*> touched_;
    bool changed_ = false;
    Long lastSave_ = 0;
    std::optional<Writer> writer_;
};

}  // namespace qf::sandbox
