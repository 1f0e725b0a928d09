/*
 * Checks how the text of a battle report becomes armies, rounds and shots, and the arithmetic that
 * lays out a battle on screen. readReport cuts the text at "|" into armies, rewards and rounds,
 * and leaves each round as raw text. roundStringToTable parses one round later and needs the
 * report again, because losses are listed by stack name while shots aim at template ids. Most
 * parser tests therefore begin with the same two armies.
 */
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "script/base/util/Number.h"
#include "script/quillfen/battle/model/BattleConfig.h"
#include "script/quillfen/battle/model/BattleReport.h"

namespace qf {
namespace {

// Attacker and defender are parted by ";". Each has the flagship's id and hp, "#", a JSON array of
// stacks, "@", then alliance, name and three coordinates; Ann's alliance is empty. The tests below
// lean on the pairs A = 5, B = 6, C = 7 and D = 9.
constexpr std::string_view kArmies =
    R"(77,1000#[{"name":"A","templateId":5,"num":10,"hp":100},{"name":"B","templateId":6,"num":4,"hp":40}])"
    R"(@,Ann,1,2,3;9011,500#[{"name":"C","templateId":7,"num":8,"hp":80},{"name":"D","templateId":9,"num":5,"hp":50}])"
    R"(@Rust,Boss,4,5,6)";

// The rewards field ends in ";", which must not count as a third reward.
std::string report(std::string_view rounds) {
    return std::string{kArmies} + "|13,401,2;16,0,50;|" + std::string{rounds};
}

// Gives whole shot lists an equality to compare with. An empty target is a shot at nobody, and
// dead is the loss that the shot carries.
struct Shot {
    UnitNumber attack;
    std::optional<UnitNumber> target;
    std::int64_t dead;
    friend bool operator==(const Shot&, const Shot&) = default;
};

std::vector<Shot> shotsOf(const AttackRecord& record) {
    std::vector<Shot> shots;
    for (const ReportShot& shot : record.parts)
        shots.push_back({shot.attack, shot.target, shot.deadNum});
    return shots;
}

TEST(BattleReport, ReadsTheArmiesPlacesRewardsAndRounds) {
    // "x" is no valid round, yet it comes back untouched, since reading the report does not parse
    // its rounds.
    const BattleReport read = readReport(report("1=[5:7]10;;;;;|x|"));
    ASSERT_TRUE(read.armiesRead());
    EXPECT_EQ(read.attacker->heroId, 77);
    EXPECT_EQ(read.attacker->heroHp, 1000);
    ASSERT_EQ(read.attacker->stacks.size(), 2U);
    EXPECT_EQ(read.attacker->stacks[1].name, "B");
    EXPECT_EQ(read.attacker->stacks[1].templateId, 6);
    EXPECT_EQ(read.defender->heroId, 9011);
    EXPECT_EQ(read.defender->stacks[0].num, 8);
    EXPECT_EQ(read.attackerPlace.name, "Ann");
    EXPECT_EQ(read.defenderPlace.alliance, "Rust");
    EXPECT_EQ(read.defenderPlace.z, 6);
    ASSERT_EQ(read.rewards.size(), 2U);
    EXPECT_EQ(read.rewards[1].rtype, 16);
    EXPECT_EQ(read.rewards[1].num, 50);
    // A trailing "|" gives no empty last round.
    EXPECT_EQ(read.rounds, (std::vector<std::string>{"1=[5:7]10;;;;;", "x"}));
}

TEST(BattleReport, AnArmyThatCannotBeReadFailsBothAndLeavesTheRest) {
    const std::string good{kArmies};
    // Each text spoils the armies field in one way. The damage must stay within that field: the
    // reward and both rounds behind it are still read.
    for (const std::string& broken : {
             std::string{"77,1000#[]"},                                  // no defender
             std::string{"77,1000[]@,a,1,2,3;9,5#[]@,b,1,2,3"},          // no "#"
             std::string{"77,1000#[]@,a,1,2,3 9,5#[]@,b,1,2,3"},         // no ";"
             std::string{"x,1000#[]@,a,1,2,3;9,5#[]@,b,1,2,3"},          // no number
             std::string{"99999999999999999999,1#[]@,a;9,5#[]@,b"},      // beyond 64 bits
             std::string{"77,1000#[{]@,a,1,2,3;9,5#[]@,b,1,2,3"},        // no JSON
             std::string{"77,1000#{}@,a,1,2,3;9,5#[]@,b,1,2,3"},         // no array
             std::string{R"(77,1#[{"templateId":1e30}]@,a;9,5#[]@,b)"},  // an id beyond 64 bits
             std::string{R"(77,1#[{"templateId":18446744073709551615}]@,a;9,5#[]@,b)"},
             std::string{R"(77,1#[3]@,a;9,5#[]@,b)"},
             "77,1#[{\"x\":" + std::string(100, '[') + std::string(100, ']') + "}]@,a;9,5#[]@,b",  // too deep
         }) {
        const BattleReport read = readReport(broken + "|1,2,3|r1|r2");
        EXPECT_FALSE(read.armiesRead()) << broken;
        // The defender is dropped even when only the attacker is broken, so a caller never finds
        // one army without the other.
        EXPECT_FALSE(read.defender.has_value()) << broken;
        EXPECT_EQ(read.rounds.size(), 2U) << broken;
        EXPECT_EQ(read.rewards.size(), 1U) << broken;
    }
    EXPECT_TRUE(readReport(good).armiesRead());
}

TEST(BattleReport, StackIdsAreSixtyFourBitsAndStringsCount) {
    // The hero id is the largest signed 64-bit number, the template id is a JSON string, and 2.9
    // loses its fraction to become 2. An army with id 0 and no stacks still counts as read.
    const BattleReport read = readReport(
        R"(9223372036854775807,1#[{"name":"X","templateId":"123456789012","num":2.9}]@,a;0,0#[]@,b)");
    ASSERT_TRUE(read.armiesRead());
    EXPECT_EQ(read.attacker->heroId, 9223372036854775807);
    EXPECT_EQ(read.attacker->stacks[0].templateId, 123456789012);
    EXPECT_EQ(read.attacker->stacks[0].num, 2);
    EXPECT_EQ(read.defender->heroId, 0);
    EXPECT_TRUE(read.defender->stacks.empty());
}

// Rounds start at the third field, so neither an empty rewards field nor a filled one may be taken
// for a round.
TEST(BattleReport, AReportOfTwoFieldsHasNoRounds) {
    EXPECT_TRUE(readReport(std::string{kArmies} + "|").rounds.empty());
    EXPECT_TRUE(readReport(std::string{kArmies} + "|1,2,3").rounds.empty());
}

TEST(RoundParser, SplitsAsTheReportSays) {
    EXPECT_EQ(splitView("a|b|", '|'), (std::vector<std::string_view>{"a", "b"}));
    // A last piece of nothing but blanks is dropped like an empty one. An empty piece in the
    // middle stays, so the pieces after it keep their positions.
    EXPECT_EQ(splitView("a|b|  ", '|'), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_EQ(splitView("a||b", '|'), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_TRUE(splitView("", '|').empty());
}

TEST(RoundParser, TurnsEntriesIntoShots) {
    struct Case {
        std::string_view entry;
        int type;
        std::int64_t damage;
        std::vector<Shot> shots;
    };
    // An entry reads type=[attackers:targets]damage, with "#" between units. The damage expected
    // here is one target's share: 100 over three targets is 33.3 and becomes 34.
    const std::vector<Case> cases{
        // One target: the second attacker does not fire.
        {"1=[5#6:7]90", 1, 90, {{5, 7, 0}}},
        // The note is ignored; the damage is shared between the targets, rounded up.
        {"8=[5:7#9]100(a note)", 8, 50, {{5, 7, 0}, {5, 9, 0}}},
        {"6=[5:7#9#11]100", 6, 34, {{5, 7, 0}, {5, 9, 0}, {5, 11, 0}}},
        // Fighters fire once per attacker, at nobody.
        {"3=[5#6:7]40", 3, 40, {{5, std::nullopt, 0}, {6, std::nullopt, 0}}},
        // Attacker i when there is one, else the first.
        {"4=[5#6:7#9#11]30", 4, 10, {{5, 7, 0}, {6, 9, 0}, {5, 11, 0}}},
        // Empty pieces are skipped; a damage that is no number is 0.
        {"1=[#5##:#7#]abc", 1, 0, {{5, 7, 0}}},
        // No attacker, an unknown type, no bracket: no shot.
        {"1=[:7]10", 1, 10, {}},
        {"2=[5:7]10", 2, 0, {}},
        {"1=5:7 10", 1, 0, {}},
        {"1=]5:7[10", 1, 0, {}},
        {"=[5:7]10", 0, 0, {}},
    };
    for (const Case& test : cases) {
        // With no losses to hand out, dead stays 0 and the cases test only who fires at whom.
        LossRecords none;
        const AttackRecord record = stringToTable(test.entry, none);
        EXPECT_EQ(record.battleType, test.type) << test.entry;
        EXPECT_EQ(record.damage, test.damage) << test.entry;
        EXPECT_EQ(shotsOf(record), test.shots) << test.entry;
    }
}

TEST(RoundParser, PlaysEntriesOneTwoThreeFiveFourAndNeverTheSixth) {
    const BattleReport read = readReport(report(""));
    // Every entry has its own attacker, so the attacker of a record's first shot tells which entry
    // it came from.
    const auto attacks = getPartsAndLose("1=[1:7]1,1=[2:7]1,1=[3:7]1,1=[4:7]1,1=[5:7]1,1=[6:7]1", "",
                                         ReportSide::Defender, read);
    std::vector<UnitNumber> order;
    for (const AttackRecord& record : attacks)
        order.push_back(record.parts.at(0).attack);
    EXPECT_EQ(order, (std::vector<UnitNumber>{1, 2, 3, 5, 4}));
    // With four entries there is no fifth to move forward, and no empty record may fill its place.
    EXPECT_EQ(getPartsAndLose("1=[1:7]1,1=[2:7]1,1=[3:7]1,1=[4:7]1", "", ReportSide::Defender, read).size(),
              4U);
}

TEST(RoundParser, AStacksLossesGoToTheFirstShotAtIt) {
    const BattleReport read = readReport(report(""));
    // C (template 7) loses 4; both entries aim at it, and only the first carries the losses. "Z" names no
    // stack.
    const RoundRecord round =
        roundStringToTable("8=[5:7]10,1=[6:7#9]20;B=1;;3=[7:]0,6=[9:6]5;C=4,Z=3,D", read);
    ASSERT_EQ(round.attack.size(), 2U);
    EXPECT_EQ(shotsOf(round.attack[0]), (std::vector<Shot>{{5, 7, 4}}));
    // C's four are already spent on the first entry, so the second shot at 7 carries 0; otherwise
    // the stack would lose them twice. D is listed without a count, which leaves the shot at 9
    // with 0 too.
    EXPECT_EQ(shotsOf(round.attack[1]), (std::vector<Shot>{{6, 7, 0}, {6, 9, 0}}));
    // The defender's shots carry the attacker's losses.
    ASSERT_EQ(round.defense.size(), 2U);
    // The type 3 entry before this one aims at nobody, so B's single loss (template 6) passes it
    // by and lands on the shot from 9 at 6.
    EXPECT_EQ(shotsOf(round.defense[1]), (std::vector<Shot>{{9, 6, 1}}));
}

TEST(RoundParser, NumbersAreWholeDecimalsWithinSixtyFourBits) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
    // One leading "+" is dropped before the number is read, so "+-5" gives -5 while "-+5" fails.
    // The value sets the limit, not the length: a long run of zeros before 12 still reads as 12. A
    // number out of range gives nothing instead of the nearest limit.
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"0", 0},
        {"+42", 42},
        {"-7", -7},
        {"007", 7},
        {"+-5", -5},
        {"9223372036854775807", kMost},
        {"-9223372036854775808", kLeast},
        {"000000000000000000000000012", 12},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"-+5", std::nullopt},
        {"1.5", std::nullopt},
        {" 1", std::nullopt},
        {"12a", std::nullopt},
        {"\xb1", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(reportNumber(text), number) << text;
}

TEST(RoundParser, AnAttackFliesABoundedNumberOfShotsAndSettlesTheRestByTarget) {
    const BattleReport read = readReport(report(""));
    // Sixteen shots at C, then 9,984 at D and C in turn; C loses 4 and D, first aimed at past the bound, 5.
    std::string targets;
    // Index 16 is the first even one past the bound and so the first "9"; from there the targets
    // alternate.
    for (int at = 0; at < 10'000; ++at)
        targets += (at == 0 ? "" : "#") + std::string{at < 16 || at % 2 == 1 ? "7" : "9"};
    const RoundRecord round = roundStringToTable("1=[5:" + targets + "]10000;;;;C=4,D=5;", read);
    ASSERT_EQ(round.attack.size(), 1U);
    const AttackRecord& attack = round.attack[0];
    ASSERT_EQ(attack.parts.size(), kMostShotsOfAttack);
    // The first shot at C takes its whole loss, although fifteen more flown shots aim at it.
    EXPECT_EQ(attack.parts[0].deadNum, 4);
    EXPECT_EQ(attack.unflownCount, 10'000 - kMostShotsOfAttack);
    std::vector<Shot> unflown;
    for (const ReportShot& shot : attack.unflown)
        unflown.push_back({shot.attack, shot.target, shot.deadNum});
    // Of 9,984 shots that do not fly, one is kept: the first at D, with D's loss of 5. C was
    // settled by a flown shot and needs no entry. Without this one, D would never lose its five.
    EXPECT_EQ(unflown, (std::vector<Shot>{{5, 9, 5}}));
    // Fighters are bounded alike.
    std::string fighters;
    for (int at = 0; at < 10'000; ++at)
        fighters += (at == 0 ? "" : "#") + std::string{"5"};
    LossRecords none;
    // Type 3 fires once per attacker, so here the bound has to hold for the attackers' list,
    // repeated numbers included.
    const AttackRecord launched = stringToTable("3=[" + fighters + ":]0", none);
    EXPECT_EQ(launched.parts.size(), kMostShotsOfAttack);
}

TEST(RoundParser, MissingFieldsReadAsEmpty) {
    const BattleReport read = readReport(report(""));
    // A round without any ";" is all attack field; the other fields are absent, not an error.
    EXPECT_EQ(roundStringToTable("1=[5:7]10", read).attack.size(), 1U);
    EXPECT_TRUE(roundStringToTable("1=[5:7]10", read).defense.empty());
    // The defender's attacks are the fourth field, hence three ";" in front.
    EXPECT_EQ(roundStringToTable(";;;1=[7:5]10", read).defense.size(), 1U);
    const RoundRecord nobody = roundStringToTable(";;;;;", read);
    EXPECT_TRUE(nobody.attack.empty() && nobody.defense.empty());
}

TEST(RoundParser, FindsMissilesInEitherSidesAttacks) {
    EXPECT_TRUE(getFristHasMissile("8=[5:7]1,1=[5:7]1;;;;;"));
    EXPECT_TRUE(getFristHasMissile(";;;1=[7:5]1;;"));
    // Type 1 is the missile, but only the first and fourth fields hold attacks. "1=3" and "1=[x]1"
    // stand in the second and third, so they must not count.
    EXPECT_FALSE(getFristHasMissile("8=[5:7]1;1=3;1=[x]1;6=[7:5]1;;"));
}

TEST(BattleConfig, PlacesTheFormationOnTheScreenAndInTheMiddleOfATallOne) {
    for (const auto& [height, bottom] : {std::pair{960.0, 0.0}, {1136.0, 0.0}, {1400.0, 132.0}}) {
        // The field is at most 1136 high. On a screen of 1400 the spare 264 is halved, so the
        // field runs from 132 to 1268, with ENEMY at 1168 and HERO at 232.
        const double top = bottom + std::min(height, 1136.0);
        const Formation formation = formationFor({640, height});
        EXPECT_EQ(formation.ENEMY, (Vec2{320, top - 100})) << height;
        EXPECT_EQ(formation.ENEMIES[0], (Vec2{320, top - 325})) << height;
        EXPECT_EQ(formation.HERO, (Vec2{320, bottom + 100})) << height;
        EXPECT_EQ(formation.PLAYERS[4], (Vec2{505, bottom + 100})) << height;
    }
}

TEST(BattleConfig, CountsPicturesAndShots) {
    // Up to five units show one picture each. Above that, each begun fifth of the whole shows one:
    // of 100, 20 units give one picture and 21 give two. That is why 5 left show five pictures but
    // 6 left only one.
    const std::vector<std::pair<std::int64_t, int>> pictures{{100, 5}, {61, 4}, {60, 3}, {21, 2},
                                                             {20, 1},  {6, 1},  {5, 5},  {0, 0}};
    for (const auto& [count, shown] : pictures)
        EXPECT_EQ(picturesToShow(count, 100), shown) << count;
    EXPECT_EQ(picturesToShow(3, 3), 3);
    // A whole of 0 gives no pictures instead of a division by zero.
    EXPECT_EQ(picturesToShow(7, 0), 0);
    // Shots do not follow the unit count one to one: a single unit fires three missiles, and fifty
    // fire eleven.
    EXPECT_EQ(missileCount(1), 3);
    EXPECT_EQ(missileCount(50), 11);
    EXPECT_EQ(kineticCount(1), 3);
    EXPECT_EQ(kineticCount(4), 6);
    EXPECT_EQ(kineticCount(11), 15);
    EXPECT_EQ(fighterCount(1), 3);
    EXPECT_EQ(beamCount(2), 2);
    EXPECT_EQ(beamCount(40), 3);
}

TEST(BattleConfig, AWholeOfZeroGivesAnEmptyBar) {
    EXPECT_EQ(barPercent(37, 50), 74);
    EXPECT_EQ(barPercent(750, 1000), 75);
    // An empty whole has no ratio, so the bar is set to 0 without dividing.
    EXPECT_EQ(barPercent(5, 0), 0);
    EXPECT_EQ(ceilDiv(100, 3), 34);
    // Rounding up means towards plus infinity below zero as well: -3.5 becomes -3, not -4.
    EXPECT_EQ(ceilDiv(-7, 2), -3);
}

TEST(BattleConfig, KeepsTheRocksBoundsInOrderOnATallScreen) {
    // 2y / 3 passes W - 100 once y is above 810, which a screen 1400 high reaches.
    const auto [low, high] = rockXRange(2, 1200, 640);
    EXPECT_LE(low, high);
    // 2 * 1200 / 3 is 800 and W - 100 is 540, so the bounds trade places here.
    EXPECT_EQ(low, 540);
    EXPECT_EQ(high, 800);
    EXPECT_EQ(rockXRange(1, 300, 640), (std::array{100, 200}));
}

TEST(BattleConfig, ScalesTheBackgroundToCover) {
    EXPECT_EQ(backgroundScale({640, 960}, {640, 960}), 1);
    EXPECT_EQ(backgroundScale({320, 960}, {640, 960}), 2);
    EXPECT_EQ(backgroundScale({640, 1400}, {640, 960}), 1);
    EXPECT_EQ(backgroundScale({1280, 1920}, {640, 960}), 2);
}

TEST(BattleConfig, HeadsAlongTheLeg) {
    // Zero is straight up the screen, and 100 right with 100 up gives 45.
    EXPECT_DOUBLE_EQ(heading({0, 0}, {0, 100}), 0);
    EXPECT_DOUBLE_EQ(heading({0, 0}, {100, 100}), 45);
    EXPECT_DOUBLE_EQ(heading({0, 100}, {100, 0}), -45);
    EXPECT_DOUBLE_EQ(heading({0, 0}, {10, 0}), -90);
    // A leg of no length has no direction; it must give 0 and not a NaN.
    EXPECT_DOUBLE_EQ(heading({5, 5}, {5, 5}), 0);
}

}  // namespace
}  // namespace qf
