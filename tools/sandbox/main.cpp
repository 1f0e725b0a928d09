/*
 * Reads the command line, runs a Sandbox behind a loopback server and writes the settings file
 * that points the game at it, then polls until a stop signal arrives. main() fills Arguments
 * through the options that describe() binds, and run() works in a fixed order: block signals,
 * build, listen, write settings, announce, poll. Problems met in run(), returned or thrown, end in
 * fail(), which prints the reason to stderr and gives the exit status.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/storage/DiskFile.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/Loopback.h"

namespace qf::sandbox {
namespace {

struct Arguments {
    Options options;
    Ports ports;
    std::filesystem::path settingsFile = "sandbox-settings.json";
};

// CLI11 binds to these fields by reference and fills them while parsing, so `arguments` must
// outlive the parse.
void describe(CLI::App& app, Arguments& arguments) {
    app.description(
        "Stands in for Quillfen's servers, on this computer only, until it is interrupted.\n"
        "Once it listens it writes a settings file. Start the game with that file:\n\n"
        "  quillfen-sandbox --settings sandbox-settings.json --state sandbox-state.json &\n"
        "  quillfen --settings sandbox-settings.json\n");
    app.add_option("--settings", arguments.settingsFile, "The game's settings file, to be written")
        ->capture_default_str();
    app.add_option(
        "--state", arguments.options.stateFile,
        "Keeps accounts and progress, saved within a second of a change; without it nothing is "
        "kept. One that cannot be read, or whose ids or ports are out of range, stops the sandbox "
        "and is left as it is; one that is damaged is renamed FILE.damaged and a new world starts");
    app.add_flag_callback(
        "--veteran", [&] { arguments.options.start = Start::Veteran; },
        "Play each account's mid-game role in place of its new one");
    app.add_option("--raids", arguments.options.raidMinutes,
                   "Minutes of peace before each raid that lands on a base (default: 0, none lands)")
        ->check(CLI::Range(0, 24 * 60));
    app.add_option("--content", arguments.options.content,
                   "The exported content (default: res, beside this program)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--http-port", arguments.ports.http,
                   "For lists, updates and accounts (default: any free port)")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--game-port", arguments.ports.game, "For the game server (default: any free port)")
        ->check(CLI::Range(0, kHighestPort));
}

/// Holds the stop signals back in every thread started from now on, so that the main loop can wait for them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int fail(std::string_view reason) {
    fmt::print(stderr, "quillfen-sandbox: {}\n", reason);
    return EXIT_FAILURE;
}

int run(const Arguments& arguments) {
    // has_filename() is false for a path that ends in a separator, such as "saves/".
    if (!arguments.options.stateFile.empty() && !arguments.options.stateFile.has_filename()) {
        return fail("--state names a folder; give it a file's name, such as sandbox-state.json");
    }
    // Must come before the sandbox and the server: a thread inherits the mask of the one that
    // starts it, so a thread started earlier could take the signal and end the process at once.
    const sigset_t stopSignals = blockStopSignals();
    const SystemClock clock;
    Sandbox sandbox{clock, arguments.options};
    LoopbackServer server{sandbox};
    if (const auto problem = server.listen(arguments.ports)) return fail(*problem);
    // Uses sandbox.ports, since the arguments may hold 0 for any free port. A failed listen()
    // returns first and leaves an earlier settings file untouched.
    if (!disk::writeAtomically(arguments.settingsFile, clientSettings(sandbox.ports))) {
        return fail("cannot write " + arguments.settingsFile.string());
    }
    fmt::print("The sandbox is at {}. Play with: quillfen --settings {}\n", sandbox.ports.webBase(),
               arguments.settingsFile.string());
    // Output to a pipe is fully buffered, so without this a script waiting for the line would not
    // see it while the loop runs.
    std::fflush(stdout);

    constexpr timespec kPollInterval{.tv_nsec = 20'000'000};
    // A timeout gives -1 after 20 ms and leads to a poll; a pending signal gives its number, which
    // ends the loop and lets the destructors run.
    while (sigtimedwait(&stopSignals, nullptr, &kPollInterval) < 0)
        server.poll();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qf::sandbox

int main(int argc, char** argv) try {
    qf::sandbox::Arguments arguments;
    CLI::App app;
    qf::sandbox::describe(app, arguments);
    CLI11_PARSE(app, argc, argv);
    return qf::sandbox::run(arguments);
} catch (const std::exception& error) {
    return qf::sandbox::fail(error.what());
}
