/*
 * Builds the running game that a script drives, on one of two stages: a sandbox in this process on
 * virtual time, or the servers of a settings file in real time. Each stage supplies the clock,
 * randomness, sockets and HTTP, and hands them by reference to a Client, which owns the engine and
 * what else it needs. To advance, a stage lets time pass first and then steps the engine once. A
 * restart rebuilds the engine inside the same Client, so the data folder, the clock and the
 * sandbox carry on.
 */
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/Random.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "platform/storage/CredentialStore.h"
#include "src/Display.h"
#include "src/app/Startup.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Stage.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/InProcess.h"

namespace qf::drive {
namespace {

constexpr std::uint64_t kSeed = 1;

/// The folder that was asked for, or else a fresh one that is deleted again.
class DataFolder {
public:
    explicit DataFolder(const std::optional<std::filesystem::path>& wanted) : temporary_(!wanted) {
        // mkdtemp() writes the folder's real name over the six X's, so it needs a string it can
        // change.
        std::string name = wanted.value_or(std::filesystem::temp_directory_path() / "quillfen-drive-XXXXXX");
        if (temporary_ && !mkdtemp(name.data())) fail("cannot create {}", name);
        path_ = std::filesystem::absolute(name);
    }
    // A copy of a temporary folder would delete it while the other still used it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ignored;
        if (temporary_) std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    bool temporary_;
    std::filesystem::path path_;
};

/// The client with nobody in front of it: silent, and with its secrets kept away from the desktop's keyring.
class Client {
public:
    // The clock, random source, sockets and HTTP client are kept as references and must outlive
    // the client. Members are set up in the order of their declaration: screen_ reads settings_,
    // and start() needs them all. If the settings are bad, checked() throws when folder_ already
    // exists, and a temporary folder is deleted again.
    Client(const Options& options, const SettingsResult& settings, Clock& clock, Random& random,
           SocketFactory& sockets, HttpClient& http)
        : folder_(options.dataDir),
          settings_(checked(settings)),
          screen_(designSize(settings_.config, options.size)),
          clock_(clock),
          random_(random),
          sockets_(sockets),
          http_(http) {
        start();
    }

    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] bool exitAsked() const { return device_->exitRequested(); }

    /// A restart keeps the new shape.
    void resize(Size frame) {
        screen_ = designSize(settings_.config, frame);
        l_director->resizeScreen(screen_);
    }

    /// Ends the present run first, if there is one.
    void start() {
        // The start-up was given the engine, and the engine the device and the credential store,
        // so they go in that order before those two are replaced. The fresh device also drops the
        // old one's request to exit, which exitAsked() reads.
        startup_.reset();
        engine_.reset();
        device_ = makeUnattendedDevice();
        credentials_ = makeEncryptedFileStore(folder_.path());
        engine_.emplace(
            Engine::Services{clock_, random_, *device_, sockets_, http_, *bridge_, *audio_, *credentials_},
            programFolder(), folder_.path(), screen_);
        startup_.emplace(*engine_, settings_);
        // A player's game goes on after an error; a script must stop at it.
        engine_->setErrorHandler({});
        startup_->run();
        engine_->step();
    }

private:
    // The reference points into the result, so settings_ has to take its copy while the
    // constructor runs.
    static const PackageDefine& checked(const SettingsResult& result) {
        if (!result.settings) fail("{}", result.error);
        return *result.settings;
    }

    // Destruction runs upwards from startup_, so the folder is deleted after everything that was
    // given its path.
    DataFolder folder_;
    PackageDefine settings_;
    Size screen_;
    Clock& clock_;
    Random& random_;
    SocketFactory& sockets_;
    HttpClient& http_;
    std::unique_ptr<Device> device_ = makeUnattendedDevice();
    std::unique_ptr<NativeBridge> bridge_ = makeEmptyBridge();
    std::unique_ptr<Audio> audio_ = makeSilentAudio();
    std::unique_ptr<CredentialStore> credentials_;
    std::optional<Engine> engine_;
    std::optional<Startup> startup_;
};

/// Against the sandbox in this process, on virtual time.
class SandboxStage final : public Stage {
public:
    explicit SandboxStage(const Options& options)
        : sandbox_(clock_,
                   {.stateFile =
                        options.dataDir ? std::filesystem::absolute(*options.dataDir) / "sandbox.json" : "",
                    .start = options.veteran ? sandbox::Start::Veteran : sandbox::Start::New,
                    .skipTutorial = options.skipTutorial}),
          client_(options, parseSettings(sandbox::clientSettings(sandbox_.ports)), clock_, *random_,
                  network_.sockets(), network_.http()) {}

    Engine& engine() override { return client_.engine(); }
    void restart() override { client_.start(); }
    [[nodiscard]] bool exitAsked() const override { return client_.exitAsked(); }
    void resize(Size frame) override { client_.resize(frame); }
    sandbox::Sandbox* sandbox() override { return &sandbox_; }
    sandbox::InProcessNetwork* network() override { return &network_; }

    void advance(double seconds) override {
        clock_.advance(seconds);
        engine().step();
    }

private:
    // The sandbox takes the clock, the network takes both, and the client takes something from
    // each member above it, so this order must stay. The client is also destroyed first.
    VirtualClock clock_;
    std::unique_ptr<Random> random_ = makeSeededRandom(kSeed);
    sandbox::Sandbox sandbox_;
    sandbox::InProcessNetwork network_{sandbox_, clock_};
    Client client_;
};

/// Against the servers of a settings file, in real time.
class LiveStage final : public Stage {
public:
    explicit LiveStage(const Options& options)
        : client_(options, loadSettings(*options.settings), clock_, *random_, *sockets_, *http_) {}

    Engine& engine() override { return client_.engine(); }
    void restart() override { client_.start(); }
    [[nodiscard]] bool exitAsked() const override { return client_.exitAsked(); }
    void resize(Size frame) override { client_.resize(frame); }

    void advance(double seconds) override {
        // Sleeping lasts at least this long and the step adds its own time, so a live wait can
        // outlast the seconds asked for.
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        engine().step();
    }

private:
    SystemClock clock_;
    std::unique_ptr<Random> random_ = makeSecureRandom();
    std::unique_ptr<SocketFactory> sockets_ = makeTcpSockets();
    std::unique_ptr<HttpClient> http_ = makeHttpClient(clock_);
    Client client_;
};

}  // namespace

std::unique_ptr<Stage> startGame(const Options& options) {
    if (options.settings) return std::make_unique<LiveStage>(options);
    return std::make_unique<SandboxStage>(options);
}

}  // namespace qf::drive
