/*
 * Runs a script of commands against an off-screen player and turns the outcome into an exit code.
 * The parsed options build the player, runScript feeds it commands from a file or standard input,
 * and the player's sightings can then be listed. Exceptions end up in the handler around main.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/drive/Arguments.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

int main(int argc, char** argv) try {
    qf::drive::Options options;
    std::string size;
    std::filesystem::path unseenFile;
    std::filesystem::path script;

    CLI::App app{"Plays the client off screen, from a script. docs/journeys.md lists the commands."};
    app.add_option("--settings", options.settings, "Use the servers named in this file, in real time")
        ->check(CLI::ExistingFile);
    app.add_option("--data-dir", options.dataDir, "Keep the player's data in this folder");
    app.add_option("--size", size, "The window in pixels, as WxH (default: 640x960)")
        ->envname("QUILLFEN_DRIVE_SIZE");
    app.add_option("--gallery", options.gallery, "The folder for pictures");
    app.add_option("--unseen", unseenFile, "List the modules that never came into view in this file");
    app.add_option("script", script, "One command a line; standard input without it")
        ->check(CLI::ExistingFile);
    // Help requests and bad arguments return from main here, before a player exists.
    CLI11_PARSE(app, argc, argv);

    options.strict = script.extension() == ".journey";
    // With the program in /w/build/bin, a .journey script without --gallery uses /w/gallery;
    // --size 800x600 then makes it /w/gallery/800x600.
    if (options.strict && options.gallery.empty())
        options.gallery = qf::programFolder().parent_path().parent_path() / "gallery";
    if (!size.empty()) options.size = qf::drive::parseSize(size);
    if (!size.empty() && options.strict) options.gallery /= size;

    qf::drive::Player player{options};
    std::ifstream file{script};
    const bool succeeded = qf::drive::runScript(player, script.empty() ? std::cin : file, std::cout,
                                                std::filesystem::path{script}.parent_path());
    // Written even when the script failed, but not when it threw.
    if (!unseenFile.empty()) {
        std::ofstream{unseenFile} << fmt::format("{}\n", fmt::join(player.sightings().unseen(), "\n"));
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
