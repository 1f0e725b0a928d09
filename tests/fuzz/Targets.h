#pragma once

#include <span>
#include <string_view>

#include "platform/core/Published.h"
#include "script/game/GameClient.h"
#include "script/settings/PackageDefine.h"
#include "tests/support/TestEngine.h"

// The places where bytes from outside enter the client; docs/fuzzing.md says how to fuzz them.
namespace qf::test {

/// A whole client, which serves one input after another because it is slow to build.
struct FuzzedClient : TestEngine {
    Published<PackageDefine> settings{l_packageDefine};
    GameClient client;
};

struct FuzzTarget {
    /// Also the name of its folder of seeds.
    std::string_view name;
    /// Throws when the result breaks a promise of the reader.
    void (*run)(FuzzedClient& client, std::string_view input);
};

[[nodiscard]] std::span<const FuzzTarget> fuzzTargets();

}  // namespace qf::test
