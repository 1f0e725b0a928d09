/*
 * Checks the sandbox's battles, from the bare rules of outcome and rounds up to whole marches with
 * their mails, reports, losses and loot. The fixture's tests share one pattern: send a message,
 * pass the time until the march ends, then look the march up again and compare it with the
 * player's state and the newest mail. Reports are read back into rounds by `readRounds` and held
 * against what `firedBy` works out from the ships. Battles change the sides and fleets they are
 * given, so figures to compare with are taken beforehand.
 */
#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Campaign.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/Role.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/model/MonsterStrength.h"
#include "script/stores/MailRecord.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Gathering.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/Scouting.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

using test::SandboxClient;

// Beyond the clear wins, the cases show how the dice and the strengths mix. A roll of 0.0 at 150
// to 100 still wins, though a roll of 0.1 leaves an even fight undecided, so the dice have no say
// there. At 140 to 100 they do, but the odds shift: 0.9 wins where it loses an even fight, and at
// 100 to 140 a roll of 0.3 loses where it wins an even one.
TEST(SandboxBattleOutcome, FollowsTheStrengthsAndLeavesCloseFightsToTheDice) {
    using enum BattleOutcome;
    const std::vector<std::tuple<double, double, double, BattleOutcome>> cases{
        {150, 100, 0.0, Won},                              // half as strong again wins, whatever the dice
        {100, 150, 0.99, Lost},                            // and loses the other way round
        {100, 0, 0.5, Won},                                // nothing to fight
        {0, 100, 0.99, Lost},                              // nothing to fight with
        {0, 0, 0.5, Lost},                                 // a fleet of no ships and no flagship wins nothing
        {100, 100, 0.1, Undecided},                        // a fifth of close fights reach the round limit
        {100, 100, 0.3, Won},                              // an even fight is the dice's
        {100, 100, 0.9, Lost},      {140, 100, 0.9, Won},  // the stronger side wins most close fights
        {100, 140, 0.3, Lost},
    };
    for (const auto& [attacker, defender, roll, expected] : cases)
        EXPECT_EQ(battleOutcome(attacker, defender, roll), expected)
            << attacker << " " << defender << " " << roll;
}

TEST(SandboxBattleRounds, TheBeatenSideLosesAllAndTheReportSaysSo) {
    using enum BattleOutcome;
    // The sides are built anew for each outcome because `fightRounds` takes the losses off the
    // sides passed to it. The fleet starts with 40 ships and the raiders with 30 + 12 = 42, the
    // figures that the undecided case is measured against.
    for (const auto outcome : {Won, Lost, Undecided}) {
        Side fleet{.stacks = {{"Raptor", 7, 40, 10}}};
        Side raiders{.stacks = {{"Raider 1", 9, 30, 10}, {"Raider 2", 10, 12, 10}}};
        const std::string text = fightRounds(fleet, {"Vega"}, raiders, {"Raiders"}, outcome);
        EXPECT_NE(text.find("Raptor="), std::string::npos) << text;
        // Comparing two truths checks both directions: the fleet is wiped out when it lost, and
        // has ships left in the other two outcomes.
        EXPECT_EQ(fleet.ships() == 0, outcome == Lost);
        EXPECT_EQ(raiders.ships() == 0, outcome == Won);
        if (outcome == Undecided) {
            EXPECT_GT(fleet.ships(), 0);
            EXPECT_LT(fleet.ships(), 40);
            EXPECT_LT(raiders.ships(), 42);
        }
    }
}

// A veteran player with helpers that send the first fleet out and bring the clock to the moment
// after its battle. Time moves only when a test passes it, so a march has to be waited for before
// its result can be read.
class SandboxBattle : public test::VeteranSandbox {
protected:
    // Looked up again on each call, so a test sees the fleet's present ships and flag. `at` throws
    // if the player has no fleet.
    [[nodiscard]] WireArmy& fleet() { return player.state<ArmiesState>().armies.at(0); }
    [[nodiscard]] QueueSlot* marchOf(Long armyId) {
        return findBy(
            player.state<Queues>().slots,
            [&](const QueueSlot& slot) {
                // The type is tested first, so that details are read as those of a march only from
                // a march slot. A stay at a mine counts as a march here too. The result is null
                // when the fleet has none running, and it points into the queue, so look it up
                // again after time has passed.
                return slot.type == QueueType::March && slot.running &&
                       slot.details<MarchDetails>().armyId == armyId;
            },
            true);
    }
    /// Sends the first fleet to the star and waits for the battle there.
    MarchDetails raid(int galaxyId, int posZ) {
        client.send(CG_GOBATTLE, {fleet().id, starIdAt(galaxyId, posZ), "{}"});
        EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
        // One second past the end, so that the arrival and its battle have been dealt with. The
        // slot found afterwards is the next leg, no longer the flight out.
        pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
        QueueSlot* home = marchOf(fleet().id);
        EXPECT_NE(home, nullptr);
        // A missing march has been noted by the check above; empty details let the test run on
        // instead of reading through null.
        return home ? home->details<MarchDetails>() : MarchDetails{};
    }
    [[nodiscard]] Long ships() { return fleetSide(player, fleet()).ships(); }
    [[nodiscard]] const WireMail* newest(MailTemplate kind) {
        // Counts on new mails being put at the front of the list, as do the tests that read
        // `mails.front()`. Null if there is no mail of the kind.
        return findBy(player.state<MailState>().mails, &WireMail::mailBeanId, toInt(kind));
    }
    [[nodiscard]] WireHero& hero() {
        return *findBy(player.state<HeroesState>().heroes, &WireHero::id, fleet().heroId);
    }
    /// Sends the first fleet against the star, and returns its march after the battle there.
    MarchDetails attack(const WireStar& star) {
        client.send(CG_GOBATTLE, {fleet().id, star.starId, "{}"});
        EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
        pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
        QueueSlot* after = marchOf(fleet().id);
        // Unlike `raid`, this notes no failure when the fleet has no march left; the caller gets
        // empty details and judges them itself.
        return after ? after->details<MarchDetails>() : MarchDetails{};
    }
    void attackAndCheck(StarType type);
    [[nodiscard]] int unreadCount() {
        return static_cast<int>(std::ranges::count(player.state<MailState>().mails, 0, &WireMail::isRead));
    }
};

/// Each side's volleys of every round of a report: the damage by weapon code, and the ships lost by stack.
struct RoundSide {
    // `damage` is what this side dealt, while `lost` is what it suffered, so a round's two halves
    // have to be crossed to match volleys with losses.
    std::map<int, Long> damage;
    std::map<std::string, Long> lost;
};

// Splits a report at `|`. The first two fields are no rounds, the second being the list of loot,
// so reading starts at index 2. Within a round, parts 0 and 1 are the first side's volleys and
// losses, and parts 3 and 4 the second side's.
std::vector<std::pair<RoundSide, RoundSide>> readRounds(const std::string& report) {
    const auto read = [](const std::string& attacks, const std::string& losses) {
        RoundSide side;
        // An entry begins with its weapon code and ends with the damage after `]`. From `5[x]120`,
        // `stoi` stops at the bracket and gives 5, and 120 is added to that code. Several entries
        // of one code are summed.
        for (const std::string& entry : StringUtil::split(attacks, ','))
            side.damage[std::stoi(entry)] += std::stoll(entry.substr(entry.find(']') + 1));
        for (const std::string& entry : StringUtil::split(losses, ',')) {
            const auto pair = StringUtil::split(entry, '=');
            side.lost[pair.at(0)] += std::stoll(pair.at(1));
        }
        return side;
    };
    std::vector<std::pair<RoundSide, RoundSide>> rounds;
    const auto fields = StringUtil::split(report, '|');
    for (std::size_t i = 2; i < fields.size(); ++i) {
        auto round = StringUtil::split(fields[i], ';');
        // Makes up for parts missing at the end, so that `round[4]` can be read even when a side
        // lost nothing.
        round.resize(6);
        // A side's losses are what the other side's volleys took.
        rounds.emplace_back(read(round[0], round[1]), read(round[3], round[4]));
    }
    return rounds;
}

/// What a side fires in a round, by weapon code, from the ships that each stack has at its start.
std::map<int, Long> firedBy(const Side& side, const WeaponCodes& codes) {
    // Stacks without ships and weapons a stack lacks get no entry at all, since a zero entry would
    // make the map differ from the one read from the report. Each stack's damage is cut to a whole
    // number before it is added: two stacks of 3 ships with 2.5 each give 7 + 7 = 14, not 15.
    std::map<int, Long> fired;
    for (const auto& stack : side.stacks)
        for (std::size_t kind = 0; kind < kWeaponKinds; ++kind)
            if (stack.num > 0 && stack.armament[kind] > 0)
                fired[codes[kind]] +=
                    static_cast<Long>(stack.armament[kind] * static_cast<double>(stack.num));
    return fired;
}

TEST_F(SandboxBattle, EachSideFiresOnlyTheWeaponsOfItsShipsWithTheShipsItHasLeft) {
    // Presets: Dart I carries lasers, Warden I autocannons, Harpoon missiles, Aviary I fighters and bombers.
    constexpr Long kDart = 40101, kWarden = 40201, kHarpoon = 40211, kAviary = 40401;
    struct Case {
        std::vector<std::pair<Long, Long>> fleet, enemy;
        WeaponCodes codes;
        std::set<int> fleetFires, enemyFires;
    };
    // The first two cases are the same fight written with different code tables: lasers are 1 in
    // the mail's and 6 in the replay's, autocannons 5 and 8. The third mixes stacks, so that
    // several codes appear on one side and two stacks share a code on the other.
    const std::vector<Case> cases{
        {{{kDart, 30}}, {{kWarden, 12}}, kMailWeapons, {1}, {5}},
        {{{kDart, 30}}, {{kWarden, 12}}, kReplayWeapons, {6}, {8}},
        {{{kHarpoon, 8}, {kAviary, 3}}, {{kDart, 40}, {kDart + 2, 5}}, kMailWeapons, {2, 3, 4}, {1}},
    };
    for (const auto outcome : {BattleOutcome::Won, BattleOutcome::Lost, BattleOutcome::Undecided}) {
        for (const Case& each : cases) {
            Side fleet = designsSide(player, 0, each.fleet);
            Side enemy = designsSide(player, 0, each.enemy);
            // The battle wears down `fleet` and `enemy`. These copies keep the starting ships and
            // are then reduced round by round from the report alone, to be compared with the real
            // survivors at the end.
            Side fleetLeft = fleet;
            Side enemyLeft = enemy;
            const auto rounds =
                readRounds(fightRounds(fleet, {"Vega"}, enemy, {"Raiders"}, outcome, {}, each.codes));
            ASSERT_EQ(rounds.size(), 3U);
            for (std::size_t round = 0; round < rounds.size(); ++round) {
                const auto& [ours, theirs] = rounds[round];
                SCOPED_TRACE(fmt::format("outcome {} round {}", static_cast<int>(outcome), round + 1));
                // Both volleys are worked out before either side's losses are taken off: ships
                // lost in a round still fire in it.
                const auto expectedOurs = firedBy(fleetLeft, each.codes);
                const auto expectedTheirs = firedBy(enemyLeft, each.codes);
                EXPECT_EQ(ours.damage, expectedOurs);
                EXPECT_EQ(theirs.damage, expectedTheirs);
                // The full set of codes is sure only in the first round; later a stack may be
                // gone, and its weapon with it.
                if (round == 0) {
                    EXPECT_EQ(std::set<int>(std::views::keys(expectedOurs).begin(),
                                            std::views::keys(expectedOurs).end()),
                              each.fleetFires);
                    EXPECT_EQ(std::set<int>(std::views::keys(expectedTheirs).begin(),
                                            std::views::keys(expectedTheirs).end()),
                              each.enemyFires);
                }
                // A stack that lost nothing may be absent from the round's losses, and `at` would
                // throw for it.
                for (auto& stack : fleetLeft.stacks)
                    stack.num -= ours.lost.contains(stack.name) ? ours.lost.at(stack.name) : 0;
                for (auto& stack : enemyLeft.stacks)
                    stack.num -= theirs.lost.contains(stack.name) ? theirs.lost.at(stack.name) : 0;
            }
            // The losses listed over the three rounds must add up to what the battle really took.
            EXPECT_EQ(fleetLeft.ships(), fleet.ships());
            EXPECT_EQ(enemyLeft.ships(), enemy.ships());
        }
    }
}

TEST_F(SandboxBattle, ResearchRaisesWhatTheServerMakesOfAFleetInBattleInItsHoldsAndInItsSalvage) {
    // Common Cause, Shield Wall, Field Tenders, Tight Stowage and Spoils of War, as their cards promise.
    constexpr int kAttack = 728, kDefense = 729, kHull = 730, kCargo = 23, kSalvage = 732;
    auto& techs = player.state<TechState>();
    // Starting from level 0 takes these five cards out of the plain figures, whatever the veteran
    // has researched.
    for (const int tech : {kAttack, kDefense, kHull, kCargo, kSalvage})
        techs.setLevel(tech, 0);
    const Side plain = fleetSide(player, fleet());
    const Long plainHolds = cargoOf(player, stacksOf(fleet()));
    const Goods loot{.resourceA = 1000, .resourceC = 10};
    const Long plainSalvage = salvaged(player, loot).resourceA;

    for (const int tech : {kAttack, kDefense, kHull, kCargo, kSalvage})
        techs.setLevel(tech, 2);
    // Reads the promised value from the level table, so the checks follow the data if it is
    // retuned.
    const auto bonus = [&](int tech) {
        return player.sheets.technology_Tech_Level.getEffectValue(LevelKey{tech, 2}.key());
    };
    const Side raised = fleetSide(player, fleet());
    // Other research and buffs of the veteran may raise them already; these cards add their own.
    EXPECT_GT(bonus(kAttack), 0);
    EXPECT_DOUBLE_EQ(raised.bonus.attack - plain.bonus.attack, bonus(kAttack));
    EXPECT_DOUBLE_EQ(raised.bonus.defense - plain.bonus.defense, bonus(kDefense));
    EXPECT_DOUBLE_EQ(raised.bonus.hull - plain.bonus.hull, bonus(kHull));
    // The strength of one unit under a bonus is its multiplier. Dividing the plain one out and
    // putting the raised one in must give the raised strength: 300 at a factor of 1.5 becomes 360
    // at 1.8.
    const auto factor = [](const BattleBonus& by) { return by.strength(1); };
    EXPECT_DOUBLE_EQ(raised.strength(), plain.strength() / factor(plain.bonus) * factor(raised.bonus));
    EXPECT_GT(cargoOf(player, stacksOf(fleet())), plainHolds);
    // The qualifier is needed: inside this test plain `kSalvage` is the technology's id, 732,
    // while `qf::kSalvage` is the effect whose total is asked for.
    const double salvage = effectValue(player, qf::kSalvage);
    EXPECT_GT(salvaged(player, loot).resourceA, plainSalvage);
    // The effect counts in ten-thousandths and the result is rounded down. At 2500, 1000 becomes
    // 1250, and the 10 below becomes 12 from 12.5.
    EXPECT_EQ(salvaged(player, loot).resourceA, floorToInt64(1000 * (1 + salvage / 10000)));
    EXPECT_EQ(salvaged(player, loot).resourceC, floorToInt64(10 * (1 + salvage / 10000)));

    // The report carries the raised damage and hull, and the other side's volleys come in lowered.
    Side ours = raised;
    // Both fights need sides of their own with the same ships at the start. Only the first round
    // is compared below, because after it the losses could differ and hide the effect of the
    // bonuses.
    Side plainOurs = plain;
    Side enemy = designsSide(player, 0, std::vector<std::pair<Long, Long>>{{40201, 12}});
    Side plainEnemy = enemy;
    const auto rounds = readRounds(fightRounds(ours, {"Vega"}, enemy, {"Raiders"}, BattleOutcome::Won));
    const auto plainRounds =
        readRounds(fightRounds(plainOurs, {"Vega"}, plainEnemy, {"Raiders"}, BattleOutcome::Won));
    ASSERT_FALSE(rounds.empty());
    for (const auto& [code, damage] : plainRounds[0].first.damage)
        EXPECT_GT(rounds[0].first.damage.at(code), damage);
    for (const auto& [code, damage] : plainRounds[0].second.damage)
        EXPECT_LT(rounds[0].second.damage.at(code), damage);
}

TEST_F(SandboxBattle, ARaidFightsTheGroupTakesLossesAndBringsItsLootHomeWithAReport) {
    const Long before = ships();
    const MarchDetails home = raid(kHomeGalaxy, 2);
    EXPECT_EQ(home.armyStatus, "RETURN");
    ASSERT_FALSE(home.reportKey.empty());
    const auto report = sandbox.get("/report/" + home.reportKey);
    ASSERT_TRUE(report.has_value());
    EXPECT_NE(report->find(player.identity.roleName), std::string::npos);
    EXPECT_LT(ships(), before);

    const auto star = findStar(player, starIdAt(kHomeGalaxy, 2));
    ASSERT_TRUE(star.has_value());
    // The veteran's first fleet outguns the easiest group by far: it wins, losing a ship of each stack.
    EXPECT_EQ(ships(), before - static_cast<Long>(fleetSide(player, fleet()).stacks.size()));
    // The star keeps a flag for each group, 1 while it stands. After this raid the third is the
    // last one standing.
    EXPECT_NE(star->param.find("\"0;0;1\""), std::string::npos) << star->param;
    EXPECT_FALSE(home.cargo.items.empty());
    // The mail says the same as the report: a win against the group, whose loot is the report's rewards.
    const WireMail& mail = player.state<MailState>().mails.front();
    EXPECT_EQ(mail.mailBeanId, 18);
    EXPECT_TRUE(mail.title.starts_with("Scrap Raiders,50,15,")) << mail.title;
    EXPECT_EQ(mail.context, battleMailText(1, 1, false, home.reportKey));
    EXPECT_EQ(client.last(GC_NEWMAILTIPS).newMailNum, unreadCount());
    for (const auto& item : home.cargo.items)
        EXPECT_NE(report->find(fmt::format("13,{},{}", item.itemId, item.num)), std::string::npos) << *report;
    const Goods cargo = home.cargo;
    const auto held = [&] {
        int total = 0;
        for (const auto& item : cargo.items)
            total += player.state<Wallet>().countOf(item.itemId);
        return total;
    };
    // Counted after the battle but before the landing, so the difference is what the landing
    // brings. The loot must not be in the wallet while the fleet is still under way.
    const int beforeLanding = held();
    pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
    EXPECT_EQ(fleet().flag, toInt(ArmyStateType::Free));
    int brought = 0;
    for (const auto& item : cargo.items)
        brought += item.num;
    EXPECT_EQ(held(), beforeLanding + brought);
}

TEST_F(SandboxBattle, TheCommandersCardCountsEachBattleAsItIsFought) {
    const auto card = [&] {
        client.send(CG_GET_ONE_ROLEINFO, {player.identity.roleId});
        return client.last(GC_GET_ONE_ROLEINFO);
    };
    // The veteran's card starts with a history, so the checks below measure what is added to these
    // figures.
    const GetOneRoleInfoBackMessage start = card();
    EXPECT_EQ(start.attackWinCount, 34);

    const Long fleetBefore = ships();
    // The group that the raid meets: the first still standing at the star.
    const Long raidersBefore = [&] {
        const auto star = findStar(player, starIdAt(kHomeGalaxy, 2));
        const auto param = nlohmann::json::parse(star->param);
        const auto groups = StringUtil::split(param.value("monsterBeanId", ""), ';');
        const auto states = StringUtil::split(param.value("monsterState", ""), ';');
        // The two lists run in parallel, and the first "1" marks the group to fight: in "0;1;1"
        // that is index 1. If none stood, the index would equal the size and `at` would throw.
        // This has to be read before the raid, which changes the flags.
        const auto open = std::ranges::find(states, "1") - states.begin();
        return groupSide(player, std::stoi(groups.at(static_cast<std::size_t>(open)))).ships();
    }();
    raid(kHomeGalaxy, 2);
    GetOneRoleInfoBackMessage now = card();
    EXPECT_EQ(now.attackWinCount, start.attackWinCount + 1);
    EXPECT_EQ(now.attackFailCount, start.attackFailCount);
    EXPECT_EQ(now.deadSoldierCount, start.deadSoldierCount + (fleetBefore - ships()));
    // The raid is won, so the whole group counts as killed, while the fleet's own dead are the
    // ships it is short of.
    EXPECT_EQ(now.killSoldierCount, start.killSoldierCount + raidersBefore);

    // A campaign stage counts its fleet, and a chapter's last stage its boss.
    client.send(CG_ATTACKPOINT, {100101, 0, fleet().id});
    ASSERT_EQ(client.last(GC_ATTACKPOINT).battulStatus, 1);
    client.send(CG_ATTACKPOINT, {100112, 0, fleet().id});
    ASSERT_EQ(client.last(GC_ATTACKPOINT).battulStatus, 1);
    // Two stages were won, yet each count rises by one: the chapter's last stage counts as a boss
    // and not as an army as well.
    EXPECT_EQ(card().killArmyCount, start.killArmyCount + 1);
    EXPECT_EQ(card().killBossCount, start.killBossCount + 1);

    // A raid that lands is a defence, won or lost.
    sandbox.setRaidMinutes(20);
    for (int minute = 0; minute < 40; ++minute)
        pass(kMinute);
    now = card();
    // Either result of the defence will do, so the sum is compared. The attack wins still stand
    // one above the start, because neither the stages nor the raid at home count among them.
    EXPECT_EQ(now.defenseWinCount + now.defenseFailCount, start.defenseWinCount + start.defenseFailCount + 1);
    EXPECT_EQ(now.attackWinCount, start.attackWinCount + 1);
}

TEST_F(SandboxBattle, AFleetOfNoShipsLosesAndABossKeepsWhatItHasLeft) {
    std::vector<FleetStack> none;
    // `keepShips` is told what remains of each stack, by template id as text. Naming every stack
    // with 0 leaves a fleet that exists but has no ships.
    for (const auto& stack : fleetSide(player, fleet()).stacks)
        none.push_back({std::to_string(stack.templateId), 0});
    keepShips(player, fleet(), none);
    ASSERT_EQ(ships(), 0);
    const MarchDetails home = raid(kHomeGalaxy, 13);
    EXPECT_TRUE(home.cargo.items.empty());
    EXPECT_FALSE(home.reportKey.empty());
    const auto star = findStar(player, starIdAt(kHomeGalaxy, 13));
    ASSERT_TRUE(star.has_value());
    EXPECT_EQ(star->starType, toInt(StarType::Monster));
    // A lost attack must leave the boss's remaining ships on record at the star, above zero.
    EXPECT_GT(remainingShips(changeOf(player, starIdAt(kHomeGalaxy, 13)).bossArmy), 0);
}

/// A star of the galaxy that another player holds, of a kind, whom the veteran may attack.
std::optional<WireStar> enemyStar(Player& player, StarType type) {
    std::vector<WireStar> stars;
    for (const int galaxyId : {kHomeGalaxy, kHomeGalaxy + 1, kHomeGalaxy - 1, kHomeGalaxy + 100})
        std::ranges::move(starsOf(player, galaxyId), std::back_inserter(stars));
    for (const WireStar& star : stars) {
        // Parsing without exceptions turns a parameter that is not JSON into a discarded value,
        // which is no object, so such a star is passed over.
        const auto owner = nlohmann::json::parse(star.param, nullptr, false);
        if (star.starType != toInt(type) || !owner.is_object() || !owner.contains("roleId")) continue;
        // The veteran's own stars are no targets, and neither are those of league 801; protected
        // ones are left out next. If nothing remains in the galaxies searched, the result is empty
        // and the caller has to check it.
        if (owner["roleId"] == player.identity.roleId || owner.value("leagueId", Long{0}) == 801) continue;
        if (owner.value("protectBuff", 0) != 0) continue;
        return star;
    }
    return std::nullopt;
}

TEST_F(SandboxBattle, ScoutsReportWhatTheyFoundAsMuchAsTheRadarReveals) {
    const auto star = findStar(player, starIdAt(kHomeGalaxy, 16));
    ASSERT_TRUE(star.has_value());
    // Taken before the scouts leave, as the measure for the mail that they send back.
    const ScoutedBase base = scoutedBase(player, *star);
    EXPECT_EQ(base.owner, "Corvin Hale");
    EXPECT_EQ(base.held.size(), 4U);
    ASSERT_FALSE(base.fleets.empty());

    client.send(CG_DETECTSTAR, {star->starId});
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
    pass(kHour);
    const WireMail* found = newest(MailTemplate::Scout);
    ASSERT_NE(found, nullptr);
    const WireMail& mail = *found;
    EXPECT_EQ(getMailTabType(mail.mailType), toInt(kReportTab));
    EXPECT_EQ(mail.title, R"({"title":"Corvin Hale,50,15"})");
    EXPECT_EQ(mail.context, scoutReportText(base, 10));
    // The report tab's count has to match its unread mails, not all the mails in it.
    EXPECT_EQ(
        client.last(GC_NEWMAILNUMS).mailNumList.at(2).mNum,
        static_cast<int>(std::ranges::count_if(player.state<MailState>().mails, [](const WireMail& each) {
            return each.isRead == 0 && getMailTabType(each.mailType) == toInt(kReportTab);
        })));

    // The fields agree: as many flagships as fleets, and a group of ships, a level and a skill for each.
    const auto fields = StringUtil::split(mail.context, ',');
    ASSERT_GE(fields.size(), 12U);
    EXPECT_EQ(fields[2], std::to_string(base.fleets.size()));
    for (const std::size_t field : {6U, 8U, 9U, 11U})
        EXPECT_EQ(StringUtil::split(fields[field], field == 6 ? '|' : ';').size(), base.fleets.size())
            << field;
    EXPECT_EQ(StringUtil::split(fields[10], '|').size(), base.fleets.size());
    for (const auto& held : base.held)
        EXPECT_NE(fields[0].find(fmt::format("{}|{}", held.rtype, held.amount)), std::string::npos);

    // A weaker radar counts the fleets, and names neither their ships nor their flagships' levels.
    const auto field = [](const std::string& text, std::size_t n) {
        // Counts from 1, unlike the indices above: `field(text, 3)` is `fields[2]`. A field past
        // the end reads as empty, so a shortened report can be checked in the same way.
        const auto pieces = StringUtil::split(text, ',');
        return n <= pieces.size() ? pieces[n - 1] : std::string{};
    };
    // One level below each threshold is the strongest radar that still misses what the threshold
    // reveals.
    const std::string counted = scoutReportText(base, kRadarSeesFleets - 1);
    EXPECT_EQ(field(counted, 3), std::to_string(base.fleets.size()));
    for (const std::size_t unseen : {7U, 9U, 10U, 11U, 12U})
        EXPECT_EQ(field(counted, unseen), "") << unseen;
    const std::string named = scoutReportText(base, kRadarSeesCaptains - 1);
    for (const std::size_t seen : {7U, 9U, 10U})
        EXPECT_NE(field(named, seen), "") << seen;
    for (const std::size_t unseen : {11U, 12U})
        EXPECT_EQ(field(named, unseen), "") << unseen;
}

TEST_F(SandboxBattle, AGatheringFleetBringsItsHoldsHomeWithAReport) {
    const auto star = findStar(player, starIdAt(kHomeGalaxy, 3));
    ASSERT_TRUE(star.has_value());
    ASSERT_EQ(star->starType, toInt(StarType::Mine));
    const Long holds = holdsOf(player, fleet().id);
    ASSERT_GT(holds, 0);
    // Resource types count from 1 and the table from 0, so type 1 is entry 0. The entry is a
    // pointer to a member, which picks the same resource from the cargo here and from the wallet
    // later.
    const auto member = kResources.at(static_cast<std::size_t>(star->resType - 1));
    client.send(CG_GOBATTLE, {fleet().id, star->starId, "{}"});
    // The trip has three legs, each a march slot with its own end: the flight out, the stay at the
    // mine and the way home. The slot is looked up anew for each.
    pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
    EXPECT_EQ(fleet().flag, toInt(ArmyStateType::Collection));
    pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
    const MarchDetails back = marchOf(fleet().id)->details<MarchDetails>();
    EXPECT_EQ(back.armyStatus, "RETURN");
    EXPECT_EQ(back.cargo.*member, holds);
    // Landing credits the holds, beside what the base's mines may pay by the minute meanwhile.
    pass(marchOf(fleet().id)->endtime - player.now() - 1);
    // The clock stands one tick before the landing, so the two seconds that follow take in the
    // landing and little else.
    const Long before = player.state<Wallet>().*member;
    pass(2 * kSecond);
    const Long credited = player.state<Wallet>().*member - before;
    EXPECT_GE(credited, holds);
    // The mines may pay once in between. With a yield of 6000 an hour that allows 100 on top of
    // the holds, and one more for rounding.
    EXPECT_LE(static_cast<double>(credited),
              static_cast<double>(holds) + hourlyYield(player, star->resType) / 60 + 1);

    const WireMail& mail = player.state<MailState>().mails.front();
    ASSERT_EQ(mail.mailBeanId, toInt(MailTemplate::StarResources));
    EXPECT_EQ(mail.title, fmt::format("{},{}", holds, star->resType));
    const auto context = nlohmann::json::parse(mail.context);
    EXPECT_EQ(context["resources"], fmt::format("{},0,{}", star->resType + kMailResourceOffset, holds));
    EXPECT_EQ(context["title"], fmt::format("x:50 y:15,{},{}", holds, holds));
}

TEST_F(SandboxBattle, ARecalledGatheringBringsTheShareItGathered) {
    const auto star = findStar(player, starIdAt(kHomeGalaxy, 3));
    ASSERT_TRUE(star.has_value());
    const auto member = kResources.at(static_cast<std::size_t>(star->resType - 1));
    client.send(CG_GOBATTLE, {fleet().id, star->starId, "{}"});
    pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
    QueueSlot* stay = marchOf(fleet().id);
    ASSERT_NE(stay, nullptr);
    // Half of the stay passes before the recall. The cargo is credited at once, without a way
    // home, so the wallet is read right after the message. The bounds are loose around one half:
    // holds of 9000 must bring between 3000 and 6000.
    pass((stay->endtime - stay->starttime) / 2);
    const Long before = player.state<Wallet>().*member;
    client.send(CG_CANCEL_QUEUE, {stay->id, 2});
    const Long brought = player.state<Wallet>().*member - before;
    EXPECT_GT(brought, holdsOf(player, fleet().id) / 3);
    EXPECT_LT(brought, holdsOf(player, fleet().id) * 2 / 3);
    // The report fills its text with what the holds brought and what they take.
    const WireMail& mail = player.state<MailState>().mails.front();
    EXPECT_EQ(mail.mailBeanId, toInt(MailTemplate::StarResources));
    EXPECT_EQ(nlohmann::json::parse(mail.context).value("title", ""),
              fmt::format("x:50 y:15,{},{}", brought, holdsOf(player, fleet().id)));
}

/// An attack on another player's star says one outcome in its mail, its report and its losses, and brings
/// what a win gives: a base's plunder, or a mine to gather at.
void SandboxBattle::attackAndCheck(StarType type) {
    const auto star = enemyStar(player, type);
    ASSERT_TRUE(star.has_value()) << toInt(type);
    const Long before = ships();
    const MarchDetails march = attack(*star);
    const WireMail& mail = player.state<MailState>().mails.front();
    ASSERT_EQ(mail.mailBeanId, toInt(MailTemplate::Battle)) << toInt(type);
    const auto json = nlohmann::json::parse(StringUtil::split(mail.context, '|').at(1));
    // The outcome is not fixed beforehand; it is read from the mail, and all else must agree with
    // it. 1 is a win, 2 a fleet wiped out, and 0 a fight that reached the round limit with ships
    // left.
    const int result = json["battleResult"];
    const bool limit = json["reachLimit"] == 1;
    const auto report = sandbox.get("/report/" + std::string{json["reportUrl"]});
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(march.reportKey, json["reportUrl"]);
    if (result == 1) {
        EXPECT_FALSE(limit);
        EXPECT_GT(ships(), 0);
        // A win at a mine keeps the fleet there to gather, while a base's plunder is loaded at
        // once and listed in the report.
        if (type == StarType::Mine) {
            EXPECT_EQ(march.armyStatus, "COLLECTION");
        } else {
            EXPECT_GT(march.cargo.resourceA, 0);
            EXPECT_NE(report->find(fmt::format("|4,0,{}", march.cargo.resourceA)), std::string::npos);
        }
    } else {
        EXPECT_EQ(march.armyStatus, "RETURN");
        EXPECT_EQ(limit, result == 0);
        EXPECT_EQ(ships() == 0, result == 2);
        EXPECT_EQ(march.cargo.resourceA, 0);
    }
    EXPECT_LT(ships(), before);
}

TEST_F(SandboxBattle, AnAttackOnABaseSaysOneOutcome) {
    attackAndCheck(StarType::Earth);
}

TEST_F(SandboxBattle, AnAttackOnAWorkedMineSaysOneOutcome) {
    attackAndCheck(StarType::Mine);
}

TEST_F(SandboxBattle, APlunderTakesOnlyWhatLiesAboveTheProtectedAmountAsTheHoldsAllow) {
    // 4'000 of each resource is out of reach, which leaves 6'000, nothing and 2'000. Holds of
    // 4'000 take half of those 8'000, so each resource gives half: 3'000 and 1'000. The second
    // resource lies below the protected amount and must give 0, not a negative number.
    ScoutedBase base{.held = {{4, 10'000}, {5, 2'000}, {6, 6'000}}, .protectedAmount = 4'000};
    const std::vector<std::tuple<Long, Long, Long, Long>> cases{
        // holds, then crystal, titanium and energy taken
        {100'000, 6'000, 0, 2'000},
        {4'000, 3'000, 0, 1'000},
        {0, 0, 0, 0},
    };
    for (const auto& [holds, a, b, c] : cases) {
        const Goods loot = plunder(base, holds);
        EXPECT_EQ(loot.resourceA, a) << holds;
        EXPECT_EQ(loot.resourceB, b) << holds;
        EXPECT_EQ(loot.resourceC, c) << holds;
    }
}

TEST_F(SandboxBattle, TheSeededBattleMailsSayOneOutcomeEach) {
    for (const WireMail& mail : player.state<MailState>().mails) {
        // Mails of other kinds need not have JSON after a `|`, so they are skipped before the
        // context is parsed. 18 must be a win and 19 must not; 16 and 17 are checked only for
        // claiming a win and the round limit together.
        if (mail.mailBeanId < 16 || mail.mailBeanId > 19) continue;
        const auto json = nlohmann::json::parse(StringUtil::split(mail.context, '|').at(1));
        const bool won = json["battleResult"] == 1;
        EXPECT_FALSE(won && json["reachLimit"] == 1) << mail.title;
        if (mail.mailBeanId == 18 || mail.mailBeanId == 19) {
            EXPECT_EQ(won, mail.mailBeanId == 18) << mail.title;
        }
    }
}

TEST_F(SandboxBattle, ARaidThatLandsIsWarnedOfFoughtAtHomeAndReportedFromTheDefendersSide) {
    const auto count = [&](MailTemplate kind) {
        return std::ranges::count(player.state<MailState>().mails, toInt(kind), &WireMail::mailBeanId);
    };
    const auto warnings = count(MailTemplate::AttackWarning);
    const auto defences = count(MailTemplate::BattleBack);
    // Off, as in the journeys: the raider comes and goes, and nothing lands.
    pass(2 * kHour);
    EXPECT_EQ(count(MailTemplate::AttackWarning), warnings);
    EXPECT_EQ(count(MailTemplate::BattleBack), defences);

    sandbox.setRaidMinutes(20);
    // Long enough for the warning to have come, but not for the raiders, whose arrival is the
    // second field of the warning.
    pass(25 * kMinute);
    ASSERT_EQ(count(MailTemplate::AttackWarning), warnings + 1);
    const WireMail& warning = *newest(MailTemplate::AttackWarning);
    EXPECT_TRUE(warning.context.starts_with("ASH|Corvin Hale|50|15,")) << warning.context;
    const Long arrival = std::stoll(StringUtil::split(warning.context, ',').at(1));
    ASSERT_GT(arrival, player.now());

    const Long home = ships();
    pass(arrival - player.now() - 1);
    // Copied just before the landing. A reference would change along with the wallet and show no
    // loss.
    const Goods before = player.state<Wallet>();
    pass(2 * kSecond);
    ASSERT_EQ(count(MailTemplate::BattleBack), defences + 1);
    const WireMail& mail = *newest(MailTemplate::BattleBack);
    EXPECT_TRUE(mail.title.starts_with("Corvin Hale|50,15,7,ASH")) << mail.title;
    const auto pieces = StringUtil::split(mail.context, '|');
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0], "2");
    const auto json = nlohmann::json::parse(pieces[1]);
    const auto report = sandbox.get("/report/" + std::string{json["reportUrl"]});
    ASSERT_TRUE(report.has_value());
    const std::string taken = StringUtil::split(*report, '|').at(1);
    // Net of what the base's mines may pay in those two seconds, so it can be a little less than
    // what was taken. If 500 is taken and 3 comes in, this is 497, and the bounds below allow for
    // that.
    const Long lost = before.resourceA - player.state<Wallet>().resourceA;
    // In this mail 1 is a win for the defender. Nothing is taken then, and the wallet can only
    // have grown.
    if (json["battleResult"] == 1) {
        EXPECT_EQ(taken, "");
        EXPECT_LE(lost, 0);
    } else {
        EXPECT_LT(ships(), home);
    }
    if (!taken.empty()) {
        // The report lists what was taken, within what the command centre's level protects.
        const auto crystal = StringUtil::split(StringUtil::split(taken, ';').at(0), ',');
        ASSERT_EQ(crystal.at(0), "4");
        const Long amount = std::stoll(crystal.at(2));
        EXPECT_GE(amount, lost);
        EXPECT_LE(amount, lost + static_cast<Long>(hourlyYield(player, 1) / 60) + 1);
        EXPECT_LE(amount, before.resourceA - kProtectedPerLevel * 11);
    }
}

/// The points of the two kinds of map: a chart leads to a guarded site, a warrant to a wanted raider.
constexpr int kDriftChart = 405010;
constexpr int kCorsairWarrant = 405110;

TEST_F(SandboxBattle, AFleetTakesAPointFromItsGuardAndFilesTheReportOfItsKind) {
    struct Case {
        int map;
        bool emptyFleet;
        MailTemplate mail;
    };
    // The order matters, because all four cases use one player and one fleet. The two that need
    // ships come first, since the fleet stays empty once `keepShips` has emptied it.
    const std::vector<Case> cases{
        {kDriftChart, false, MailTemplate::Explore},         // the site's reward comes home
        {kCorsairWarrant, false, MailTemplate::Monster},     // the raider's report, with its rounds
        {kDriftChart, true, MailTemplate::ExploreMonster},   // a fleet of no ships finds the site guarded
        {kCorsairWarrant, true, MailTemplate::MonsterBack},  // and the raider holding its ground
    };
    for (const auto& [map, emptyFleet, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", map, emptyFleet));
        if (emptyFleet) {
            std::vector<FleetStack> none;
            for (const auto& stack : fleetSide(player, fleet()).stacks)
                none.push_back({std::to_string(stack.templateId), 0});
            keepShips(player, fleet(), none);
        }
        grant(player, {.items = {{map, 1}}});
        client.send(CG_GENPOINT, {.mapItemId = map});
        ASSERT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
        client.send(CG_GETEXPLOREINFO, {.infoType = map == kDriftChart ? 1 : 2});
        const auto points = client.last(GC_GETEXPLOREINFO).exploreList;
        // Just one point of the kind may be open. For the second chart this relies on the first
        // one's point having gone when it was taken.
        ASSERT_EQ(points.size(), 1U);
        const WireExplorePoint point = points.front();
        const MarchDetails home = raid(point.galaxyId, point.posZ);
        EXPECT_EQ(home.armyStatus, "RETURN");
        const WireMail& mail = player.state<MailState>().mails.front();
        ASSERT_EQ(mail.mailBeanId, toInt(expected));
        const bool won = expected == MailTemplate::Explore || expected == MailTemplate::Monster;
        client.send(CG_GETEXPLOREINFO, {.infoType = point.infoType});
        // A taken point is gone; one that held is still there to try again, and then to give up.
        EXPECT_EQ(client.last(GC_GETEXPLOREINFO).exploreList.size(), won ? 0U : 1U);
        EXPECT_EQ(home.cargo.items.empty(), !won);
        if (map == kDriftChart) {
            EXPECT_EQ(mail.title, std::to_string(map));
            EXPECT_TRUE(home.reportKey.empty());
            const auto context = nlohmann::json::parse(mail.context);
            EXPECT_EQ(context["title"], fmt::format("x:{} y:{}", home.posX, home.posY));
            EXPECT_EQ(context.contains("resources"), won);
            // The report lists what rides home, item by item.
            for (const auto& item : home.cargo.items)
                EXPECT_NE(
                    std::string{context["resources"]}.find(fmt::format("13,{},{}", item.itemId, item.num)),
                    std::string::npos);
        } else {
            // The warrant's mail names the raider last in its title and has a report to open,
            // while the chart's mail carries its result in its own context and has no report key.
            EXPECT_TRUE(mail.title.ends_with(fmt::format(",{}", point.monsterId))) << mail.title;
            EXPECT_EQ(mail.context,
                      attackersMail(won ? BattleOutcome::Won : BattleOutcome::Lost, home.reportKey));
            EXPECT_TRUE(sandbox.get("/report/" + home.reportKey).has_value());
        }
        const Goods cargo = home.cargo;
        std::vector<int> before;
        // Kept in the order of the cargo, so that the same index finds the count from before the
        // landing. A lost fight has no cargo, and both loops then do nothing.
        for (const auto& item : cargo.items)
            before.push_back(player.state<Wallet>().countOf(item.itemId));
        // Also brings the fleet home, so that the next case can send it out again.
        pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
        for (std::size_t i = 0; i < cargo.items.size(); ++i)
            EXPECT_EQ(player.state<Wallet>().countOf(cargo.items[i].itemId), before[i] + cargo.items[i].num);
        if (!won) {
            client.send(CG_GIVEUPPOINT, {.exploreId = point.exploreId, .infoType = point.infoType});
            EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
        }
    }
}

}  // namespace
}  // namespace qf::sandbox
