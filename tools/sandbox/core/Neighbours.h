#pragma once

#include <array>
#include <string_view>

#include "script/network/Long.h"
#include "tools/sandbox/core/Slice.h"

// The scripted cast that stands in for other players, so that every screen shows the same people.
namespace qf::sandbox {

/// Where every player's city starts: column 50, row 15.
inline constexpr int kHomeGalaxy = 1450;
inline constexpr int kHomeSlot = 7;

inline constexpr Long kStarIdsPerGalaxy = 100;

/// A star's id follows from its place.
[[nodiscard]] constexpr Long starIdAt(int galaxyId, int posZ) {
    return galaxyId * kStarIdsPerGalaxy + posZ;
}

[[nodiscard]] constexpr int galaxyOfStar(Long starId) {
    return static_cast<int>(starId / kStarIdsPerGalaxy);
}

struct Alliance {
    Long id;
    std::string_view name;
    std::string_view tag;
    std::string_view emblem;
    int level;
};

/// The veteran leads the first.
inline constexpr std::array kAlliances{
    Alliance{801, "Lantern Compact", "LNT", "1", 4},
    Alliance{802, "Ashen Meridian", "ASH", "3", 5},
    Alliance{803, "Drift Traders", "DFT", "5", 2},
};

struct Neighbour {
    Long roleId;
    std::string_view name;
    std::string_view img;
    int level;
    int fightPower;
    /// 0 for none.
    Long allianceId;
    int galaxyId;
    int posZ;
    /// The same in chat, on the card and on the map; Sable Kesh stands at the top.
    int vipLevel;

    /// Null for one who is in none.
    [[nodiscard]] const Alliance* alliance() const { return findBy(kAlliances, &Alliance::id, allianceId); }
};

inline constexpr std::array kNeighbours{
    Neighbour{901, "Ilsa Varrow", "2", 14, 61'400, 801, kHomeGalaxy, 4, 5},
    Neighbour{902, "Teodor Quill", "1", 11, 38'250, 801, kHomeGalaxy, 12, 6},
    Neighbour{903, "Mirren Oke", "2", 9, 21'900, 801, kHomeGalaxy + 1, 5, 0},
    Neighbour{904, "Bastian Rook", "1", 7, 12'300, 801, kHomeGalaxy - 100, 9, 1},
    Neighbour{905, "Sable Kesh", "2", 17, 96'800, 802, kHomeGalaxy + 2, 6, 10},
    Neighbour{906, "Corvin Hale", "1", 13, 52'700, 802, kHomeGalaxy, 16, 3},
    Neighbour{907, "Nyx Adair", "2", 10, 27'150, 802, kHomeGalaxy + 100, 11, 4},
    Neighbour{908, "Osric Penn", "1", 12, 40'600, 803, kHomeGalaxy - 1, 8, 5},
    Neighbour{909, "Juno Tarsk", "2", 6, 8'450, 803, kHomeGalaxy - 1, 14, 6},
    Neighbour{910, "Ilse Calloway", "2", 5, 5'200, 0, kHomeGalaxy, 10, 0},
    Neighbour{911, "Dov Marrick", "1", 3, 1'900, 0, kHomeGalaxy + 1, 13, 1},
};

/// The one who has blocked the player: a line to her is refused, and she cannot be befriended.
inline constexpr const Neighbour& kBlocker = kNeighbours[4];
/// The one who scouts and raids the veteran.
inline constexpr const Neighbour& kRaider = kNeighbours[5];

}  // namespace qf::sandbox
