/*
 * Reads a script line by line, runs its commands on the player and writes a line of JSON for each,
 * up to the first failure. runLines() handles blank lines, remarks and includes itself and gives
 * the rest to attempt(), which turns an exception from run() into a failed result. After a command
 * that leaves the stage started, run() updates the sightings and, if the options are strict,
 * checks that nothing is missing. runScript() ends a strict script with one more wait under the
 * same checks.
 */
#include "tools/drive/Script.h"

#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/drive/Commands.h"
#include "tools/sandbox/Sandbox.h"

namespace qf::drive {
namespace {

Commands allCommands() {
    Commands all;
    // A command is found only if its group stands in this list.
    for (const auto group :
         {inputCommands, checkCommands, reportCommands, gameCommands, loginCommands, messageCommands,
          monkeyCommands, barrageCommands, sweepCommands, reshapeCommands}) {
        all.merge(group());
    }
    return all;
}

/// Whether the text holds a template's field, "{0}" or "{0:day|days}", that nothing filled.
bool holdsRawField(std::string_view text) {
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const auto end = text.find_first_not_of("0123456789", open + 1);
        // In {0:day|days} the digits end at the colon, which makes it a field; {} and {name} have
        // no digits and do not count.
        if (end != text.npos && end > open + 1 && (text[end] == '}' || text[end] == ':')) return true;
    }
    return false;
}

void checkNothingLacks(Stage& stage) {
    if (!l_missing->entries().empty()) fail("missing {}", fmt::join(l_missing->entries(), ", "));
    for (const std::string& text : textsInView()) {
        if (holdsRawField(text)) fail("a text in view holds an unfilled field: \"{}\"", text);
    }
    if (!stage.sandbox()) return;
    const auto& unhandled = stage.sandbox()->game().unhandledRequests();
    if (!unhandled.empty()) fail("the sandbox has no handler for {}", fmt::join(unhandled, ", "));
}

void run(const Commands& commands, Player& player, Arguments arguments, Results& results) {
    const std::string_view name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end()) fail("there is no command '{}'", name);
    if (player.exitAsked() && name != "restart")
        fail("the game has closed, as it asked to; restart opens it again");
    command->second(player, arguments, results);
    // What is left over fails the command after it has already acted.
    arguments.finish();
    // As its window closes: a player would see it gone.
    if (player.exitAsked()) results["exited"] = true;

    // Calling stage() here would start the game behind a command that only set options.
    if (!player.started()) return;
    player.sightings().look();
    if (player.options().strict) checkNothingLacks(player.stage());
}

/// What was there in place of what the script expected.
Results describeScreen() {
    std::vector<std::string> tappable;
    for (const Node* node : tappableNodes()) {
        tappable.push_back(pathOf(*node));
    }
    return {{"texts", textsInView()}, {"tappable", tappable}};
}

void print(std::ostream& output, const Results& results) {
    // Text that is not valid UTF-8 is replaced instead of throwing, and the results stay on one
    // line because dump() adds no breaks.
    output << results.dump(-1, ' ', false, Results::error_handler_t::replace) << '\n' << std::flush;
}

/// What became of a line, with `ok` false if it failed.
Results attempt(const Commands& commands, Player& player, std::string_view line, int number) {
    Results results{{"ok", true}, {"line", number}};
    try {
        run(commands, player, Arguments(line), results);
    } catch (const std::exception& error) {
        // This replaces the results as a whole, so members the command had added before it failed
        // are gone.
        results = {{"ok", false}, {"line", number}, {"command", line}, {"error", error.what()}};
        if (player.started()) results["screen"] = describeScreen();
    }
    return results;
}

/// Deep enough for steps that include steps, and a stop to a file that includes itself.
constexpr int kDeepestInclude = 8;

struct Source {
    std::istream& lines;
    std::filesystem::path folder;
    std::string name;  ///< Empty for the script itself.
    int depth = 0;
};

/// Runs the source's lines; false at the first that fails. `last` is the number of the last line.
bool runLines(const Commands& commands, Player& player, const Source& source, std::ostream& output,
              int& last) {
    int number = 0;
    for (std::string written; std::getline(source.lines, written);) {
        last = ++number;
        const std::string_view line = Arguments(written).rest();
        if (line.empty() || line.starts_with('#')) continue;

        if (Arguments arguments(line); arguments.word() == "include") {
            // A path starts from the folder of the file that names it: steps/login.txt in a script
            // from journeys opens journeys/steps/login.txt, and its own includes start from
            // journeys/steps.
            const std::filesystem::path file = source.folder / arguments.text();
            std::ifstream steps{file};
            std::string error;
            if (!steps) error = fmt::format("cannot read {}", file.string());
            // The script has depth 0, so files can nest eight deep, and the eighth can include
            // nothing.
            if (source.depth >= kDeepestInclude) error = "includes nest too deep";
            if (!error.empty()) {
                print(output, {{"ok", false}, {"line", number}, {"command", line}, {"error", error}});
                return false;
            }
            // Line numbers start afresh in the included file; its count is kept apart, so last
            // still names a line of this one.
            int included = 0;
            const Source inner{steps, file.parent_path(), file.filename().string(), source.depth + 1};
            if (!runLines(commands, player, inner, output, included)) return false;
            continue;
        }

        Results results = attempt(commands, player, line, number);
        if (!source.name.empty()) results["in"] = source.name;
        print(output, results);
        if (results["ok"] == false) return false;
    }
    return true;
}

}  // namespace

bool runScript(Player& player, std::istream& script, std::ostream& output,
               const std::filesystem::path& folder) {
    const Commands commands = allCommands();
    int number = 0;
    if (!runLines(commands, player, {script, folder}, output, number)) return false;
    if (!player.options().strict || !player.started() || player.exitAsked()) return true;

    // What the last command has set going must lack nothing either.
    const Results aftermath = attempt(commands, player, "wait 1", number + 1);
    if (aftermath["ok"] == false) print(output, aftermath);
    return aftermath["ok"];
}

}  // namespace qf::drive
