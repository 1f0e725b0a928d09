#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "script/network/server2client/Army.h"
#include "script/rules/tech/Bonuses.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Player.h"

// Battles, as the campaign and the world fight them, and the reports that the replay plays.
namespace qf::sandbox {

enum class BattleOutcome { Won = 1, Lost = 2, Undecided = 3 };

/// The attacker's side of a battle, from the strengths of both and a roll of the dice from 0 up to 1. A side
/// half as strong again as the other wins; closer fights are the dice's, and a fifth of them reach the round
/// limit undecided. A side of no strength never wins.
[[nodiscard]] BattleOutcome battleOutcome(double attacker, double defender, double roll);

/// What a ship's parts fire: beams, kinetic rounds, missiles, and the wings of fighters or of bombers.
enum class Weapon { Beam, Kinetic, Missile, Fighters, Bombers };
inline constexpr std::size_t kWeaponKinds = 5;
/// The damage that one ship deals in a round with each kind of weapon.
using Armament = std::array<double, kWeaponKinds>;

/// The armament of a ship of a design: each weapon part's damage, or its wing's air attack, by its count.
[[nodiscard]] Armament armamentOf(const Cfg2Profile& sheets, std::string_view parts);

/// One side of a battle: a flagship, if any, and its stacks.
struct Side {
    struct Stack {
        std::string name;
        Long templateId{};
        Long num{};
        double power{};
        Armament armament{};
    };
    Long hero{};
    /// The flagship's hull as the battle finds it: a player's as it stands, a raider's as its sheet gives it.
    Long heroHp{};
    double power{};
    std::vector<Stack> stacks;
    /// The player's research, for the player's side; none for raiders.
    BattleBonus bonus;

    [[nodiscard]] double strength() const;
    [[nodiscard]] Long ships() const;
};

/// What the player's research makes of the player's fleets in battle.
[[nodiscard]] BattleBonus battleBonusOf(Player& player);

[[nodiscard]] Side fleetSide(Player& player, const WireArmy& army);
/// A monster group as the rules start it.
[[nodiscard]] Side groupSide(Player& player, int groupId);

/// A flagship of the template, if any, and ships of the designs of the rules, as template and count.
[[nodiscard]] Side designsSide(Player& player, Long heroTemplate,
                               std::span<const std::pair<Long, Long>> ships);

/// Where a side fights from, as the report's header names it.
struct SideName {
    std::string name;
    int galaxyX{};
    int galaxyY{};
    int posZ{};
};

/// The numbers by which a report names each kind of weapon: the replay's, and those of a mail's rounds.
using WeaponCodes = std::array<int, kWeaponKinds>;
inline constexpr WeaponCodes kReplayWeapons{6, 8, 1, 3, 4};
inline constexpr WeaponCodes kMailWeapons{1, 5, 2, 3, 4};

/// Writes the report of three rounds and takes each side's losses from its stacks: a beaten side loses all
/// by the last round, the other a few ships in the first, and an undecided battle costs both a share. In
/// each round every stack fires each kind of weapon that it carries, with the ships that it has left. The
/// loot, if any, is the report's row of rewards, a resource or an item a row.
[[nodiscard]] std::string fightRounds(Side& attacker, const SideName& from, Side& defender,
                                      const SideName& at, BattleOutcome outcome, const Goods& loot = {},
                                      const WeaponCodes& weapons = kReplayWeapons);

/// A report's resources piece: a row for each resource of the goods, "type,0,amount", joined by ";".
[[nodiscard]] std::string resourceRows(const Goods& goods);
/// A report's rewards: the resource rows, then a row for each item.
[[nodiscard]] std::string rewardRows(const Goods& goods);

/// The fleet keeps what is left of its side after a battle.
void keepSurvivors(Player& player, WireArmy& army, const Side& side);

/// The context of the attacker's battle mail: won, lost, or undecided at the round limit.
[[nodiscard]] std::string attackersMail(BattleOutcome outcome, std::string_view key);

/// The commander's battle counts, as the card shows them.
struct BattleRecord {
    static constexpr auto kKey = "battleRecord";
    int attacksWon{};
    int attacksLost{};
    int defencesWon{};
    int defencesLost{};
    Long shipsLost{};
    Long shipsDestroyed{};
    int fleetsBeaten{};
    int bossesBeaten{};
    WIRE_FIELDS(attacksWon, attacksLost, defencesWon, defencesLost, shipsLost, shipsDestroyed, fleetsBeaten,
                bossesBeaten)
    void seedVeteran(Player&);
};

enum class Stand { Attacking, Defending };

/// Counts a battle of the world on the player's card: won or lost as the player stood (an undecided one is
/// neither), and the ships that each side lost. The outcome is the attacker's.
void countBattle(Player& player, Stand stand, BattleOutcome outcome, Long shipsLost, Long shipsDestroyed);

/// Counts a won stage of the campaign: its enemy fleet, or the boss of its chapter's last stage.
void countCampaignWin(Player& player, bool boss);

/// Keeps a report among the player's last few, and returns the key that the replay asks for.
[[nodiscard]] std::string keepReport(Player& player, std::string text);

/// A won fight's loot with the salvage that the player's research adds to its resources.
[[nodiscard]] Goods salvaged(Player& player, Goods loot);

/// What a drop row gives, each entry by its chance under the player's dice.
[[nodiscard]] Goods rollDrops(Player& player, int dropId);
/// Every entry of a drop row.
[[nodiscard]] Goods allDrops(Player& player, int dropId);

}  // namespace qf::sandbox
