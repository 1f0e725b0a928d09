#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/base/enum/Enum_Ship.h"
#include "script/stores/ShipParts.h"

// The rules of the drawing board: which parts a design holds, what they weigh and what they add up to.
namespace qf {

/// A weapon or defence part on the board, with the number of it that the design holds; 0 is in no slot.
struct BoardPart {
    ShipPart part;
    std::int64_t selectNum = 0;
};

/// Slots 1 to 3 take weapons, 4 to 6 defence parts: one kind of part each.
inline constexpr int kDesignSlots = 6;
inline constexpr int kSlotsOfAKind = 3;

/// Weapons for slots 1 to 3, defence parts for the rest.
[[nodiscard]] constexpr PartsType kindOfSlot(int slot) {
    return slot <= kSlotsOfAKind ? PartsType::Weapon : PartsType::Defense;
}

/// What a parts text says: the hull, if one of its entries is a hull, and the count of every other part.
struct DesignEntries {
    std::optional<int> hull;
    std::map<int, std::int64_t> counts;
};
[[nodiscard]] DesignEntries readDesignEntries(std::string_view parts);

/// The board's order: branch from the highest, then rank from the lowest. The sort is stable.
void sortForBoard(std::vector<BoardPart>& parts);

/// The load that the parts in slots take, leaving out the one at `except`.
[[nodiscard]] double loadTaken(const std::vector<BoardPart>& parts,
                               std::optional<std::size_t> except = std::nullopt);

/// How many of a part fit into `loadLeft`. A part that weighs nothing, or less, fits none: its count would
/// have no bound.
[[nodiscard]] std::int64_t largestCount(double loadLeft, double loadUse);

/// What tapping a slot does: open the picker, or say why there is nothing to pick.
enum class SlotOpening { Picker, NoParts, NoLoad };
[[nodiscard]] SlotOpening openSlot(const std::vector<BoardPart>& parts, std::optional<std::size_t> own,
                                   double capacity);

/// The stats that a design shows, in the board's order, leaving out those of 0 or less. The parts' research
/// bonuses are not counted.
[[nodiscard]] std::vector<std::pair<PartsAttType, double>> designStats(
    const ShipPart& hull, const std::vector<const BoardPart*>& parts);

/// The parts text that is saved: the parts by id compared as text, the highest first, then the hull.
[[nodiscard]] std::string designPartsText(const std::vector<const BoardPart*>& parts, int hullId);

/// The figure that the picker shows for a part's branch.
[[nodiscard]] double branchFigure(const ShipPart& part);

/// The counts that a picker can be asked for. Text that is no number gives nothing, so that the count stays;
/// a fraction is floored and "" is 0.
[[nodiscard]] std::optional<std::int64_t> typedCount(std::string_view text);

}  // namespace qf
