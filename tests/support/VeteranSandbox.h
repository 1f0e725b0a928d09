#pragma once

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/SandboxClient.h"
#include "tests/support/TempFiles.h"
#include "tools/sandbox/Sandbox.h"

namespace qf::test {

/// A sandbox on virtual time whose role begins as `kStart` has it, its state kept in a folder of the test's
/// own, its log lines kept from the console, and a client in the game: for tests of the sandbox's handlers.
template <sandbox::Start kStart>
class SandboxGame : public testing::Test {
protected:
    /// Moves the clock on and lets the sandbox's jobs and ticks run.
    void pass(Long millis) {
        clock.advance(static_cast<double>(millis) / sandbox::kSecond);
        sandbox.game().update();
    }

    log::Capture logged;
    VirtualClock clock;
    TempDir folder;
    sandbox::Sandbox sandbox{clock,
                             sandbox::Options{.stateFile = folder.path() / "state.json", .start = kStart}};
    SandboxClient client{sandbox};
    sandbox::Player& player = client.enterGame();
};

/// The veteran, with a grown city, fleets and an alliance that it leads.
using VeteranSandbox = SandboxGame<sandbox::Start::Veteran>;
/// A new role, as a player who has just signed up has.
using NewSandbox = SandboxGame<sandbox::Start::New>;

}  // namespace qf::test
