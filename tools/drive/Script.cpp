#include "tools/drive/Script.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

Commands allCommands() {
    Commands all;
    for (const auto group : {inputCommands, checkCommands, reportCommands, gameCommands, loginCommands,
                             messageCommands, monkeyCommands}) {
        all.merge(group());
    }
    return all;
}

void run(const Commands& commands, Player& player, Arguments arguments, Results& results) {
    const std::string_view name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end()) fail("there is no command '{}'", name);
    command->second(player, arguments, results);
    arguments.finish();

    if (player.options().strict && player.started() && !l_missing->entries().empty()) {
        fail("missing {}", fmt::join(l_missing->entries(), ", "));
    }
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
    output << results.dump(-1, ' ', false, Results::error_handler_t::replace) << std::endl;
}

}  // namespace

bool runScript(Player& player, std::istream& script, std::ostream& output) {
    const Commands commands = allCommands();
    int number = 0;
    for (std::string written; std::getline(script, written);) {
        ++number;
        const std::string_view line = Arguments(written).rest();
        if (line.empty() || line.starts_with('#')) continue;

        Results results{{"ok", true}, {"line", number}};
        try {
            run(commands, player, Arguments(line), results);
        } catch (const std::exception& error) {
            results = {{"ok", false}, {"line", number}, {"command", line}, {"error", error.what()}};
            if (player.started()) results["screen"] = describeScreen();
            print(output, results);
            return false;
        }
        print(output, results);
    }
    return true;
}

}  // namespace qf::drive
