/*
 * Builds the stars of a galaxy anew for each request instead of storing them. starsOf takes the
 * sites by slot from planOf, has makeStar turn each into a star with dice seeded by its place, and
 * lets withChanges lay the saved StarsState over the result. The handlers that show stars call
 * starsOf directly or through findStar, so they agree on what stands where. This rests on a fixed
 * order of rolls: a roll added or moved changes what the later rolls of the same place give.
 */
#include "tools/sandbox/handlers/World.h"

#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "script/base/enum/Enum_Build.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/World.h"
#include "script/rules/world/Monsters.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Contest.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/Role.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

using Param = nlohmann::json;

/// What stands in a slot.
enum class Site {
    Empty,
    Sun,
    Barren,
    Fertile,
    City,
    Raiders,
    Boss,
    Mine,
    // A mine where one of the cast is gathering from the start; a plain Mine has no owner until
    // the player's own fleet gathers there.
    WorkedMine,
    Ruin,
    Depot,
    Beacon,
    MainStar,
    Tower
};

/// The sites of a galaxy, by slot. The sun has slot 0.
using Plan = std::array<Site, MAX_Z>;

using enum Site;
constexpr Plan kSettledPlan{Sun,        Barren, Raiders, Mine,   City,       Raiders, Mine,
                            Fertile,    Ruin,   Raiders, City,   WorkedMine, City,    Boss,
                            WorkedMine, Depot,  City,    Barren, Fertile,    Mine};
// The mines in slots 1 and 3 never show, because planOf writes the beacons over them.
constexpr Plan kMiningPlan{Sun,  Mine,    Ruin, Mine,       WorkedMine, Ruin,  Depot,   Mine, Raiders, Ruin,
                           Mine, Raiders, Mine, WorkedMine, Boss,       Depot, Raiders, Mine, Barren,  Ruin};
// Slots 1, 3, 4 and 5 are blank here and get their towers from planOf.
constexpr Plan kTerritoryPlan{Sun,  Empty,   Empty, Empty, Empty,   Empty,  Depot, Raiders, Ruin,  WorkedMine,
                              Boss, Raiders, Depot, Mine,  Raiders, Barren, Ruin,  Mine,    Depot, Raiders};

/// The inner slots keep to the plan everywhere, so that a march or a script can count on them.
constexpr int kFirstShuffledSlot = 6;
static_assert(kSettledMineSlot < kFirstShuffledSlot && kSettledPlan[kSettledMineSlot] == Mine);
/// Galaxies this close to home have no gaps.
constexpr double kCrowdedDistance = 2;
constexpr double kGapShare = 0.25;
constexpr double kShieldShare = 0.3;

/// Monsters and mines grow by a level with each galaxy from home.
constexpr int kLevelSpread = 3;
// The highest level that levelAt can give, spread included.
constexpr int kTopLevel = 10;
constexpr int kStockPerLevel = 40'000;
constexpr std::array kBossGroups{901, 902};

// Added to the star's id to make the settler's, so a settler has the same id on every visit and no
// two stars share one.
constexpr Long kFirstSettlerId = 1'000'000;
constexpr std::array kGivenNames{"Aldous", "Brisa", "Cato", "Dara",  "Emeric", "Fenna", "Garrick", "Hesper",
                                 "Ivo",    "Jessa", "Kael", "Lumen", "Maro",   "Neve",  "Orin",    "Petra"};
constexpr std::array kFamilyNames{"Ashby", "Brandt", "Crane", "Dusk",  "Ellery", "Frost",
                                  "Gale",  "Holt",   "Ives",  "Lorne", "Moss",   "Stroud"};
constexpr std::array kCityWords{"Haven", "Reach", "Landing", "Bastion", "Harbor", "Watch"};

enum class PositionResult { Valid = 1, NoSuchPlace };

double distanceFromHome(int galaxyId) {
    return galaxyDistance(galaxyXYOf(kHomeGalaxy), galaxyXYOf(galaxyId));
}

// Works on a copy of the type's plan: first the fixed beacons, towers and main star go in, then
// the outer slots are shuffled and thinned out. Types other than Type3 and Type4 get the settled
// plan.
Plan planOf(Player& player, int galaxyId) {
    const GalaxyType type = galaxyTypeOf(player, galaxyId);
    Plan plan = type == GalaxyType::Type3   ? kMiningPlan
                : type == GalaxyType::Type4 ? kTerritoryPlan
                                            : kSettledPlan;
    if (type == GalaxyType::Type3) {
        for (const int slot : kBeaconSlots)
            plan.at(static_cast<std::size_t>(slot)) = Beacon;
    } else if (type == GalaxyType::Type4) {
        for (const int slot : kTerritorySlots)
            plan.at(static_cast<std::size_t>(slot)) = Tower;
        // Has to follow the loop, since kTerritorySlots includes this slot and the loop has just
        // made it a tower.
        plan[kMainStarSlot] = MainStar;
    }
    // Home keeps its plan unshuffled and without gaps. StarsState::seedVeteran names home slots by
    // number and relies on this.
    if (galaxyId == kHomeGalaxy) return plan;

    // The dice of slot 0 lay out the whole galaxy. The sun there rolls nothing itself, and the
    // other slots have dice of their own in makeStar.
    const auto dice = diceFor(galaxyId, 0);
    // Shuffles from the top down: slot 19 swaps with one of 6 to 19, then slot 18 with one of 6 to
    // 18. A slot is final once its turn is over, so it can be emptied at once without the gap
    // moving on.
    for (int slot = MAX_Z - 1; slot >= kFirstShuffledSlot; --slot) {
        const auto site = plan.begin() + slot;
        std::iter_swap(site, plan.begin() + dice->between(kFirstShuffledSlot, slot));
        // Near home the distance test fails first and no fraction is rolled. The distance is the
        // same for the whole galaxy, so the sequence of rolls stays repeatable.
        if (distanceFromHome(galaxyId) > kCrowdedDistance && dice->fraction() < kGapShare) *site = Empty;
    }
    return plan;
}

// Who lives on a planet or works a mine.

void addAlliance(Param& owner, Long id, std::string_view name, std::string_view tag) {
    owner.update({{"leagueId", id}, {"leagueName", name}, {"leagueShort", tag}});
}

Param asOwner(const Neighbour& neighbour, Random& dice) {
    // The text after the first space, so "Garrick Holt" may found "Holt Haven". Without a space,
    // npos + 1 wraps to 0 and the whole name is used.
    const auto familyName = neighbour.name.substr(neighbour.name.find(' ') + 1);
    Param owner{{"roleId", neighbour.roleId},
                {"roleName", neighbour.name},
                {"roleImg", neighbour.img},
                {"cityName", std::string{familyName} + ' ' + pick(dice, kCityWords)},
                {"roleMainCityLevel", neighbour.level},
                {"vipLevel", neighbour.vipLevel},
                {"fightPower", neighbour.fightPower}};
    // Without an alliance the three league keys are left out; asCity fills in those whose position
    // matters.
    if (const Alliance* alliance = neighbour.alliance()) {
        addAlliance(owner, alliance->id, alliance->name, alliance->tag);
    }
    return owner;
}

/// A stranger who has the standing of one of the cast, but no alliance: every alliance's members are the
/// cast, as its member list and count say.
Param settler(Long starId, Random& dice) {
    // A copy, so that the changes below leave the cast as it is.
    Neighbour stranger = pick(dice, kNeighbours);
    stranger.allianceId = 0;
    std::string name = pick(dice, kGivenNames);
    name += std::string{' '} + pick(dice, kFamilyNames);
    stranger.roleId = kFirstSettlerId + starId;
    stranger.name = name;
    Param owner = asOwner(stranger, dice);
    // About three settlers in ten. The key is missing, not 0, for the rest.
    if (dice.fraction() < kShieldShare) owner["protectBuff"] = 1;
    return owner;
}

// Writes the same keys as asOwner, but from the player's current state, so that asCity and mine
// can take either. Without a command center the level is 1.
Param thePlayer(Player& player) {
    const WireBuilding* seat = findBy(player.state<BuildingsState>().buildings, &WireBuilding::buildingId,
                                      toInt(BuildingType::CommandCenter));
    Param owner{{"roleId", player.identity.roleId},
                {"roleName", player.identity.roleName},
                {"roleImg", player.identity.img},
                {"cityName", player.identity.cityName},
                {"roleMainCityLevel", seat ? seat->level : 1},
                {"vipLevel", activeVipLevel(player)},
                {"fightPower", fightPower(player)}};
    if (const auto& league = player.state<LeagueState>(); league.isMember()) {
        addAlliance(owner, league.info.leagueId, league.info.leagueName, league.info.leagueShort);
    }
    return owner;
}

bool isShielded(Player& player) {
    const WireBuff* shield =
        findBy(player.state<BuffsState>().buffs, &WireBuff::buffId, toInt(Effect::type51));
    // A shield that has run out may still be in the list, so its end time decides.
    return shield && shield->buffEndTime > player.now();
}

/// The city of the player or of one of the cast, whose beginners are under a shield.
std::optional<Param> knownCity(Player& player, const WireStar& star, Random& dice) {
    constexpr int kLastShieldedLevel = 6;
    const auto city = [](Param owner, bool shielded) {
        if (shielded) owner["protectBuff"] = 1;
        return owner;
    };
    const auto& home = player.state<CityState>();
    // Tested before the cast, so the player's city wins if both claim a place. It follows
    // CityState: once the city moves, its former slot shows its planned site again.
    if (star.starId == starIdAt(home.galaxyId, home.posZ)) return city(thePlayer(player), isShielded(player));
    for (const Neighbour& neighbour : kNeighbours) {
        if (star.starId != starIdAt(neighbour.galaxyId, neighbour.posZ)) continue;
        return city(asOwner(neighbour, dice), neighbour.level <= kLastShieldedLevel);
    }
    // Nothing has been rolled on this path, so the planned site starts with fresh dice.
    return std::nullopt;
}

bool gathersAt(Player& player, const WireStar& star) {
    return std::ranges::any_of(player.state<Queues>().slots, [&](const QueueSlot& slot) {
        // The type is checked before the details are read, since only a march's slot is read as
        // MarchDetails.
        if (!slot.running || slot.type != QueueType::March) return false;
        const auto march = slot.details<MarchDetails>();
        return march.armyStatus == "COLLECTION" && starIdAt(march.galaxyId, march.posZ) == star.starId;
    });
}

// The stars.

WireStar as(WireStar star, StarType type, const Param& param = {}) {
    star.starType = toInt(type);
    // A star without details keeps its param text unset; dumping the default value would write
    // "null" into it.
    if (!param.empty()) star.param = param.dump();
    return star;
}

/// A city's param keeps the order in which it is written: its level is its ninth member, where the client
/// looks for it.
WireStar asCity(WireStar star, const Param& owner) {
    constexpr std::array kLead{"roleId",   "roleName",   "roleImg",  "cityName",
                               "vipLevel", "fightPower", "leagueId", "leagueName"};
    // The plain Param sorts its keys by name; this type keeps them in the order they are added.
    nlohmann::ordered_json text;
    // Each lead key is written even if the owner lacks it, with 0 for leagueId and "" for the
    // others. Were they skipped, the level of a city without an alliance would move up from ninth
    // place.
    for (const char* key : kLead) {
        text[key] = owner.contains(key)                   ? owner[key]
                    : std::string_view{key} == "leagueId" ? Param(0)
                                                          : Param("");
    }
    text["roleMainCityLevel"] = owner.value("roleMainCityLevel", 1);
    // What remains, such as leagueShort and protectBuff, goes behind the level, where it shifts
    // nothing.
    for (const auto& [key, value] : owner.items()) {
        if (!text.contains(key)) text[key] = value;
    }
    star.starType = toInt(StarType::Earth);
    star.param = text.dump();
    return star;
}

// A distance of 2.7 gives 2 plus 1 to 3, so levels 3 to 5. The distance counts for at most 7,
// which keeps the farthest galaxies at 8 to 10.
int levelAt(const WireStar& star, Random& dice) {
    return std::min(floorToInt(distanceFromHome(star.galaxyId)), kTopLevel - kLevelSpread) +
           dice.between(1, kLevelSpread);
}

/// The rules key a level's three groups as level x 10 + difficulty.
Param raiders(int level) {
    // Level 4 gives "41;42;43". The flags in monsterState match these groups by position, so both
    // lists need the same length.
    const std::string stem = std::to_string(level);
    return {{"monsterBeanId", stem + "1;" + stem + "2;" + stem + "3"}, {"monsterState", "1;1;1"}};
}

/// Slots take the resources of the range in turn, so that each galaxy offers several.
WireStar mine(Player& player, WireStar star, Site site, Random& dice) {
    const bool rare = site == Ruin;
    const int first = toInt(rare ? StarResType::TypeTA : StarResType::TypeA);
    const int last = toInt(rare ? StarResType::TypeTC : StarResType::TypeD);
    // The posZ / 4 term moves the turn on by one every four slots. With four kinds, slots 3 and 7
    // would otherwise always match; here they add 3 and 8 to the galaxy id and differ.
    star.resType = first + (star.galaxyId + star.posZ + star.posZ / 4) % (last - first + 1);

    // Rolled before anything that depends on the gatherer, so level and stock stay the same when
    // the player's fleet arrives or leaves.
    const int level = levelAt(star, dice);
    const int stock = level * kStockPerLevel;
    Param param{{"resLevel", level}, {"resNum", stock}};
    const bool own = gathersAt(player, star);
    if (own || site == WorkedMine) {
        // The gatherer's load is half the stock, and what is collected so far stays within it:
        // level 3 has 120'000 in stock, a load of 60'000 and 1 to 60'000 collected.
        const int load = stock / 2;
        // The player's own march takes precedence over the cast member whom a worked mine would
        // show.
        param.update(own ? thePlayer(player) : asOwner(pick(dice, kNeighbours), dice));
        param.update({{"ton", load}, {"colResNum", dice.between(1, load)}});
    }
    return as(star,
              rare            ? StarType::FieldTecMine
              : site == Depot ? StarType::UnionMine
                              : StarType::Mine,
              param);
}

WireStar contested(Player& player, WireStar star, StarType type) {
    // The state comes from the contest for this place, not from the dice, so it can differ between
    // two requests.
    star.state = toInt(contestAt(player, star.galaxyId, star.posZ).state);
    return as(star, type);
}

/// Beaten groups are marked "0", and a star whose groups are all beaten has no kind.
WireStar withChanges(Player& player, WireStar star) {
    if (star.starType != toInt(StarType::Monster)) return star;
    const auto& changes = player.state<StarsState>().changes;
    const StarChange* change = findBy(changes, &StarChange::starId, star.starId);
    // A boss that is only hurt has a change with no monsterState, and its star stays as it was
    // made.
    if (!change || change->monsterState.empty()) return star;
    Param param = Param::parse(star.param);
    param["monsterState"] = change->monsterState;
    star.param = param.dump();
    // "1;0;1" still has a standing group and stays a monster star, while "0;0;0" sets the type to
    // 0. The param is kept, so the groups can still be read from it.
    if (change->monsterState.find(flagChar(GroupState::Standing)) == std::string::npos) star.starType = 0;
    return star;
}

std::optional<WireStar> makeStar(Player& player, int galaxyId, int posZ, Site site) {
    const WireStar star{.starId = starIdAt(galaxyId, posZ), .galaxyId = galaxyId, .posZ = posZ};
    const auto dice = diceFor(galaxyId, posZ);
    // Comes before the site, so a known city replaces whatever the plan has in its slot, and
    // stands even where the plan has a gap.
    if (const auto city = knownCity(player, star, *dice)) return asCity(star, *city);
    switch (site) {
        case Empty: break;
        case Sun: return as(star, StarType::Sun);
        case Barren: return as(star, StarType::Planet);
        // Cities have this type too, but with their owner in the param; here the param is left
        // unset.
        case Fertile: return as(star, StarType::Earth);
        case City: return asCity(star, settler(star.starId, *dice));
        case Raiders: return as(star, StarType::Monster, raiders(levelAt(star, *dice)));
        case Boss:
            // The group must stay the first roll of this place, because StarsState::seedVeteran
            // repeats that roll to find the same boss.
            return as(star, StarType::Monster,
                      {{"monsterBeanId", std::to_string(pick(*dice, kBossGroups))}, {"monsterState", "1"}});
        case Mine:
        case WorkedMine:
        case Ruin:
        case Depot: return mine(player, star, site, *dice);
        case Beacon: return contested(player, star, StarType::Beacon);
        case MainStar: return contested(player, star, StarType::MainGalaxy);
        case Tower: return contested(player, star, StarType::DefenseTower);
    }
    return std::nullopt;
}

GetGalaxyStarsBackMessage galaxyStars(Player& player, const GetGalaxyStarsMessage& request) {
    return {starsOf(player, request.galaxyId)};
}

GetStarInfoBackMessage starInfo(Player& player, const GetStarInfoMessage& request) {
    // An id with no star behind it is answered with a star that has nothing but that id.
    return findStar(player, request.starId).value_or(WireStar{.starId = request.starId});
}

/// Any slot of a galaxy that has stars will do, even a free one.
PositionResult checkPosition(Player& player, const ValidPosStarMessage& request) {
    // Counts from 1, so the sun's slot 0 is refused. MAX_Z itself passes, although a plan ends at
    // MAX_Z - 1 and no star is ever made there.
    const auto within = [](int value, int limit) { return value >= 1 && value <= limit; };
    // The coordinates are checked first, so galaxyIdAt is reached only with values inside the
    // grid.
    const bool valid = within(request.posX, MAX_X) && within(request.posY, MAX_Y) &&
                       within(request.posZ, MAX_Z) &&
                       hasStars(player, galaxyIdAt({request.posX, request.posY}));
    return valid ? PositionResult::Valid : PositionResult::NoSuchPlace;
}

GetMonsterStarInfoBackMessage monsterStarInfo(Player& player, const GetMonsterStarInfoMessage& request) {
    const auto star = findStar(player, request.starId);
    if (!star) return {.starId = request.starId};
    const std::string groups = Param::parse(star->param).value("monsterBeanId", "");
    const StarChange* change =
        findBy(player.state<StarsState>().changes, &StarChange::starId, request.starId);
    const auto pieces = StringUtil::split(groups, ';');
    // Only the first group counts: "41;42;43" gives 41, and a boss has just one. A list with no
    // readable number gives 0.
    const int group = pieces.empty() ? 0 : toInteger<int>(pieces.front()).value_or(0);
    return {.starId = request.starId,
            .monsterBeanId = groups,
            .bossArmy = change && !change->bossArmy.empty() ? change->bossArmy : fullBossArmy(player, group)};
}

}  // namespace

void StarsState::seedVeteran(Player& player) {
    // These slots must hold raiders, raiders and a boss in kSettledPlan; whoever changes that plan
    // has to change them as well.
    constexpr int kBeatenSlot = 2;
    constexpr int kClearedSlot = 5;
    constexpr int kBossSlot = 13;
    changes.push_back({.starId = starIdAt(kHomeGalaxy, kBeatenSlot), .monsterState = "1;0;1"});
    changes.push_back({.starId = starIdAt(kHomeGalaxy, kClearedSlot), .monsterState = "0;0;0"});
    // As makeStar picks it, from the dice of the place.
    const int group = pick(*diceFor(kHomeGalaxy, kBossSlot), kBossGroups);
    // Half of each stack, rounded up, is still flying.
    std::vector<BossStack> army = readBossArmy(fullBossArmy(player, group));
    // A stack of 7 becomes 3 + 1 = 4, and a stack of 1 stays 1, so no stack disappears.
    for (BossStack& stack : army)
        stack.ships = stack.ships / 2 + stack.ships % 2;
    // monsterState stays empty, which leaves the boss standing.
    changes.push_back({.starId = starIdAt(kHomeGalaxy, kBossSlot), .bossArmy = bossArmyText(army)});
}

// Keeps one change per star by looking for it before adding. The reference points into a vector,
// so a later call that adds another star's change can leave it dangling: finish with one before
// asking for the next.
StarChange& changeOf(Player& player, Long starId) {
    auto& changes = player.state<StarsState>().changes;
    if (StarChange* change = findBy(changes, &StarChange::starId, starId)) return *change;
    return changes.emplace_back(StarChange{.starId = starId});
}

std::string fullBossArmy(Player& player, int groupId) {
    std::vector<BossStack> army;
    for (const auto& [design, cell] : monsterStacks(player.sheets.monster_Monster_Group, groupId)) {
        const auto ships = cellAs<int>(cell);
        // Cells with no ships are left out, so the text lists only stacks that can fight.
        if (ships > 0) army.push_back({std::to_string(design), ships});
    }
    return bossArmyText(army);
}

// The star's id is the seed, and each call starts again from the first roll. Code that decides one
// place must pass the same dice along, or its rolls repeat.
std::unique_ptr<Random> diceFor(int galaxyId, int posZ) {
    return makeSeededRandom(static_cast<std::uint64_t>(starIdAt(galaxyId, posZ)));
}

GalaxyType galaxyTypeOf(Player& player, int galaxyId) {
    return GalaxyType{player.sheets.world_galaxy.getGalaxyType<int>(galaxyId)};
}

bool hasStars(Player& player, int galaxyId) {
    // The row is looked up first, so the type is read only for a galaxy that the sheet has.
    return player.sheets.world_galaxy.hasRow(galaxyId) && galaxyTypeOf(player, galaxyId) != GalaxyType::Type2;
}

std::vector<WireStar> starsOf(Player& player, int galaxyId) {
    std::vector<WireStar> stars;
    if (!hasStars(player, galaxyId)) return stars;
    for (int posZ = 0; const Site site : planOf(player, galaxyId)) {
        // posZ moves on for every site, even one that yields no star. Counting only the stars made
        // would shift all those behind a gap into the wrong slot.
        if (auto star = makeStar(player, galaxyId, posZ++, site))
            stars.push_back(withChanges(player, std::move(*star)));
    }
    return stars;
}

std::optional<WireStar> findStar(Player& player, Long starId) {
    // Builds the whole galaxy, since the shuffle decides what is in a slot. The match is returned
    // as a copy because the list ends with this call.
    const auto stars = starsOf(player, galaxyOfStar(starId));
    const WireStar* star = findBy(stars, &WireStar::starId, starId);
    return star ? std::optional{*star} : std::nullopt;
}

void addWorld(Features& features) {
    features.on(CG_GETGALAXYSTARS, galaxyStars);
    // The only state kept here; the stars themselves are made again on each request.
    features.keep<StarsState>();
    features.on(CG_GETSTARINFO, starInfo);
    features.on(CG_GETMONSTERSTARINFO, monsterStarInfo);
    features.on(CG_VALIDPOSSTAR, checkPosition);
}

}  // namespace qf::sandbox
