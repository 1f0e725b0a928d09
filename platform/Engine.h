#pragma once

#include <exception>
#include <filesystem>

#include "platform/armature/EffectLibrary.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Published.h"
#include "platform/core/Scheduler.h"
#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/widget/LayoutLoader.h"

namespace qf {

class Audio;
class CredentialStore;
class Device;
class HttpClient;
class NativeBridge;
class Random;
class SocketFactory;

/// The engine layer as a whole. While it lives, every `l_` alias of platform/ is set. It needs no window.
class Engine {
public:
    /// The outside world, real or faked. Each must outlive the engine.
    struct Services {
        Clock& clock;
        Random& random;
        Device& device;
        SocketFactory& sockets;
        HttpClient& http;
        NativeBridge& bridge;
        Audio& audio;
        CredentialStore& credentials;
    };

    static constexpr Size kDefaultScreen{640, 960};
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// The two folders are those of Files, whose search path starts empty.
    Engine(const Services& services, const std::filesystem::path& packageRoot,
           const std::filesystem::path& writablePath, Size screenSize = kDefaultScreen);
    ~Engine();

    /// One frame, without the drawing: timers and actions, HTTP events, then the end of the frame.
    void step();

    /// Builds what the running scene shows, at `pixelScale` pixels to a design unit.
    DrawList& render(double pixelScale = 1);

    /// Gets the message of an exception that leaves an event, after which the game goes on. Without a
    /// handler the exception passes.
    void setErrorHandler(Callback<void(std::string_view)> handler) { errorHandler_ = std::move(handler); }

    /// Runs an event from outside, such as a touch, under the error handler.
    template <class Event>
    void guard(const Event& event) {
        try {
            event();
        } catch (const std::exception& error) {
            if (!errorHandler_.alive()) throw;
            errorHandler_(error.what());
        }
    }

private:
    Alias<Clock> clock_;
    Alias<Random> random_;
    Alias<Device> device_;
    Alias<SocketFactory> sockets_;
    Alias<HttpClient> http_;
    Alias<NativeBridge> bridge_;
    Alias<Audio> audio_;
    Alias<CredentialStore> credentials_;
    Published<MissingContent> missing_{l_missing};
    Published<Files> files_;
    Published<Preferences> preferences_;
    Published<Scheduler> scheduler_;
    Published<Assets> assets_{l_assets};
    Published<EffectLibrary> effects_{l_effects};
    Published<Director> director_;
    Published<LayoutLoader> layouts_{l_layouts};
    DrawList drawList_;
    Callback<void(std::string_view)> errorHandler_;
};

}  // namespace qf
