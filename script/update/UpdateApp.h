#pragma once

#include "platform/core/Owner.h"
#include "script/update/AreaListLoader.h"
#include "script/update/Updater.h"

namespace qf {

class UpdateScene;

/// What happens before the game: the logo, the area list, the version check and the resource update.
class UpdateApp : public Owner {
public:
    /// `runGame` is called once at most, while the update scene is still running.
    explicit UpdateApp(Callback<void()> runGame) : runGame_(std::move(runGame)) {}

    void run();

private:
    void enterUpdateScene();
    void checkUpdate();
    void runRootScene();

    Callback<void()> runGame_;
    Weak<UpdateScene> scene_;
    AreaListLoader areaList_;
    Updater updater_;
};

}  // namespace qf
