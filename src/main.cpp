/*
 * Runs the desktop program. main parses the command line and returns at once if that already gave
 * an exit code. Otherwise play opens the window, creates the platform services, builds the engine
 * on them and starts the client, and then stays in the window's loop until the game ends.
 */
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "platform/storage/CredentialStore.h"
#include "platform/window/Window.h"
#include "src/CommandLine.h"
#include "src/Display.h"
#include "src/app/Startup.h"

namespace qf {
namespace {

int play(const LaunchOptions& options) {
    const auto window = Window::open("Quillfen", options.windowSize);
    if (!window) return EXIT_FAILURE;
    const auto& config = options.settings.config;
    if (config.DEBUG_FPS) window->showFrameStats();
    // The lambda refers to the config inside options, which main keeps until play has returned.
    // Startup gets a copy of the settings below, so this one stays whole.
    window->followShape([&config](Size frame) { return designSize(config, frame); });

    // Locals are destroyed in reverse order, so Startup goes before the engine, and the engine
    // before the services it was given. Keep the declarations in this order.
    SystemClock clock;
    const auto random = makeSecureRandom();
    const auto device = makeDesktopDevice();
    const auto sockets = makeTcpSockets();
    const auto http = makeHttpClient(clock);
    const auto bridge = makeEmptyBridge();
    const auto audio = makeAudio();
    const auto credentials = makeCredentialStore(options.dataFolder);
    Engine engine({clock, *random, *device, *sockets, *http, *bridge, *audio, *credentials}, programFolder(),
                  options.dataFolder, designSize(config, window->frameSize()));

    Startup startup(engine, options.settings);
    startup.run();
    window->run(engine);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    const auto parsed = qf::parseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return qf::play(std::get<qf::LaunchOptions>(parsed));
}
