#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/network/Long.h"

// What the alliance's own lists say of a territory.
namespace qf {

/// The states of a territory's contest, as its `status` says them.
struct TerritoryStatus {
    static constexpr int kNone = 0;
    static constexpr int kPrepare = 19;
    static constexpr int kWar = 20;
    static constexpr int kPeace = 21;
};

/// The server's answers to closing a galaxy buff.
enum class BuffCloseResult { Closed = 1, TooSoon = 32 };

/// The client text of a territory's state in the territory list; none for a state it leaves unwritten, such
/// as preparation.
[[nodiscard]] std::optional<std::string_view> territoryStateKey(int status);

/// Centres the open map on the galaxy, leaving the screens above it open; without a map, opens it on the
/// galaxy in place of the city and closes the panels.
void showTerritoryOnMap(int galaxyId);

/// A tower's buff as a list shows it, the name and the percentage run together: "Fleet attack10%".
[[nodiscard]] std::string territoryBuffText(std::string_view name, double hundredths);

}  // namespace qf

namespace qf {

/// A galaxy buff as its row shows it: the name cut before the word that says which way it goes, then the sign
/// and the percentage, "Crystal yield +10%". A name with no increase word counts as a decrease. The words are
/// the client's own; an empty one is found nowhere.
[[nodiscard]] std::string signedBuffText(std::string_view name, std::string_view increase,
                                         std::string_view decrease, double hundredths);

}  // namespace qf

namespace qf {

/// One line of what opening a galaxy buff costs: `row` from 0, `resource` the sheet's number, 1 to 7.
struct BuffCostLine {
    int row = 0;
    int resource = 1;
    Long cost = 0;
    Long held = 0;

    [[nodiscard]] bool met() const { return cost <= held; }
};

/// The four resources on the first rows, then, on the fifth, the first of the alliance's own three that the
/// buff costs at all, and none when it costs none of them. `costs` and `held` run from resource 1 to 7.
[[nodiscard]] std::vector<BuffCostLine> buffCostLines(const std::array<Long, 7>& costs,
                                                      const std::array<Long, 7>& held);

/// The picture of a resource of a buff's cost, 1 to 7.
[[nodiscard]] std::string buffCostIcon(int resource);

}  // namespace qf

namespace qf {

/// What the region's territory pop-up needs to know to choose its buttons.
struct TerritorySide {
    int status = 0;
    bool wild = true;  ///< No alliance holds it.
    bool mayAlly = false;
    bool ours = false;
    bool allied = false;
};

struct TerritoryButtons {
    bool firstEnter = false;
    bool secondEnter = false;
    bool unite = false;
    bool dissolve = false;

    bool operator==(const TerritoryButtons&) const = default;
};

/// Anyone may enter a territory at peace or war, or one that nobody holds; in preparation, the alliance's
/// leaders may also unite with its holder, or dissolve that union, unless it is their own.
[[nodiscard]] TerritoryButtons territoryButtons(const TerritorySide& side);

/// The client text of a state in the region's territory pop-up; none for a state that has no name.
[[nodiscard]] std::optional<std::string_view> galaxyInfoStateKey(int status);

}  // namespace qf
