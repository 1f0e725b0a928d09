#include <fmt/format.h>

#include "script/base/util/StringUtil.h"
#include "script/network/client2server/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/City.h"

namespace qf::sandbox {
namespace {

enum class GenerateResult { Placed = 1, NoMap, AlreadyHeld, NoSuchMap };
enum class GiveUpResult { GivenUp = 1, NoSuchPoint };
enum class ComposeResult { Composed = 1, MissingPiece, NoSuchMap };

constexpr int kPieces = 4;
/// A point lies in the galaxy below home, in the last slot, which is always free.
constexpr int kPointGalaxyOffset = 100;
constexpr int kPointSlot = 19;

/// The points that the player has found and not yet given up, one of each kind at most.
struct PointsState {
    static constexpr auto kKey = "points";
    std::vector<WireExplorePoint> points;
    Long lastId{};
    WIRE_FIELDS(points, lastId)
};

GetExploreInfoBackMessage pointsOf(Player& player, const GetExploreInfoMessage& request) {
    return {selectBy(player.state<PointsState>().points, &WireExplorePoint::infoType, request.infoType)};
}

/// The map's row names its kind and its guards; the last guard gives the reward.
GenerateResult generate(Player& player, const GenPointMessage& request) {
    const auto& maps = player.sheets.explore_explore;
    if (!maps.hasRow(request.mapItemId)) return GenerateResult::NoSuchMap;
    const int kind = maps.getExploreType<int>(request.mapItemId);
    auto& state = player.state<PointsState>();
    if (findBy(state.points, &WireExplorePoint::infoType, kind)) return GenerateResult::AlreadyHeld;
    if (!pay(player, {.items = {{request.mapItemId, 1}}})) return GenerateResult::NoMap;
    const auto guards = StringUtil::split(maps.getExploreMonster(request.mapItemId), '|');
    const int galaxyId = player.state<CityState>().galaxyId + kPointGalaxyOffset;
    state.points.push_back({.exploreId = ++state.lastId,
                            .starId = starIdAt(galaxyId, kPointSlot),
                            .galaxyId = galaxyId,
                            .infoType = kind,
                            .posZ = kPointSlot,
                            .exploreBeanId = request.mapItemId,
                            .monsterId = guards.empty() ? 0 : std::atoi(guards.front().c_str()),
                            .resType = maps.getExploreStage<int>(request.mapItemId) + 2,
                            .debuffType = 1,
                            .debuffEffect = maps.getExploreStage<int>(request.mapItemId)});
    return GenerateResult::Placed;
}

GiveUpResult giveUp(Player& player, const GiveUpPointMessage& request) {
    auto& points = player.state<PointsState>().points;
    if (!findBy(points, &WireExplorePoint::exploreId, request.exploreId)) return GiveUpResult::NoSuchPoint;
    std::erase_if(points, [&](const WireExplorePoint& each) { return each.exploreId == request.exploreId; });
    return GiveUpResult::GivenUp;
}

ComposeResult compose(Player& player, const MapComposeMessage& request) {
    const auto& maps = player.sheets.explore_explore;
    if (!maps.hasRow(request.mapItemId)) return ComposeResult::NoSuchMap;
    Goods pieces;
    for (int piece = 1; piece <= kPieces; ++piece)
        pieces.addItem(maps.numberAt<int>(request.mapItemId, fmt::format("Item_Piece{}", piece)), 1);
    if (!pay(player, pieces)) return ComposeResult::MissingPiece;
    grant(player, {.items = {{request.mapItemId, 1}}});
    return ComposeResult::Composed;
}

}  // namespace

void addExploration(Features& features) {
    features.keep<PointsState>();
    features.on(CG_GETEXPLOREINFO, pointsOf);
    features.on(CG_GENPOINT, generate);
    features.on(CG_GIVEUPPOINT, giveUp);
    features.on(CG_MAPCOMPOSE, compose);
}

}  // namespace qf::sandbox
