#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "script/network/Long.h"
#include "script/rules/tech/Research.h"
#include "script/stores/TechData.h"

namespace qf {

struct WireOpenTech;

/// How a node of a tree looks: locked, open to research now, part-way, at its limit.
enum class TechState { Locked = 1, Ready, Started, Finished };

/// Which research store a page's header or a cost draws on.
enum class TechStock { City, Alliance };

/// The tree that a lab researches; nothing for another building.
[[nodiscard]] std::optional<TecType> researchKindOf(int buildingId);

[[nodiscard]] TechStock stockOf(int techId);

/// The first technology of each group of a tree, in the order of the groups, whatever the sheet's order.
[[nodiscard]] std::vector<TechData> subTreeTiles(TecType kind);

/// Which of `count` tiles the server's list opens. Positions count from 1; others open nothing.
[[nodiscard]] std::vector<bool> openTiles(std::span<const WireOpenTech> open, std::size_t count);

/// What researching the technology from `level` to the next needs: the building, or for the alliance's trees
/// the alliance's level, and the technologies of that level's row. A missing row needs nothing more.
[[nodiscard]] bool prerequisitesMet(const TechData& tech, int level);

[[nodiscard]] TechState techState(const TechData& tech);

/// The level above the technology's, or nothing at its limit or where the sheets lack that level.
[[nodiscard]] std::optional<TechData> nextLevel(const TechData& tech);

/// The research time of the next level in seconds, after the reductions of the technology's kind.
[[nodiscard]] double researchSeconds(const TechData& tech, const TechData& next);
/// What finishing that time at once costs in gold.
[[nodiscard]] Long instantPrice(double seconds);
/// Whether instant research is offered at all for the technology's tree.
[[nodiscard]] bool hasInstantResearch(const TechData& next);

/// One resource that the next level costs, with what is held of it.
struct TechCost {
    double value = 0;
    Long total = 0;
    int type = 0;  ///< A ResourceType.
};

/// The costs above 0, the resources first and then the research resources, of the city or the alliance.
[[nodiscard]] std::vector<TechCost> techCosts(const TechData& next);
/// Why the server would refuse researching `next`, the level after `tech`'s, now: the rule that it goes by,
/// on the player's stores. A research at once is weighed against `price` in gold.
[[nodiscard]] std::optional<LevelUpTechResult> researchRefusal(const TechData& tech, const TechData& next,
                                                               LevelUpTechType type, double price = 0);

}  // namespace qf
