#include "tools/sandbox/handlers/Battle.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/core/ParseExactly.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Realm.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Ship.h"

namespace qf::sandbox {
namespace {

constexpr int kMonsterStacks = 6;
constexpr int kDropColumns = 10;
/// Drop chances are out of this many.
constexpr int kCertain = 10000;
constexpr int kRounds = 3;
constexpr Long kFlagshipHp = 6000;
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

/// A battle's report, served below the server list's report address.
struct KeptReport {
    std::string key;
    std::string text;
    WIRE_FIELDS(key, text)
};

struct ReportsState {
    static constexpr auto kKey = "reports";
    static constexpr std::size_t kKept = 8;
    std::vector<KeptReport> reports;
    WIRE_FIELDS(reports)
};

[[nodiscard]] std::string armyText(const Side& side) {
    std::string stacks;
    for (const auto& stack : side.stacks) {
        if (!stacks.empty()) stacks += ',';
        stacks += fmt::format(R"({{"name":"{}","templateId":{},"num":{},"hp":{}}})", stack.name,
                              stack.templateId, stack.num, stack.num * 100);
    }
    return fmt::format("{},{}#[{}]", side.hero, side.hero != 0 ? kFlagshipHp : 0, stacks);
}

/// One side's volleys of a round: every stack and the flagship fire, each with the next weapon in turn.
[[nodiscard]] std::string volleys(const Side& from, const Side& at, int round, std::span<const int> weapons) {
    std::vector<Long> shooters;
    if (from.hero != 0) shooters.push_back(from.hero);
    for (const auto& stack : from.stacks)
        shooters.push_back(stack.templateId);
    std::string text;
    for (std::size_t i = 0; i < shooters.size() && !at.stacks.empty(); ++i) {
        const auto& target = at.stacks[(i + static_cast<std::size_t>(round)) % at.stacks.size()];
        const int weapon = weapons[(i + static_cast<std::size_t>(round)) % weapons.size()];
        if (!text.empty()) text += ',';
        text += fmt::format("{}=[{}:{}]{}", weapon, shooters[i], target.templateId, 200 + 40 * (round + 1));
    }
    return text;
}

enum class Fate { Beaten, Holds, Undecided };

[[nodiscard]] Long lossOf(Long ships, Fate fate, int round) {
    switch (fate) {
        case Fate::Beaten: return round + 1 == kRounds ? ships : ships / (kRounds - round);
        case Fate::Holds: return std::min<Long>(ships, round == 0 ? 1 : 0);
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
        stack.num -= lost;
        if (!text.empty()) text += ',';
        text += fmt::format("{}={}", stack.name, lost);
    }
    return text;
}

/// The reports of every player's battles; an unknown key finds none.
WebAnswer servedReport(Realm& realm, const WebRequest& request) {
    constexpr std::string_view kPrefix = "/report/";
    const std::string key = request.path.substr(kPrefix.size());
    for (Player& player : realm.players) {
        for (const KeptReport& report : player.state<ReportsState>().reports)
            if (report.key == key) return report.text;
    }
    return std::nullopt;
}

}  // namespace

BattleOutcome battleOutcome(double attacker, double defender, double roll) {
    if (attacker <= 0) return BattleOutcome::Lost;
    if (defender <= 0 || attacker >= defender * kClearLead) return BattleOutcome::Won;
    if (defender >= attacker * kClearLead) return BattleOutcome::Lost;
    if (roll < kUndecidedShare) return BattleOutcome::Undecided;
    // Between the two clear leads, the attacker's chance grows with its share of the strength.
    const double low = 1 / (1 + kClearLead);
    const double share = attacker / (attacker + defender);
    const double chance = (share - low) / (1 - 2 * low);
    return (roll - kUndecidedShare) / (1 - kUndecidedShare) < chance ? BattleOutcome::Won
                                                                     : BattleOutcome::Lost;
}

double Side::strength() const {
    double total = power;
    for (const Stack& stack : stacks)
        total += stack.power * static_cast<double>(stack.num);
    return total;
}

Long Side::ships() const {
    Long total = 0;
    for (const Stack& stack : stacks)
        total += stack.num;
    return total;
}

Side fleetSide(Player& player, const WireArmy& army) {
    Side side;
    if (const WireHero* hero = findBy(player.state<HeroesState>().heroes, &WireHero::id, army.heroId)) {
        side.hero = hero->id;
        side.power = player.sheets.hero_Hero.getCombatPower(hero->heroTemplateId);
    }
    const auto stacks =
        wire::fromJson<std::vector<FleetStack>>(army.soldiers).value_or(std::vector<FleetStack>{});
    for (const FleetStack& entry : stacks) {
        const auto id = parseExactly<Long>(entry.templateId);
        const auto* design =
            id ? findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::id, *id) : nullptr;
        if (!design || entry.num <= 0) continue;
        side.stacks.push_back({.name = design->templateName.empty()
                                           ? fmt::format("Wing {}", side.stacks.size() + 1)
                                           : design->templateName,
                               .templateId = design->id,
                               .num = entry.num,
                               .power = partsTotal(player.sheets, design->parts, "Combat_Power")});
    }
    return side;
}

Side groupSide(Player& player, int groupId) {
    const auto& groups = player.sheets.monster_Monster_Group;
    const auto& designs = player.sheets.ship_Parts_Ship_Templet;
    Side side;
    side.hero = groups.getMonsterHeroID<Long>(groupId);
    if (side.hero != 0) side.power = player.sheets.hero_Hero.getCombatPower(side.hero);
    for (int slot = 1; slot <= kMonsterStacks; ++slot) {
        const Long count = groups.numberAt<Long>(groupId, fmt::format("Monster_Num{}", slot));
        const int design = groups.numberAt<int>(groupId, fmt::format("Monster_ID{}", slot));
        if (count <= 0 || design == 0) continue;
        const std::string name{designs.getTemplateName(design)};
        side.stacks.push_back({.name = name.empty() ? fmt::format("Raider {}", slot) : name,
                               .templateId = design,
                               .num = count,
                               .power = partsTotal(player.sheets, designs.getParts(design), "Combat_Power")});
    }
    return side;
}

Side designsSide(Player& player, Long heroTemplate, std::span<const std::pair<Long, Long>> ships) {
    const auto& designs = player.sheets.ship_Parts_Ship_Templet;
    Side side;
    side.hero = heroTemplate;
    if (heroTemplate != 0) side.power = player.sheets.hero_Hero.getCombatPower(heroTemplate);
    for (const auto& [design, count] : ships) {
        if (count <= 0) continue;
        if (Side::Stack* same = findBy(side.stacks, &Side::Stack::templateId, design)) {
            same->num += count;
            continue;
        }
        const std::string name{designs.getTemplateName(design)};
        side.stacks.push_back({.name = name.empty() ? fmt::format("Wing {}", side.stacks.size() + 1) : name,
                               .templateId = design,
                               .num = count,
                               .power = partsTotal(player.sheets, designs.getParts(design), "Combat_Power")});
    }
    return side;
}

std::string fightRounds(Side& attacker, const SideName& from, Side& defender, const SideName& at,
                        BattleOutcome outcome, const Goods& loot, std::span<const int> weapons) {
    const Fate attackerFate = outcome == BattleOutcome::Won    ? Fate::Holds
                              : outcome == BattleOutcome::Lost ? Fate::Beaten
                                                               : Fate::Undecided;
    const Fate defenderFate = outcome == BattleOutcome::Won    ? Fate::Beaten
                              : outcome == BattleOutcome::Lost ? Fate::Holds
                                                               : Fate::Undecided;
    std::string text =
        fmt::format("{}@,{},{},{},{};{}@,{},{},{},{}|", armyText(attacker), from.name, from.galaxyX,
                    from.galaxyY, from.posZ, armyText(defender), at.name, at.galaxyX, at.galaxyY, at.posZ);
    std::string rewards = resourceRows(loot);
    for (const auto& item : loot.items)
        rewards += fmt::format("{}{},{},{}", rewards.empty() ? "" : ";", kItemReward, item.itemId, item.num);
    text += rewards;
    for (int round = 0; round < kRounds; ++round) {
        const std::string attacks = volleys(attacker, defender, round, weapons);
        const std::string defences = volleys(defender, attacker, round, weapons);
        text += fmt::format("|{};{};;{};{};", attacks, losses(attacker, attackerFate, round), defences,
                            losses(defender, defenderFate, round));
    }
    return text;
}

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

std::string keepReport(Player& player, std::string text) {
    auto& kept = player.state<ReportsState>().reports;
    std::string key = fmt::format("campaign/{}", player.newId());
    kept.push_back({key, std::move(text)});
    if (kept.size() > ReportsState::kKept) kept.erase(kept.begin());
    return key;
}

Goods allDrops(Player& player, int dropId) {
    Goods drops;
    const auto& sheet = player.sheets.drop_Drop;
    for (int column = 1; column <= kDropColumns; ++column) {
        const int item = sheet.numberAt<int>(dropId, fmt::format("Item_ID{}", column));
        const int count = sheet.numberAt<int>(dropId, fmt::format("Item_Num{}", column));
        if (item > 0 && count > 0) drops.addItem(item, count);
    }
    return drops;
}

Goods rollDrops(Player& player, int dropId) {
    Goods drops;
    const auto& sheet = player.sheets.drop_Drop;
    for (int column = 1; column <= kDropColumns; ++column) {
        const int item = sheet.numberAt<int>(dropId, fmt::format("Item_ID{}", column));
        const int count = sheet.numberAt<int>(dropId, fmt::format("Item_Num{}", column));
        const int chance = sheet.numberAt<int>(dropId, fmt::format("Item_Drop{}", column));
        if (item <= 0 || count <= 0) continue;
        // An entry without a chance of its own always drops.
        if (chance <= 0 || player.random().between(1, kCertain) <= chance) drops.addItem(item, count);
    }
    return drops;
}

void addBattle(Features& features) {
    features.keep<ReportsState>();
    features.onWeb("/report/campaign/", servedReport);
}

}  // namespace qf::sandbox
