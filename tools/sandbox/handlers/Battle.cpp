/*
 * Decides battles, writes the text report a replay reads, and keeps the counts and loot that
 * follow. A caller builds two `Side` values from a fleet, a monster group or a list of designs,
 * compares their `strength()` through `battleOutcome`, and passes the outcome to `fightRounds`.
 * The outcome is fixed before the first round: the rounds spread fitting losses over the stacks,
 * and the damage they print decides nothing. `fightRounds` shrinks the stacks in place, so
 * strengths and starting ship counts have to be read before it, and `keepSurvivors` called after
 * it. Finished reports live in each player's `ReportsState`, where `servedReport` finds them by
 * the key that `keepReport` returned.
 */
#include "tools/sandbox/handlers/Battle.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "platform/core/ParseExactly.h"
#include "script/rules/ship/PartsText.h"
#include "script/rules/world/Monsters.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Realm.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

/// Drop chances are out of this many.
constexpr int kCertain = 10000;
// Shared by the loop in `fightRounds` and the divisor in `lossOf`, which relies on `round` staying
// below it.
constexpr int kRounds = 3;
/// A side this many times as strong as the other wins outright.
constexpr double kClearLead = 1.5;
/// The share of close fights that reach the round limit.
constexpr double kUndecidedShare = 0.2;
/// What an undecided battle costs each side in a round: one ship in this many.
constexpr Long kUndecidedToll = 8;
/// A report's reward type of a resource is its `resType` and this.
constexpr int kRewardOfResource = 3;
/// The kind of a report's reward row that holds an item.
constexpr int kItemReward = 13;

/// A ship's hull in a report, before research.
constexpr double kHullPerShip = 100;

/// The last class of hull that counts as light.
constexpr int kLastLightHull = 2;

/// A battle's report, served below the server list's report address.
struct KeptReport {
    std::string key;
    std::string text;
    WIRE_FIELDS(key, text)
};

// Each player has a list of their own, oldest first, which `keepReport` trims to `kKept`.
struct ReportsState {
    static constexpr auto kKey = "reports";
    static constexpr std::size_t kKept = 8;
    std::vector<KeptReport> reports;
    WIRE_FIELDS(reports)
};

// Reads the ship counts as they stand at the call, so the report's header has to be written before
// any losses are taken. Each stack's hull is its count times `kHullPerShip`, raised by the side's
// bonus: 20 ships give 2000 before research. A side without a flagship writes 0 for both the hero
// and its hull.
[[nodiscard]] std::string armyText(const Side& side) {
    std::string stacks;
    for (const auto& stack : side.stacks) {
        if (!stacks.empty()) stacks += ',';
        stacks += fmt::format(
            R"({{"name":"{}","templateId":{},"num":{},"hp":{}}})", stack.name, stack.templateId, stack.num,
            static_cast<Long>(side.bonus.hullOf(static_cast<double>(stack.num) * kHullPerShip)));
    }
    return fmt::format("{},{}#[{}]", side.hero, side.hero != 0 ? side.heroHp : 0, stacks);
}

/// One side's volleys of a round: an entry for each kind of weapon that its stacks carry, fired by every
/// stack that still has ships, each at a stack of the other side in turn, with all that those ships deal.
[[nodiscard]] std::string volleys(const Side& from, const Side& at, int round, const WeaponCodes& weapons) {
    // Targets are the stacks that still have ships; with none left the whole volley text is empty,
    // which also keeps the modulo below from dividing by zero.
    std::vector<Long> targets;
    for (const auto& stack : at.stacks)
        if (stack.num > 0) targets.push_back(stack.templateId);
    if (targets.empty()) return {};
    std::string text;
    for (std::size_t kind = 0; kind < kWeaponKinds; ++kind) {
        std::string shooters;
        std::string aims;
        double damage = 0;
        std::size_t fired = 0;
        for (const auto& stack : from.stacks) {
            if (stack.num <= 0 || stack.armament[kind] <= 0) continue;
            // The round, the kind of weapon and the shooter's place shift the aim, so fire spreads
            // over the targets. With two targets, in round 1 and kind 0, the first shooter takes
            // index (1 + 0 + 0) % 2 = 1 and the second index 0. `fired` advances just for stacks
            // that do shoot.
            const Long aim = targets[(static_cast<std::size_t>(round) + kind + fired++) % targets.size()];
            shooters += fmt::format("{}{}", shooters.empty() ? "" : "#", stack.templateId);
            aims += fmt::format("{}{}", aims.empty() ? "" : "#", aim);
            // The shooter's bonus raises the damage before the target side's bonus is applied to
            // it.
            damage += at.bonus.taken(from.bonus.dealt(stack.armament[kind] * static_cast<double>(stack.num)));
        }
        if (shooters.empty()) continue;
        // One entry reads `code=[shooters:aims]damage`, with shooters and aims joined by `#` in
        // matching order. `weapons` translates the index of the kind into the number that the
        // reader of this report uses.
        text += fmt::format("{}{}=[{}:{}]{}", text.empty() ? "" : ",", weapons[kind], shooters, aims,
                            static_cast<Long>(damage));
    }
    return text;
}

// How one side comes out of the battle, whichever side it is; `fightRounds` derives one for each
// side from the attacker's outcome.
enum class Fate { Beaten, Holds, Undecided };

[[nodiscard]] Long lossOf(Long ships, Fate fate, int round) {
    switch (fate) {
        // Dividing what is left by the rounds still to go takes roughly equal shares, and the last
        // round takes the remainder. A stack of 10 loses 3, then 7 / 2 = 3, then the last 4.
        case Fate::Beaten: return round + 1 == kRounds ? ships : ships / (kRounds - round);
        // A holding side loses one ship from each stack in round 0 and nothing later; the minimum
        // keeps an empty stack from going below zero.
        case Fate::Holds: return std::min<Long>(ships, round == 0 ? 1 : 0);
        // Integer division spares stacks of fewer than eight ships. A stack of 100 loses 12, then
        // 88 / 8 = 11, then 77 / 8 = 9, and ends with 68.
        case Fate::Undecided: return ships / kUndecidedToll;
    }
    return 0;
}

/// What a side loses in a round, taken from its stacks.
[[nodiscard]] std::string losses(Side& side, Fate fate, int round) {
    std::string text;
    for (auto& stack : side.stacks) {
        const Long lost = lossOf(stack.num, fate, round);
        if (lost <= 0) continue;
        // The count is lowered here for good, so the next round's volleys and losses start from
        // the smaller stack.
        stack.num -= lost;
        if (!text.empty()) text += ',';
        text += fmt::format("{}={}", stack.name, lost);
    }
    return text;
}

/// The reports of every player's battles; an unknown key finds none.
WebAnswer servedReport(Realm& realm, const WebRequest& request) {
    constexpr std::string_view kPrefix = "/report/";
    // Cuts off just `/report/`, leaving `campaign/` in the key, because `keepReport` stores keys
    // with that part. `substr` throws on a path shorter than the prefix, so this handler relies on
    // the longer route set in `addBattle`.
    const std::string key = request.path.substr(kPrefix.size());
    for (Player& player : realm.players) {
        for (const KeptReport& report : player.state<ReportsState>().reports)
            if (report.key == key) return report.text;
    }
    return std::nullopt;
}

}  // namespace

Armament armamentOf(const Cfg2Profile& sheets, std::string_view parts) {
    const auto& sheet = sheets.ship_Parts_Ship_Parts;
    Armament armament{};
    for (const auto [id, count] : readPartsText(parts)) {
        // Parts that are no weapons and counts of zero or less add nothing to the armament.
        if (PartsType{sheet.getShipPartsType<int>(id)} != PartsType::Weapon || count <= 0) continue;
        const auto weapon = [&]() -> std::optional<Weapon> {
            switch (PartsAttType{sheet.getPartsBranch<int>(id)}) {
                case PartsAttType::Light: return Weapon::Beam;
                case PartsAttType::kinetic: return Weapon::Kinetic;
                case PartsAttType::Missile: return Weapon::Missile;
                // Wings that hunt the light hulls are fighters; those sent at the heavy ones, bombers.
                case PartsAttType::Air:
                    return sheet.getTarget<int>(id) <= kLastLightHull ? Weapon::Fighters : Weapon::Bombers;
                // A weapon with any other kind of attack has no slot in the armament and is
                // skipped below.
                default: return std::nullopt;
            }
        }();
        if (!weapon) continue;
        // A part strikes with its damage and its air action together, as the ship screens count its attack.
        const double each = sheet.getDamage<double>(id) + sheet.getAirAction<double>(id);
        // The enum's value is the index, so the order of `Weapon` has to match the order of each
        // `WeaponCodes` table. Parts of the same kind add up: two that strike for 30 and one for
        // 15 make 75.
        armament[static_cast<std::size_t>(*weapon)] += each * count;
    }
    return armament;
}

BattleOutcome battleOutcome(double attacker, double defender, double roll) {
    // Tested before the defender's strength, so a battle between two sides of no strength is lost
    // for the attacker.
    if (attacker <= 0) return BattleOutcome::Lost;
    if (defender <= 0 || attacker >= defender * kClearLead) return BattleOutcome::Won;
    if (defender >= attacker * kClearLead) return BattleOutcome::Lost;
    if (roll < kUndecidedShare) return BattleOutcome::Undecided;
    // Between the two clear leads, the attacker's chance grows with its share of the strength.
    const double low = 1 / (1 + kClearLead);
    const double share = attacker / (attacker + defender);
    // Maps the attacker's share from the range between the clear leads, 0.4 to 0.6, onto 0 to 1.
    // Equal sides have a share of 0.5 and a chance of 0.5; 120 against 100 has a share of about
    // 0.545 and a chance of about 0.73.
    const double chance = (share - low) / (1 - 2 * low);
    // The rolls below `kUndecidedShare` are used up, so the rest is stretched back over 0 to 1 and
    // one roll serves both questions. A roll of 0.6 becomes 0.5, which wins at 120 against 100 but
    // loses between equals.
    return (roll - kUndecidedShare) / (1 - kUndecidedShare) < chance ? BattleOutcome::Won
                                                                     : BattleOutcome::Lost;
}

// The flagship's power counts once and each stack's power once per ship, and the bonus applies to
// the sum. The result falls as `losses` empties the stacks.
double Side::strength() const {
    double total = power;
    for (const Stack& stack : stacks)
        total += stack.power * static_cast<double>(stack.num);
    return bonus.strength(total);
}

BattleBonus battleBonusOf(Player& player) {
    return {.attack = effectValue(player, kFleetAttack),
            .defense = effectValue(player, kFleetDefense),
            .hull = effectValue(player, kHullStrength)};
}

Goods salvaged(Player& player, Goods loot) {
    const double bonus = effectValue(player, kSalvage);
    // Raises resources alone and rounds each down to a whole number; the items in `loot` pass
    // through unchanged.
    for (const auto resource : kResources)
        loot.*resource = floorToInt64(raisedBy(static_cast<double>(loot.*resource), bonus));
    return loot;
}

Long Side::ships() const {
    Long total = 0;
    for (const Stack& stack : stacks)
        total += stack.num;
    return total;
}

// A fleet whose hero is not among the player's heroes fights without a flagship: hero, hull and
// power stay 0. `hero` holds the id of the player's own hero here, while the power is looked up by
// its template.
Side fleetSide(Player& player, const WireArmy& army) {
    Side side{.bonus = battleBonusOf(player)};
    if (const WireHero* hero = findBy(player.state<HeroesState>().heroes, &WireHero::id, army.heroId)) {
        side.hero = hero->id;
        side.heroHp = hero->hp;
        side.power = player.sheets.hero_Hero.getCombatPower(hero->heroTemplateId);
    }
    // Text that does not parse as a list of stacks counts as an empty fleet.
    const auto stacks =
        wire::fromJson<std::vector<FleetStack>>(army.soldiers).value_or(std::vector<FleetStack>{});
    for (const FleetStack& entry : stacks) {
        const auto id = parseExactly<Long>(entry.templateId);
        const auto* design =
            id ? findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::id, *id) : nullptr;
        // Entries with an unreadable id, an unknown design or no ships get no stack. The fallback
        // name below counts the stacks already kept, so skipped entries leave no gap in the
        // numbering.
        if (!design || entry.num <= 0) continue;
        side.stacks.push_back({.name = design->templateName.empty()
                                           ? fmt::format("Wing {}", side.stacks.size() + 1)
                                           : design->templateName,
                               .templateId = design->id,
                               .num = entry.num,
                               .power = partsTotal(player.sheets, design->parts, "Combat_Power"),
                               .armament = armamentOf(player.sheets, design->parts)});
    }
    return side;
}

Side groupSide(Player& player, int groupId) {
    const auto& groups = player.sheets.monster_Monster_Group;
    const auto& designs = player.sheets.ship_Parts_Ship_Templet;
    Side side;
    // Here `hero` is a template id from the sheets, unlike in `fleetSide`, and the hull comes from
    // the sheet too. `bonus` keeps its default.
    side.hero = groups.getMonsterHeroID<Long>(groupId);
    if (side.hero != 0) {
        side.heroHp = player.sheets.hero_Hero.getHeroHp<Long>(side.hero);
        side.power = player.sheets.hero_Hero.getCombatPower(side.hero);
    }
    for (int slot = 0; const auto& [design, ships] : monsterStacks(groups, groupId)) {
        // Counted before the empty slots are skipped, so a fallback name shows the slot's own
        // number: with slot 2 empty, the third is still "Raider 3".
        ++slot;
        const auto count = cellAs<Long>(ships);
        if (count <= 0 || design == 0) continue;
        const std::string name{designs.getTemplateName(design)};
        side.stacks.push_back({.name = name.empty() ? fmt::format("Raider {}", slot) : name,
                               .templateId = design,
                               .num = count,
                               .power = partsTotal(player.sheets, designs.getParts(design), "Combat_Power"),
                               .armament = armamentOf(player.sheets, designs.getParts(design))});
    }
    return side;
}

Side designsSide(Player& player, Long heroTemplate, std::span<const std::pair<Long, Long>> ships) {
    const auto& designs = player.sheets.ship_Parts_Ship_Templet;
    Side side;
    side.hero = heroTemplate;
    if (heroTemplate != 0) {
        side.heroHp = player.sheets.hero_Hero.getHeroHp<Long>(heroTemplate);
        side.power = player.sheets.hero_Hero.getCombatPower(heroTemplate);
    }
    for (const auto& [design, count] : ships) {
        if (count <= 0) continue;
        // Repeated designs merge into one stack, so (7, 10) and (7, 5) make a single stack of 15
        // ships. `bonus` is left at its default for the caller to fill in if the side should have
        // one.
        if (Side::Stack* same = findBy(side.stacks, &Side::Stack::templateId, design)) {
            same->num += count;
            continue;
        }
        const std::string name{designs.getTemplateName(design)};
        side.stacks.push_back({.name = name.empty() ? fmt::format("Wing {}", side.stacks.size() + 1) : name,
                               .templateId = design,
                               .num = count,
                               .power = partsTotal(player.sheets, designs.getParts(design), "Combat_Power"),
                               .armament = armamentOf(player.sheets, designs.getParts(design))});
    }
    return side;
}

std::string fightRounds(Side& attacker, const SideName& from, Side& defender, const SideName& at,
                        BattleOutcome outcome, const Goods& loot, const WeaponCodes& weapons) {
    // The outcome is the attacker's, so the defender's fate mirrors it, and an undecided battle
    // gives both sides the same fate.
    const Fate attackerFate = outcome == BattleOutcome::Won    ? Fate::Holds
                              : outcome == BattleOutcome::Lost ? Fate::Beaten
                                                               : Fate::Undecided;
    const Fate defenderFate = outcome == BattleOutcome::Won    ? Fate::Beaten
                              : outcome == BattleOutcome::Lost ? Fate::Holds
                                                               : Fate::Undecided;
    std::string text =
        fmt::format("{}@,{},{},{},{};{}@,{},{},{},{}|", armyText(attacker), from.name, from.galaxyX,
                    from.galaxyY, from.posZ, armyText(defender), at.name, at.galaxyX, at.galaxyY, at.posZ);
    text += rewardRows(loot);
    for (int round = 0; round < kRounds; ++round) {
        // Both sides fire at once, with what each had when the round began.
        const std::string attacks = volleys(attacker, defender, round, weapons);
        const std::string defences = volleys(defender, attacker, round, weapons);
        const std::string attackerLost = losses(attacker, attackerFate, round);
        const std::string defenderLost = losses(defender, defenderFate, round);
        text += fmt::format("|{};{};;{};{};", attacks, attackerLost, defences, defenderLost);
    }
    return text;
}

// The type in a row comes from the position in `kResources`, so that order is part of the report's
// format. The first resource has type 0 + 1 + 3 = 4, and 500 of it is written `4,0,500`. Amounts
// of zero or less get no row.
std::string resourceRows(const Goods& goods) {
    std::string rows;
    for (std::size_t i = 0; i < kResources.size(); ++i) {
        const Long amount = goods.*kResources[i];
        if (amount <= 0) continue;
        rows += fmt::format("{}{},0,{}", rows.empty() ? "" : ";", static_cast<int>(i) + 1 + kRewardOfResource,
                            amount);
    }
    return rows;
}

std::string rewardRows(const Goods& goods) {
    std::string rows = resourceRows(goods);
    for (const auto& item : goods.items)
        rows += fmt::format("{}{},{},{}", rows.empty() ? "" : ";", kItemReward, item.itemId, item.num);
    return rows;
}

void keepSurvivors(Player& player, WireArmy& army, const Side& side) {
    // Stacks that were wiped out are listed with 0 ships on purpose: `keepShips` leaves a design
    // that is not named at its full count, so omitting them would bring the lost ships back.
    std::vector<FleetStack> left;
    for (const auto& stack : side.stacks)
        left.push_back({std::to_string(stack.templateId), static_cast<int>(stack.num)});
    keepShips(player, army, left);
}

std::string attackersMail(BattleOutcome outcome, std::string_view key) {
    // An undecided battle is passed as result 0 together with a true flag.
    const int result = outcome == BattleOutcome::Won ? 1 : outcome == BattleOutcome::Lost ? 2 : 0;
    return battleMailText(1, result, outcome == BattleOutcome::Undecided, key);
}

std::string keepReport(Player& player, std::string text) {
    auto& kept = player.state<ReportsState>().reports;
    // The `campaign/` part has to agree with the route in `addBattle` and the prefix that
    // `servedReport` strips.
    std::string key = fmt::format("campaign/{}", player.newId());
    kept.push_back({key, std::move(text)});
    // One report is added per call, so dropping the single oldest one is enough to hold the limit;
    // after a ninth report, the key of the first finds nothing.
    if (kept.size() > ReportsState::kKept) kept.erase(kept.begin());
    return key;
}

void BattleRecord::seedVeteran(Player&) {
    attacksWon = 34;
    attacksLost = 9;
    defencesWon = 21;
    defencesLost = 6;
    shipsLost = 1'240;
    shipsDestroyed = 3'875;
    fleetsBeaten = 58;
    bossesBeaten = 3;
}

void countBattle(Player& player, Stand stand, BattleOutcome outcome, Long shipsLost, Long shipsDestroyed) {
    auto& record = player.state<BattleRecord>();
    if (outcome != BattleOutcome::Undecided) {
        // The outcome is the attacker's, so a defender has won when it is `Lost`: both comparisons
        // are then false, and therefore equal.
        const bool won = (outcome == BattleOutcome::Won) == (stand == Stand::Attacking);
        if (stand == Stand::Attacking) ++(won ? record.attacksWon : record.attacksLost);
        if (stand == Stand::Defending) ++(won ? record.defencesWon : record.defencesLost);
    }
    // Ships are counted for undecided battles as well, and a negative number is taken as 0 so that
    // the totals cannot shrink.
    record.shipsLost += std::max<Long>(shipsLost, 0);
    record.shipsDestroyed += std::max<Long>(shipsDestroyed, 0);
}

// Touches neither the attack counts nor the ship totals, which belong to `countBattle`.
void countCampaignWin(Player& player, bool boss) {
    auto& record = player.state<BattleRecord>();
    ++(boss ? record.bossesBeaten : record.fleetsBeaten);
}

// Ignores the chances, so it gives the most that `rollDrops` could yield for the same row.
Goods allDrops(Player& player, int dropId) {
    Goods drops;
    for (const DropCell& cell : dropCells(player.sheets.drop_Drop, dropId)) {
        const auto count = cellAs<int>(cell.num);
        if (cell.itemId > 0 && count > 0) drops.addItem(cell.itemId, count);
    }
    return drops;
}

Goods rollDrops(Player& player, int dropId) {
    Goods drops;
    // Each entry has its own roll, so one row can give several items or none. A chance of 2500
    // passes on a roll of 1 to 2500 out of 10000, and an entry without a chance uses up no roll.
    for (const auto& [item, num, chance] : dropCells(player.sheets.drop_Drop, dropId)) {
        const auto count = cellAs<int>(num);
        if (item <= 0 || count <= 0) continue;
        // An entry without a chance of its own always drops.
        if (chance <= 0 || player.random().between(1, kCertain) <= chance) drops.addItem(item, count);
    }
    return drops;
}

// Registers both states kept here and the address under which `servedReport` answers.
void addBattle(Features& features) {
    features.keep<ReportsState>();
    features.keep<BattleRecord>();
    features.onWeb("/report/campaign/", servedReport);
}

}  // namespace qf::sandbox
