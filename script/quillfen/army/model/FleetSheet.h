#pragma once

#include <string>
#include <vector>

#include "script/stores/ArmyRecord.h"

namespace qf {

class Button;
class ListView;
class Node;

/// What a fleet editor's sheet lists: a line for each stack, or the flagship's name, and the stats.
struct FleetSheet {
    std::vector<std::string> lines;
    BranchValues attack{};
    double armor = 0;
    double shield = 0;
    double airDefense = 0;
    double antiMissile = 0;
    double airAction = 0;
    /// False where the first three branches and air combat keep the stat row's own picture.
    bool branchIcons = true;
};

/// Empties the list and fills it: a line for each of the sheet's lines, then the stats above 0, two to a row,
/// in the order in which the editors show them.
void showFleetSheet(ListView& list, const FleetSheet& sheet);

/// Where a sheet of that height rests folded, with only its title showing.
[[nodiscard]] double foldedSheetY(double height);

/// Slides the sheet up to 0 or down to `foldedY`, past the mark and back; at the end the toggle points the
/// way back.
void slideFleetSheet(Node& sheet, Button& toggle, bool open, double foldedY);

}  // namespace qf
