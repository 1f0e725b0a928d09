#pragma once

#include <set>
#include <string>
#include <string_view>

#include "script/game/GameClient.h"
#include "script/settings/PackageDefine.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TestEngine.h"

namespace qf::test {

/// The whole game on a TestEngine, with the sample content, in a scene that has the game's layers and no
/// screen. The test plays the server. For screens that need no more than that; the rest is for journeys.
class TestClient : public TestEngine {
public:
    explicit TestClient(Size screenSize = Engine::kDefaultScreen);
    /// The build for that platform and channel, which settle what SDK it has.
    TestClient(Platform platform, std::string_view channel, Size screenSize = Engine::kDefaultScreen);
    /// Fails the test if anything that was asked for is missing, but what the test let go by.
    ~TestClient();

    /// Lets a test whose fixture is deliberately incomplete say what it expects to be reported missing,
    /// as "<kind> <name>".
    void allowMissing(std::string entry) { allowedMissing_.insert(std::move(entry)); }

    /// Long enough for a panel to pop in and fill itself, or to shrink away.
    void settle() { wait(0.5); }

    /// The shown node that a path names, as in a journey, or null.
    [[nodiscard]] Node* shown(std::string_view path) const;
    /// The words of the shown widget at `path`.
    [[nodiscard]] std::string textOf(std::string_view path) const;

    /// Whether any shown text holds these words, as a toast may.
    [[nodiscard]] bool sees(std::string_view words) const;

    using TestEngine::tap;
    void tap(std::string_view path);

    Published<PackageDefine> settings;
    GameClient client;
    FakeGameServer server;

private:
    std::set<std::string> allowedMissing_;
};

}  // namespace qf::test
