#pragma once

#include <iosfwd>

namespace qf::drive {

class Player;

/// Runs one command a line and prints one line of JSON for each. Stops, with false, at the first that fails.
[[nodiscard]] bool runScript(Player& player, std::istream& script, std::ostream& output);

}  // namespace qf::drive
