#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The battle report: the text in which a server records a battle, read into typed records. The replay, the
// loss report and the mail all read it here.
//
// The report is "|"-separated: the armies, the rewards, then one field per round. The armies are
//   flagship,hp#[stacks as JSON]@alliance,name,x,y,z;flagship,hp#[stacks]@alliance,name,x,y,z
// A round is six ";"-separated fields: the attacker's attacks, losses and flagship damage, then the
// defender's. An attack is type=[attackers:targets]damage(note), with "#" between unit numbers; a loss is
// name=ships; a flagship damage entry is key=...]value. A field that is missing reads as empty, and a number
// that is no decimal integer within 64 bits reads as no number.
namespace qf {

using UnitNumber = std::int64_t;

struct ReportStack {
    std::string name;
    UnitNumber templateId = 0;
    std::int64_t num = 0;
    std::int64_t hp = 0;
};

struct ReportArmy {
    UnitNumber heroId = 0;  ///< The attacker's flagship record, or the defender's template; 0 for none.
    std::int64_t heroHp = 0;
    std::vector<ReportStack> stacks;
};

struct ReportPlace {
    std::string alliance;
    std::string name;
    std::optional<std::int64_t> x;
    std::optional<std::int64_t> y;
    std::optional<std::int64_t> z;
};

struct ReportReward {
    int rtype = 0;
    std::int64_t id = 0;
    std::int64_t num = 0;
};

/// Which side's stacks a name is looked up among.
enum class ReportSide { Attacker, Defender };

struct BattleReport {
    /// Both are there, or neither: an army that cannot be read fails the pair.
    std::optional<ReportArmy> attacker;
    std::optional<ReportArmy> defender;
    ReportPlace attackerPlace;
    ReportPlace defenderPlace;
    std::vector<ReportReward> rewards;
    std::vector<std::string> rounds;

    [[nodiscard]] bool armiesRead() const { return attacker.has_value(); }
    /// The `templateId` of the first stack of that name on that side.
    [[nodiscard]] std::optional<UnitNumber> stackIdByName(std::string_view name, ReportSide side) const;

    std::unordered_map<std::string, UnitNumber> attackerByName;
    std::unordered_map<std::string, UnitNumber> defenderByName;
};

/// Reads all of it. Whatever fails to read is left empty; the armies fail together.
[[nodiscard]] BattleReport readReport(std::string_view text);

/// The two armies, or nothing when either cannot be read.
struct ArmyPair {
    ReportArmy attacker;
    ReportArmy defender;
};
[[nodiscard]] std::optional<ArmyPair> stringToArmyTable(std::string_view text);

/// Fields 3 and on.
[[nodiscard]] std::vector<std::string> readRounds(std::string_view text);
[[nodiscard]] std::vector<ReportReward> readRewards(std::string_view field);

// The round parser.

struct ReportShot {
    UnitNumber attack = 0;
    std::optional<UnitNumber> target;  ///< None for fighters.
    std::int64_t deadNum = 0;
};

/// The most shots that one attack flies. A side shows six units at most, so this leaves every pair of a few
/// shooters and targets its own shot; a report that names thousands of targets in one attack flies these and
/// settles the rest at once.
inline constexpr std::size_t kMostShotsOfAttack = 16;

struct AttackRecord {
    int battleType = 0;
    std::int64_t damage = 0;  ///< For each target.
    /// At most `kMostShotsOfAttack`.
    std::vector<ReportShot> parts;
    /// The shots past the most that fly and cost ships, one a target with their losses summed; nothing flies
    /// for them.
    std::vector<ReportShot> unflown;
    /// How many shots of the report `unflown` stands for.
    std::size_t unflownCount = 0;
};

struct RoundRecord {
    std::vector<AttackRecord> attack;   ///< The attacker's, carrying the defender's losses.
    std::vector<AttackRecord> defense;  ///< The defender's, carrying the attacker's losses.
};

struct LossRecord {
    std::string name;
    std::int64_t num = 0;
    std::optional<UnitNumber> id;  ///< None when the losing side has no stack of that name.
    std::int64_t lastNum = 0;
};

/// The losses of one side in one round, each given to the first shot at its stack.
class LossRecords {
public:
    LossRecords() = default;
    explicit LossRecords(std::vector<LossRecord> records);
    [[nodiscard]] const std::vector<LossRecord>& records() const { return records_; }

    /// The ships that `target` loses by one shot: those of its first record not yet given, or 0.
    std::int64_t getDeadNum(UnitNumber target);

private:
    std::vector<LossRecord> records_;
    /// The records of each stack, in list order, from the first not yet given.
    std::unordered_map<UnitNumber, std::vector<std::size_t>> pending_;
    std::unordered_map<UnitNumber, std::size_t> next_;
};

[[nodiscard]] RoundRecord roundStringToTable(std::string_view round, const BattleReport& report);

/// One side's attacks of a round, with the other side's losses; `lookup` is where the losing stacks stand.
[[nodiscard]] std::vector<AttackRecord> getPartsAndLose(std::string_view attacks, std::string_view losses,
                                                        ReportSide lookup, const BattleReport& report);

[[nodiscard]] AttackRecord stringToTable(std::string_view entry, LossRecords& losses);

/// The number before the first "=", or 0.
[[nodiscard]] int getBattleType(std::string_view entry);

/// The non-empty pieces that are numbers.
[[nodiscard]] std::vector<UnitNumber> trim(const std::vector<std::string_view>& pieces);

/// Whether field 1 or field 4 of the round holds a missile attack.
[[nodiscard]] bool getFristHasMissile(std::string_view round);

/// A decimal whole number within 64 bits, with an optional sign; nothing else.
[[nodiscard]] std::optional<std::int64_t> reportNumber(std::string_view text);

/// Like StringUtil::split, without copying: empty pieces are kept, but a last piece that is empty or all
/// blanks is dropped.
[[nodiscard]] std::vector<std::string_view> splitView(std::string_view text, char separator);

}  // namespace qf
