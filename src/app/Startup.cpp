#include "src/app/Startup.h"

#include "platform/core/Log.h"
#include "src/app/ErrorHandler.h"

namespace qf {
namespace {

/// A downloaded file comes before the packaged one of the same path.
void addSearchPaths(Files& files) {
    const auto downloads = files.writablePath() / DOWNLOAD_PATH;
    files.addSearchPath(downloads);
    files.addSearchPath(downloads / "image");
    files.addSearchPath("cached_res");
    files.addSearchPath("cached_res/image");
    files.addSearchPath("res");
}

}  // namespace

Startup::Startup(Engine& engine, PackageDefine settings)
    : settings_(l_packageDefine, std::move(settings)), update_({this, [this] { game_.run(); }}) {
    if (l_packageDefine->config.DEBUG != 0) log::setLevel(log::Level::Debug);
    engine.setErrorHandler({this, reportUncaughtError});
}

Startup::~Startup() {
    // While the settings and the game's services are still there.
    l_director->dropScenes();
}

void Startup::run() {
    addSearchPaths(*l_files);
    update_.run();
}

}  // namespace qf
