#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Engine.h"

namespace qf::sandbox {
class InProcessNetwork;
class Sandbox;
}  // namespace qf::sandbox

namespace qf::drive {

struct Options {
    /// With it, the client talks to the servers that the file names, in real time.
    std::optional<std::filesystem::path> settings;
    /// Without it, the player's data lives in a folder that is deleted afterwards.
    std::optional<std::filesystem::path> dataDir;
    /// The window that is pretended, in pixels.
    Size size = Engine::kDefaultScreen;
    /// Where the pictures with a relative name go.
    std::filesystem::path gallery;
    /// Whether missing content, or a request that the sandbox has no handler for, fails the command that
    /// meets it.
    bool strict = false;
    /// Whether the sandbox starts from its mid-game state.
    bool veteran = false;
    /// Whether a new player has the tutorial finished already.
    bool skipTutorial = false;
};

/// What a script plays: an engine with something running on it.
class Stage {
public:
    virtual ~Stage() = default;

    [[nodiscard]] virtual Engine& engine() = 0;
    /// Lets the time pass, and runs one frame.
    virtual void advance(double seconds) = 0;
    /// Ends the client and starts it again, on the same data and servers.
    virtual void restart() {}
    /// Whether the client has asked to exit, as the window then closes.
    [[nodiscard]] virtual bool exitAsked() const { return false; }
    /// Gives the screen the shape of a window of this many pixels, as a resized window does.
    virtual void resize(Size /*frame*/) {}

    /// Null unless the servers are in this process.
    [[nodiscard]] virtual sandbox::Sandbox* sandbox() { return nullptr; }
    [[nodiscard]] virtual sandbox::InProcessNetwork* network() { return nullptr; }
};

/// The real client, from its start-up on.
[[nodiscard]] std::unique_ptr<Stage> startGame(const Options& options);

}  // namespace qf::drive
