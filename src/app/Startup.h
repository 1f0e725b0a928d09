#pragma once

#include "platform/Engine.h"
#include "script/settings/PackageDefine.h"
#include "script/update/UpdateApp.h"
#include "src/GameApp.h"

namespace qf {

/// The whole client, on an engine that is handed in and outlives it. The program, the driver and the tests
/// all start it the same way, and then step the engine:
///
///     Startup startup(engine, settings);
///     startup.run();
class Startup : public Owner {
public:
    /// Publishes the settings as `l_packageDefine`, and takes the errors that nothing catches.
    Startup(Engine& engine, PackageDefine settings);
    ~Startup();

    /// Sets up the search path and shows the logo. Everything else follows from there, up to the login scene.
    void run();

private:
    Published<PackageDefine> settings_;
    GameApp game_;
    UpdateApp update_;
};

}  // namespace qf
