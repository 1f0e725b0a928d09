// The game's screens, by name.

#include <nlohmann/json.hpp>

#include "script/framework/command/Command.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "tools/drive/Commands.h"

namespace qf::drive {
namespace {

// Waits for the client to set up l_command, within the start-up limit. The dereference relies on
// await returning only once the check reports no problem.
Command& commandOf(Player& player) {
    player.await([]() -> Problem { return l_command ? Problem{} : "the game has not started"; },
                 kStartUpSeconds);
    return *l_command;
}

void modules(Player& player, Arguments&, Results& results) {
    const Command& command = commandOf(player);
    const std::vector<std::string_view> registered = command.registry().names();
    std::vector<std::string_view> open;
    // Keeps the order of the registry, so both lists in the result can be compared side by side.
    std::ranges::copy_if(registered, std::back_inserter(open), [&command](std::string_view name) {
        return command.getModuleByName(name) != nullptr;
    });
    results["modules"] = open;
    results["registered"] = registered;
}

void open(Player& player, Arguments& arguments, Results&) {
    const std::string_view name = arguments.word();
    Command& command = commandOf(player);
    // Name and kind are checked before anything is created, so a refused command leaves the open
    // screens as they were.
    const ModuleInfo* module = command.registry().find(name);
    if (!module) fail("no module is registered as {}", name);
    if (!module->isScreen) fail("{} is a part of another screen", name);
    command.createModuleByName(name);
    player.frame();
}

/// Plays a report file of the client's, as a new role's intro battle does where the platform has one.
void battle(Player& player, Arguments& arguments, Results&) {
    const std::string file{arguments.word()};
    // Called for its wait alone; l_battle is a separate global and gets its own test.
    commandOf(player);
    if (!l_battle) fail("the game has not started");
    l_battle->playBattle(file);
    player.frame();
}

}  // namespace

Commands gameCommands() {
    return {{"modules", modules}, {"open", open}, {"battle", battle}};
}

}  // namespace qf::drive
