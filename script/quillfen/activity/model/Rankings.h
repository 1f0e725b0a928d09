#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// The bands of the two ranking activities and the player's standing in them. The power ranking and the
// battle ranking read the same kind of sheet, and differ only where Rules says.
namespace qf::rankings {

enum class Ranking { Power, Battle };

inline constexpr int kSlots = 6;
/// The battle ranking counts an unranked player as this place.
inline constexpr int kUnrankedPlace = 1000;

/// A reward of a band, as the sheet gives it.
struct Slot {
    double itemId{};
    double count{};
    /// The count's cell, shown as it stands.
    std::string countText;
};

/// One row of a band sheet.
struct Band {
    std::string key;
    double first{};
    double last{};
    std::string firstText;
    std::string lastText;
    /// The power ranking's places and lowest power; the battle ranking's lowest points.
    std::string total;
    std::string lowest;
    std::array<Slot, kSlots> slots{};
};

/// How a band's row is marked: a place's medal, or the badge with its ranks.
enum class Mark { First, Second, Third, Badge };

/// The rows of a sheet in its key list's order, and what the screen shows of them.
struct Bands {
    /// In the order the list shows them, best first.
    std::vector<Band> ordered;
    /// How many places are ranked, and the ranking's lowest figure; nothing for an empty sheet.
    std::optional<std::string> places;
    std::optional<std::string> lowest;
    /// `places` as a number.
    double placeCount{};
};

/// Orders a sheet's rows, in key-list order, and takes its places and lowest figure: the power ranking sorts
/// by first rank and reads the first key; the battle ranking sorts by key, as numbers, and reads the last
/// band.
[[nodiscard]] Bands bandsOf(Ranking ranking, std::vector<Band> inKeyOrder);

/// Whether a slot holds a reward: the power ranking's has an item, the battle ranking's a count above 0.
[[nodiscard]] bool holdsReward(Ranking ranking, const Slot& slot);

/// The mark of the band at `position` (from 1) in the list.
[[nodiscard]] Mark markOf(Ranking ranking, const Band& band, int position);

/// The ranks on a badge: "4-10" or "5" for the power ranking, always "4~10" for the battle ranking.
[[nodiscard]] std::string badgeText(Ranking ranking, const Band& band);

/// Where the player stands.
struct Standing {
    /// The power ranking's ranked panel; the battle ranking has one panel, which always shows.
    bool ranked = false;
    /// The band whose rewards show; null for none.
    const Band* band = nullptr;
    /// The rank reads "CURRANK_NULL" instead of a number.
    bool noRank = false;
};

[[nodiscard]] Standing standingOf(Ranking ranking, const Bands& bands, int curRank);

}  // namespace qf::rankings
