#pragma once

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/support/SandboxClient.h"
#include "tests/support/TempFiles.h"
#include "tools/sandbox/Sandbox.h"

namespace qf::test {

/// A veteran's sandbox on virtual time, its state kept in a folder of the test's own, and a client in the
/// game: for tests of handlers that play out over time.
class VeteranSandbox : public testing::Test {
protected:
    /// Moves the clock on and lets the sandbox's jobs and ticks run.
    void pass(Long millis) {
        clock.advance(static_cast<double>(millis) / sandbox::kSecond);
        sandbox.game().update();
    }

    log::Capture logged;
    VirtualClock clock;
    TempDir folder;
    sandbox::Sandbox sandbox{
        clock, sandbox::Options{.stateFile = folder.path() / "state.json", .start = sandbox::Start::Veteran}};
    SandboxClient client{sandbox};
    sandbox::Player& player = client.enterGame();
};

}  // namespace qf::test
