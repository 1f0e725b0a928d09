#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/StringMap.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Player.h"

namespace qf::drive {

/// The start-up runs for a while before it hands over to the game.
inline constexpr double kStartUpSeconds = 30;

/// The members that a command adds to its line of output.
using Results = nlohmann::ordered_json;

/// Takes its arguments, acts, and calls fail() when it cannot.
using ScriptCommand = void (*)(Player& player, Arguments& arguments, Results& results);
using Commands = StringMap<ScriptCommand>;

// One for each file of commands/.
[[nodiscard]] Commands inputCommands();
[[nodiscard]] Commands checkCommands();
[[nodiscard]] Commands reportCommands();
[[nodiscard]] Commands gameCommands();
[[nodiscard]] Commands messageCommands();
[[nodiscard]] Commands loginCommands();
[[nodiscard]] Commands monkeyCommands();
[[nodiscard]] Commands barrageCommands();
[[nodiscard]] Commands sweepCommands();
[[nodiscard]] Commands reshapeCommands();

/// Taps its way from the login screen into the game.
void enterGame(Player& player);
/// Logs out, lets what the server still had to say arrive, and taps its way into the game again.
void logInAfresh(Player& player);
[[nodiscard]] bool inGame();
/// Hands one frame of the protocol to the client as the link would, past its queue, which would take several
/// frames for each, and runs a frame.
void deliverPastTheLink(Player& player, std::string frame);
/// Fails unless the servers are in this process.
[[nodiscard]] Stage& sandboxStage(Player& player);

}  // namespace qf::drive
