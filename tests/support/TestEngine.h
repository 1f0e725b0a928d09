#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/device/Random.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/FakeCredentials.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/FakeSockets.h"
#include "tests/support/TempFiles.h"

namespace qf::test {

/// Where a picture for people to look at goes: build/gallery/<name>.
[[nodiscard]] std::filesystem::path galleryFile(std::string_view name);

/// An engine on a virtual clock and fakes, with the exported content on its search path and an empty scene
/// running. Use it as a member, or as a base of a fixture.
class TestEngine {
public:
    explicit TestEngine(Size screenSize = Engine::kDefaultScreen);

    [[nodiscard]] Scene& scene() const { return *l_director->runningScene(); }

    /// Adds a file that `l_files` finds ahead of the exported ones.
    void addFile(std::string_view path, std::string_view bytes) const;

    /// Each frame is 1/60 s.
    void frames(int count = 1);
    void wait(double seconds);

    /// A real touch, in scene coordinates or at the node's centre, and one frame after it.
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.sceneBounds().center()); }
    /// Moves a finger evenly, once a frame, and lifts it while it still moves.
    void drag(Vec2 from, Vec2 to, double seconds = 0.25);

    /// Writes what is on screen as a PNG.
    void shot(const std::filesystem::path& file, double pixelScale = 1);

    VirtualClock clock;
    std::unique_ptr<Random> random = makeSeededRandom(1);
    FakeDevice device;
    FakeSockets sockets;
    FakeHttp http{clock};
    FakeBridge bridge;
    FakeAudio audio;
    FakeCredentials credentials;
    TempDir folder;
    Engine engine;
};

}  // namespace qf::test
