/*
 * Turns the command line into launch options or an exit code. CLI11 first fills a Flags with what
 * was given, and resolve then loads the settings, checks the size and makes the data folder. A
 * mistake at either step is printed to stderr by refuse, whose exit code travels back in the same
 * variant, so the caller has nothing left to report.
 */
#include "src/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "script/base/util/Number.h"

namespace qf {
namespace {

constexpr const char* kProgram = "quillfen";
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

int refuse(std::string_view mistake) {
    fmt::print(stderr, "{}: {}\n", kProgram, mistake);
    return EXIT_FAILURE;
}

struct Flags {
    std::optional<std::string> settingsFile;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::string> size;
};

std::variant<LaunchOptions, int> resolve(const Flags& flags) {
    LaunchOptions options;
    // Without --settings the options keep the PackageDefine that LaunchOptions starts with.
    if (flags.settingsFile) {
        auto loaded = loadSettings(*flags.settingsFile);
        if (!loaded.settings) return refuse(loaded.error);
        options.settings = std::move(*loaded.settings);
    }
    if (flags.size) {
        options.windowSize = parsePixelSize(*flags.size);
        if (!options.windowSize) {
            return refuse(
                fmt::format("--size must be WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
        }
    }
    const auto dataFolder = flags.dataFolder ? flags.dataFolder : userDataFolder(kProgram);
    if (!dataFolder) return refuse("there is no home folder; give --data-dir");
    // With an error code, create_directories reports a failure here instead of throwing. A folder
    // that is already there is no failure.
    std::error_code error;
    std::filesystem::create_directories(*dataFolder, error);
    if (error)
        return refuse(fmt::format("cannot use the folder {}: {}", dataFolder->string(), error.message()));
    options.dataFolder = *dataFolder;
    return options;
}

}  // namespace

std::variant<LaunchOptions, int> parseCommandLine(int argc, const char* const* argv) {
    Flags flags;
    CLI::App app("Quillfen, an online space strategy game.", kProgram);
    app.add_option("--settings", flags.settingsFile, "JSON file that names the servers (see docs/servers.md)")
        ->type_name("FILE");
    app.add_option("--data-dir", flags.dataFolder,
                   "Where preferences and downloads go (~/.local/share/quillfen)")
        ->type_name("DIR");
    app.add_option("--size", flags.size, "Window size in pixels, such as 540x960")->type_name("WxH");
    app.set_version_flag("--version", fmt::format("{} {}", kProgram, QUILLFEN_VERSION),
                         "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws for --help and --version as well; exit prints their text and gives 0. This
        // handler must stay first, because Success derives from ParseError and would otherwise be
        // reported as a mistake.
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        return refuse(fmt::format("{} (see --help)", mistake.what()));
    }
    return resolve(flags);
}

std::optional<PixelSize> parsePixelSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that cannot be read counts as 0, so the range check below refuses it along with sizes
    // out of range. "540x960" passes, "99x960" fails on its smaller side and "540x9000" on its
    // larger.
    const int width = toWholeNumber(text.substr(0, cross)).value_or(0);
    const int height = toWholeNumber(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        return std::nullopt;
    return PixelSize{width, height};
}

}  // namespace qf
