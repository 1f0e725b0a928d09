#pragma once

#include <filesystem>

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

    /// Hands bytes from a client to the game server, and saves what they changed.
    void receive(const std::shared_ptr<Connection>& connection, std::string_view bytes);

    [[nodiscard]] GameServer& game() { return game_; }
    [[nodiscard]] AccountServer& accounts() { return accounts_; }
    /// Lets raids land on bases at this pace from now on, or keeps them from landing with 0.
    void setRaidMinutes(int minutes) { realm_.raidMinutes = std::max(minutes, 0); }

    /// The ports that the lists name. They are saved, since a client remembers its server's port.
    Ports ports;

private:
    void load();
    void save() const;

    Options options_;
    Files content_;
    Lang texts_;
    Cfg2Profile sheets_;
    Realm realm_;
    AccountServer accounts_;
    ListServer lists_;
    GameServer game_;
};

}  // namespace qf::sandbox
