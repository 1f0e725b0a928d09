/*
 * Sends scouts to a star and makes up what they find there. A request books the scouting queue for
 * a time that depends on distance and radar; when the job ends, the star is looked up again, its
 * base is generated from the star's data and a seed made of its id, and the result goes out as a
 * mail report. A base is built anew on each call instead of being stored, so reports and plunder
 * agree only because the same star gives the same base. Any change to the number or order of the
 * random draws changes what the scouted cities hold.
 */
#include "tools/sandbox/handlers/Scouting.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "script/base/enum/Enum_Build.h"
#include "script/network/client2server/World.h"
#include "script/rules/world/ScoutCover.h"
#include "script/rules/world/Sending.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/MailRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

/// The client finds the target in the scouting queue's `param`.
struct ScoutDetails {
    // Only the id is kept, so the report shows the star as it is when the scouts return, not as it
    // was when they left.
    Long starId{};
    WIRE_FIELDS(starId)
};

/// A base holds this much of each resource a level of its owner, give or take a half.
constexpr Long kStockPerLevel = 12'000;
/// The raider groups' levels, which the fleets of a base of that level resemble.
constexpr int kTopGroupLevel = 10;
constexpr int kMostFleets = 3;
// Fleets are 1 + level / 6 in whole numbers, up to the limit above: level 5 has one, level 6 two,
// and level 12 or higher three.
constexpr int kLevelsPerFleet = 6;
// Towers are 1 + level / 3 in whole numbers, without a limit: level 7 has three.
constexpr int kLevelsPerTower = 3;
/// The first star of each free flagship's templates, which a scouted base's fleets are led by.
constexpr std::array kFlagships{1011, 1021, 1031, 1041, 1051, 1061};

int radarLevel(Player& player) {
    return static_cast<int>(buildingEffect(player, BuildingType::Radar, kRadarLevel));
}

// Both refusals come before anything is booked. The radar's level now sets only the travel time;
// what the report reveals depends on its level at the return.
ScoutResult scout(Player& player, const DetectStarMessage& request) {
    if (!findStar(player, request.starId)) return ScoutResult::NoSuchStar;
    QueueSlot* slot = freeSlot(player, QueueType::Investigation);
    if (!slot) return ScoutResult::Busy;
    const auto& home = player.state<CityState>();
    const double millis = scoutingMillis(galaxyXYOf(home.galaxyId), galaxyXYOf(galaxyOfStar(request.starId)),
                                         radarLevel(player));
    // The travel rule gives milliseconds, while a job takes seconds.
    startJob(player, *slot, millis / 1000, ScoutDetails{request.starId});
    return ScoutResult::Started;
}

/// A name in a report's comma-separated fields must not hold their separator.
std::string fieldSafe(std::string text) {
    std::ranges::replace(text, ',', ' ');
    // These two part the entries inside a field, so a name that held one would read as two
    // entries.
    std::ranges::replace(text, '|', ' ');
    std::ranges::replace(text, ';', ' ');
    return text;
}

/// Players fly the preset designs of the raiders' classes, of the best mark up to the raiders'.
Long playersDesign(Player& player, Long raiderDesign) {
    constexpr Long kRaiders = 20'000;
    constexpr Long kPresets = 40'000;
    constexpr Long kPerClass = 100;
    // Design 20107 is class 1, mark 7. Marks of 5 and more become 5, marks 3 and 4 become 3, and
    // lower ones 1, so it maps to preset 40105, and 20104 to 40103. Where the sheet has no such
    // preset, the raiders' design is used itself.
    const Long shipClass = (raiderDesign - kRaiders) / kPerClass;
    const Long mark = (raiderDesign - kRaiders) % kPerClass;
    const Long preset = kPresets + shipClass * kPerClass + (mark >= 5 ? 5 : mark >= 3 ? 3 : 1);
    return player.sheets.ship_Parts_Ship_Templet.hasRow(static_cast<int>(preset)) ? preset : raiderDesign;
}

/// The fleets that guard a base of this level: one more every few levels, each led by a flagship and
/// manned like the raider group of its level.
std::vector<ScoutedFleet> fleetsOfBase(Player& player, int level, Random& dice) {
    std::vector<ScoutedFleet> fleets;
    const int count = std::min(1 + level / kLevelsPerFleet, kMostFleets);
    // Raider groups are looked up only for levels 1 to 10; a higher base gets the groups of level
    // 10 and grows in its captains' levels instead.
    const int groupLevel = std::clamp(level, 1, kTopGroupLevel);
    for (int i = 0; i < count; ++i) {
        // Each fleet draws its flagship first and its captain's level second. Two fleets may be
        // led by the same flagship.
        const int hero = pick(dice, kFlagships);
        ScoutedFleet fleet{.heroTemplate = hero,
                           .flagship = std::string{player.sheets.hero_Hero.getHeroName(hero)},
                           .level = std::max(1, level + dice.between(-2, 2)),
                           .skill = player.sheets.hero_Hero.getBeginSkill<int>(hero)};
        // The group's number is the level times ten plus 1 to 3, a different one for each fleet:
        // the third fleet of a level 8 base is manned like group 83.
        for (const auto& stack : groupSide(player, groupLevel * 10 + i % 3 + 1).stacks)
            fleet.ships.push_back({playersDesign(player, stack.templateId), stack.num});
        fleets.push_back(std::move(fleet));
    }
    return fleets;
}

}  // namespace

// A player without a command centre is treated as having one of level 1. At level 5 the centre
// protects 20,000, and the hidden amount comes on top.
Long keptFromRaiders(Player& player) {
    const WireBuilding* centre = findBy(player.state<BuildingsState>().buildings, &WireBuilding::buildingId,
                                        toInt(BuildingType::CommandCenter));
    return kProtectedPerLevel * (centre ? centre->level : 1) +
           floorToInt64(effectValue(player, kHiddenFromRaiders));
}

ScoutedBase scoutedBase(Player& player, const WireStar& star) {
    // Parsing without exceptions turns an empty or broken text into a value that is no object, so
    // every lookup through `owner` then gives its fallback.
    const auto param = nlohmann::json::parse(star.param, nullptr, false);
    const auto owner = [&](const char* key, auto fallback) {
        return param.is_object() && param.contains(key) ? param.value(key, fallback) : fallback;
    };
    const GalaxyXY place = galaxyXYOf(star.galaxyId);
    ScoutedBase base{.owner = fieldSafe(owner("roleName", std::string{})), .x = place.x, .y = place.y};
    // The seed depends on the star's id alone: star 10 always starts from 317.
    const auto dice = makeSeededRandom(static_cast<std::uint64_t>(star.starId) * 31 + 7);
    const StarType type{star.starType};
    // Only a planet of this type with a named owner is a city; without the name it falls through
    // to the bare result at the end.
    if (type == StarType::Earth && !base.owner.empty()) {
        const int level = owner("roleMainCityLevel", 1);
        for (int resType = toInt(StarResType::TypeA); resType <= toInt(StarResType::TypeD); ++resType) {
            // Drawn for each resource separately. At level 10 the middle is 120,000, and a draw of
            // 0.25 makes the share 0.75 and the stock 90,000.
            const double share = 0.5 + dice->fraction();
            base.held.push_back({resType + kMailResourceOffset,
                                 static_cast<Long>(share * static_cast<double>(kStockPerLevel * level))});
        }
        base.protectedAmount = kProtectedPerLevel * level;
        base.towers = 1 + level / kLevelsPerTower;
        base.fleets = fleetsOfBase(player, level, *dice);
        // The buffs at hand are the requesting player's, so they may count only for that player's
        // own base. Other bases keep 0 for both.
        if (owner("roleId", Long{0}) == player.identity.roleId) {
            base.jamming = buffEffect(player, toInt(kScoutJamming));
            base.decoys = buffEffect(player, toInt(kDecoySignals));
        }
        return base;
    }
    if (type == StarType::Mine || type == StarType::FieldTecMine || type == StarType::UnionMine) {
        base.held.push_back({star.resType + kMailResourceOffset, owner("resNum", Long{0})});
        // A set 0 prints as "0" in the report, whereas an unset value leaves its field blank.
        base.protectedAmount = 0;
        base.towers = 0;
        if (!base.owner.empty()) base.fleets = fleetsOfBase(player, owner("resLevel", 1), *dice);
        // A mine has one fleet at most. The test for more than one matters, since resizing an
        // empty list to 1 would put a blank fleet at a free mine.
        if (base.fleets.size() > 1) base.fleets.resize(1);
    }
    return base;
}

std::string scoutReportText(const ScoutedBase& base, int radar) {
    // The blank base has no jamming of its own, so this calls itself only once. The text keeps its
    // twelve places, with 0 as the number of fleets and nothing in the others.
    if (base.jamming > 0) return scoutReportText(ScoutedBase{}, 0);
    const auto joined = [](const auto& values, char separator, auto text) {
        std::string out;
        for (const auto& value : values) {
            if (!out.empty()) out += separator;
            out += text(value);
        }
        return out;
    };
    const std::string held = joined(base.held, ';', [](const ScoutedBase::Held& each) {
        return fmt::format("{}|{}", each.rtype, each.amount);
    });
    const auto fields = [&](auto text) { return joined(base.fleets, '|', text); };
    const bool seesFleets = radar >= kRadarSeesFleets;
    const bool seesCaptains = radar >= kRadarSeesCaptains;
    std::string names;
    std::string designs;
    std::string counts;
    std::string levels;
    std::string skills;
    // The number of fleets is reported at any radar level; only the fields filled here depend on
    // it. What the radar does not reach stays blank.
    if (seesFleets && !base.fleets.empty()) {
        names = fields([](const ScoutedFleet& fleet) { return fieldSafe(fleet.flagship); });
        // Lists within a list: semicolons part the fleets and bars the stacks of one fleet, as in
        // "40101|40103;40205". The counts below follow the same order, which is how a count finds
        // its design.
        designs = joined(base.fleets, ';', [&](const ScoutedFleet& fleet) {
            return joined(fleet.ships, '|', [](const auto& ship) { return std::to_string(ship.first); });
        });
        counts = joined(base.fleets, ';', [&](const ScoutedFleet& fleet) {
            return joined(fleet.ships, '|', [&](const auto& ship) {
                // Decoys raise the shown number only: with 0.5, a stack of 40 is reported as 60,
                // while the base itself still holds 40.
                return std::to_string(floorToInt64(static_cast<double>(ship.second) * (1 + base.decoys)));
            });
        });
        if (seesCaptains) {
            levels = fields([](const ScoutedFleet& fleet) { return std::to_string(fleet.level); });
            skills = joined(base.fleets, ';', [](const ScoutedFleet& fleet) {
                return fleet.skill > 0 ? std::to_string(fleet.skill) : std::string{};
            });
        }
    }
    const std::string protectedAmount = base.protectedAmount ? std::to_string(*base.protectedAmount) : "";
    const std::string towers = base.towers ? std::to_string(*base.towers) : "";
    // The fourth, fifth and eighth fields are never filled, but their commas must stay, because a
    // field is known by its position.
    return fmt::format("{},{},{},,,{},{},,{},{},{},{}", held, protectedAmount, base.fleets.size(), towers,
                       names, designs, counts, levels, skills);
}

/// What a won attack on a base carries off: what lies above the protected amount, shared among the
/// resources, as far as the fleet's holds take it.
Goods plunder(const ScoutedBase& base, Long holds) {
    Goods loot;
    // Where nothing is said about protection, nothing is protected.
    const Long kept = base.protectedAmount.value_or(0);
    Long above = 0;
    for (const auto& each : base.held)
        above += std::max<Long>(each.amount - kept, 0);
    // Also keeps the division below from meeting a zero.
    if (above <= 0 || holds <= 0) return loot;
    // With 4,000 protected and 10,000 and 6,000 held, 6,000 and 2,000 lie above it. Holds of 4,000
    // make the share 0.5, and the loot is 3,000 and 1,000. Roomy holds give a share of 1, never
    // more.
    const double share = std::min(1.0, static_cast<double>(holds) / static_cast<double>(above));
    for (const auto& each : base.held) {
        // Takes the mail offset off again to get back to the star's resource type, which counts
        // from 1 while `kResources` counts from 0.
        const int resType = each.rtype - kMailResourceOffset;
        if (resType < 1 || resType > static_cast<int>(kResources.size())) continue;
        loot.*kResources[static_cast<std::size_t>(resType - 1)] =
            static_cast<Long>(static_cast<double>(std::max<Long>(each.amount - kept, 0)) * share);
    }
    return loot;
}

namespace {

/// The scouts are back: their report lands under Reports.
void completeScout(Player& player, const ScoutDetails& job) {
    const auto star = findStar(player, job.starId);
    // A star that can no longer be found ends the job without a report.
    if (!star) return;
    const ScoutedBase base = scoutedBase(player, *star);
    // The title is itself a comma-separated text inside JSON; the owner's name has already lost
    // its commas in `scoutedBase`.
    const nlohmann::json title{{"title", fmt::format("{},{},{}", base.owner, base.x, base.y)}};
    deliverReport(player, toInt(MailTemplate::Scout), title.dump(),
                  scoutReportText(base, radarLevel(player)));
}

}  // namespace

void addScouting(Features& features) {
    features.on(CG_DETECTSTAR, scout);
    features.onJobDone(QueueType::Investigation, completeScout);
}

}  // namespace qf::sandbox
