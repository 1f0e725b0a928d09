#pragma once

#include <filesystem>
#include <iosfwd>

namespace qf::drive {

class Player;

/// Runs one command a line and prints one line of JSON for each. Stops, with false, at the first that fails.
///
/// `include steps/open-panel.steps` runs the lines of another file in place, found from `folder` (the
/// including file's own folder, for a file that is included in turn).
[[nodiscard]] bool runScript(Player& player, std::istream& script, std::ostream& output,
                             const std::filesystem::path& folder = {});

}  // namespace qf::drive
