// The drawing half of `python3 -m tools.preview`: pictures one exported layout, with no game running.

#include <cstdlib>
#include <iostream>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "platform/storage/CredentialStore.h"
#include "platform/window/Camera.h"

int main(int argc, char** argv) {
    using namespace qf;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 4) {
        std::cerr << "usage: quillfen-preview FOLDER LAYOUT SCREEN_HEIGHT PICTURE\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = arguments[0];
    // The width is fixed, so a layout is tried at different heights only: an argument of 960 gives
    // the default width by 960.
    const Size screen{Engine::kDefaultScreen.width, std::atof(arguments[2].c_str())};

    // The virtual clock and the fixed seed keep time and chance from varying between runs.
    VirtualClock clock;
    const auto random = makeSeededRandom(1);
    const auto device = makeUnattendedDevice();
    const auto sockets = makeTcpSockets();
    const auto http = makeHttpClient(clock);
    const auto bridge = makeEmptyBridge();
    const auto audio = makeSilentAudio();
    const auto credentials = makeEncryptedFileStore(folder);
    // The services are passed by reference. Declared before the engine, they are destroyed after
    // it.
    Engine engine({clock, *random, *device, *sockets, *http, *bridge, *audio, *credentials}, programFolder(),
                  folder, screen);
    l_files->addSearchPath(folder);
    l_files->addSearchPath("res");

    auto scene = std::make_unique<Scene>();
    scene->addChild(l_layouts->instantiate(arguments[1]));
    l_director->replaceScene(std::move(scene));
    // The scene has to be in place before this step, and the step has to come before the shot.
    engine.step();
    return Camera(engine).shoot(arguments[3]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
