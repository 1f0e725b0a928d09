/*
 * Parses a battle report in two stages. readReport splits the text into armies, places, rewards
 * and round strings and builds the name tables; roundStringToTable later turns one round string
 * into attacks and needs that finished report to match loss names with stacks. Within a round, one
 * side's losses become a LossRecords that the attacks against it draw on in turn, so the order of
 * parsing decides which shot sinks the ships. Text that does not parse gives empty values or
 * zeros. The pieces are views into the caller's text, which must outlive them; what the records
 * keep is copied.
 */
#include "script/quillfen/battle/model/BattleReport.h"

#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/OutsideJson.h"
#include "script/base/util/Number.h"
#include "script/quillfen/battle/model/BattleConfig.h"

namespace qf {
namespace {

constexpr std::size_t kPlayedEntries = 5;
/// Entries are played 1, 2, 3, 5, 4; a sixth never is.
constexpr std::array<std::size_t, kPlayedEntries> kPlayOrder{0, 1, 2, 4, 3};

// Without the separator the whole text comes back, since substr stops at the end; after() gives an
// empty view in that case. Both cut at the first separator, so "3=[7:9]50" gives "3" and
// "[7:9]50".
std::string_view before(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

std::string_view after(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
}

/// Calls `each` with every piece between separators that is a number, in order: trim(splitView(...)) without
/// the two lists.
template <class Each>
void forEachNumber(std::string_view text, char separator, Each&& each) {
    while (true) {
        const std::size_t end = text.find(separator);
        // The piece is handed over before the test for the end, so the last one counts too. An
        // empty piece is no number: "7##9#" calls `each` with 7 and 9.
        if (const auto number = reportNumber(text.substr(0, end))) each(*number);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// Lets short input read as empty fields, so callers can ask for a fixed position without checking
// the size.
std::string_view fieldAt(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view{};
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<std::int64_t> jsonNumber(const nlohmann::json& value) {
    // The library counts unsigned values as integers too. They are kept out here because one above
    // 2^63 - 1 needs the range check below before it can be converted.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_float()) {
        // Fractions round down: 2.9 reads as 2 and -2.5 as -3.
        const double number = std::floor(value.get<double>());
        // 2^63 is the first double that no int64 holds.
        constexpr double kBeyond = 9223372036854775808.0;
        // The bounds differ because -2^63 fits an int64 and 2^63 does not. Casting a double from
        // outside the range is undefined, so the test has to come before the cast.
        if (!std::isfinite(number) || number >= kBeyond || number < -kBeyond) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_string()) return reportNumber(value.get_ref<const std::string&>());
    return std::nullopt;
}

/// A member that is absent reads as 0; one that is there and no number fails the stack.
bool readMember(const nlohmann::json& stack, const char* name, std::int64_t& into) {
    const auto found = stack.find(name);
    // A null counts as absent. `into` then keeps the value it came with, the 0 of a fresh
    // ReportStack.
    if (found == stack.end() || found->is_null()) return true;
    const auto number = jsonNumber(*found);
    if (!number) return false;
    into = *number;
    return true;
}

std::optional<std::vector<ReportStack>> readStacks(std::string_view army) {
    // The list runs from the first "[" to the last "]", so brackets nested in it stay inside and
    // the flagship's head in front is left out.
    const std::size_t open = army.find('[');
    const std::size_t close = army.rfind(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;

    const auto parsed = parseOutsideJson(army.substr(open, close - open + 1));
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;

    std::vector<ReportStack> stacks;
    stacks.reserve(parsed.size());
    for (const nlohmann::json& entry : parsed) {
        if (!entry.is_object()) return std::nullopt;
        ReportStack stack;
        // A missing name, or one that is no string, only leaves the name empty. An entry that is
        // no object or a number that does not read fails the whole army instead.
        if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) {
            stack.name = name->get<std::string>();
        }
        if (!readMember(entry, "templateId", stack.templateId) || !readMember(entry, "num", stack.num) ||
            !readMember(entry, "hp", stack.hp)) {
            return std::nullopt;
        }
        stacks.push_back(std::move(stack));
    }
    return stacks;
}

/// `army` is "flagship,hp#...[stacks]...".
std::optional<ReportArmy> readArmy(std::string_view army) {
    // before() returns the whole text when there is no "#", so its presence is checked first.
    // "12,3000#[...]" gives flagship 12 with 3000 hp, and further fields of the head are ignored.
    if (army.find('#') == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> head = splitView(before(army, '#'), ',');
    if (head.size() < 2) return std::nullopt;
    const auto heroId = reportNumber(head[0]);
    const auto heroHp = reportNumber(head[1]);
    if (!heroId || !heroHp) return std::nullopt;
    auto stacks = readStacks(army);
    if (!stacks) return std::nullopt;
    return ReportArmy{.heroId = *heroId, .heroHp = *heroHp, .stacks = std::move(*stacks)};
}

ReportPlace readPlace(std::string_view place) {
    const std::vector<std::string_view> pieces = splitView(place, ',');
    ReportPlace read;
    read.alliance = fieldAt(pieces, 0);
    read.name = fieldAt(pieces, 1);
    // A coordinate that is missing or no number stays without a value, which keeps it apart from a
    // real 0.
    read.x = reportNumber(fieldAt(pieces, 2));
    read.y = reportNumber(fieldAt(pieces, 3));
    read.z = reportNumber(fieldAt(pieces, 4));
    return read;
}

std::unordered_map<std::string, UnitNumber> byName(const std::optional<ReportArmy>& army) {
    std::unordered_map<std::string, UnitNumber> names;
    if (!army) return names;
    names.reserve(army->stacks.size());
    // try_emplace leaves a key that is already there alone, so the first of several stacks with
    // one name wins.
    for (const ReportStack& stack : army->stacks)
        names.try_emplace(stack.name, stack.templateId);
    return names;
}

LossRecords lossRecords(std::string_view losses, ReportSide lookup, const BattleReport& report) {
    std::vector<LossRecord> records;
    for (const std::string_view piece : splitView(losses, ',')) {
        if (piece.find('=') == std::string_view::npos) continue;
        const std::vector<std::string_view> parts = splitView(piece, '=');
        const std::string_view name = fieldAt(parts, 0);
        // A count that does not read becomes 0, and getDeadNum passes over such a record.
        const std::int64_t num = reportNumber(fieldAt(parts, 1)).value_or(0);
        // A name without a stack gives a record with no id, which records() lists but no shot can
        // claim. A name that comes twice gives two records, claimed one after the other.
        records.push_back({.name = std::string{name},
                           .num = num,
                           .id = report.stackIdByName(name, lookup),
                           .lastNum = num});
    }
    return LossRecords{std::move(records)};
}

}  // namespace

std::vector<std::string_view> splitView(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            const std::string_view last = text.substr(start);
            // Only the last piece is tested, so an empty piece in the middle keeps its place and
            // the later fields keep their index. "a,,b," gives "a", an empty piece and "b"; an
            // empty text gives no pieces.
            if (!isBlank(last)) pieces.push_back(last);
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<std::int64_t> reportNumber(std::string_view text) {
    // By hand rather than through the library, since an attack may name ten thousand targets.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // A sign with no digits after it is no number either.
    if (text.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    // Up to 18 digits cannot overflow.
    if (constexpr std::size_t kSafeDigits = 18; text.size() <= kSafeDigits) {
        for (const char c : text) {
            // A character below "0" wraps round to a huge unsigned value, so the one test against
            // 9 refuses what lies on either side of the digits.
            const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
            if (digit > 9) return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
        return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    }
    // Length alone refuses nothing here, since leading zeros may make a small number long. The
    // loop catches what passes 64 unsigned bits, and the test after it what passes the signed
    // range.
    for (const char c : text) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
        if (digit > 9 || __builtin_mul_overflow(magnitude, 10U, &magnitude) ||
            __builtin_add_overflow(magnitude, digit, &magnitude)) {
            return std::nullopt;
        }
    }
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // A negative number may reach one further than a positive one, to 2^63.
    if (magnitude > kMost + (negative ? 1 : 0)) return std::nullopt;
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // The magnitude 2^63 has no positive int64 to negate, so the minimum is returned directly.
    return magnitude == kMost + 1 ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
}

std::optional<UnitNumber> BattleReport::stackIdByName(std::string_view name, ReportSide side) const {
    const auto& names = side == ReportSide::Defender ? defenderByName : attackerByName;
    const auto found = names.find(std::string{name});
    if (found == names.end()) return std::nullopt;
    return found->second;
}

std::optional<ArmyPair> stringToArmyTable(std::string_view text) {
    // Cut at "@", the first piece is the attacker's army. The second holds the attacker's place, a
    // ";" and then the defender's army, which is why that ";" is required.
    const std::vector<std::string_view> pieces = splitView(before(text, '|'), '@');
    if (pieces.size() < 2) return std::nullopt;
    if (pieces[1].find(';') == std::string_view::npos) return std::nullopt;
    auto attacker = readArmy(pieces[0]);
    auto defender = readArmy(after(pieces[1], ';'));
    if (!attacker || !defender) return std::nullopt;
    return ArmyPair{std::move(*attacker), std::move(*defender)};
}

std::vector<std::string> readRounds(std::string_view text) {
    std::vector<std::string_view> fields = splitView(text, '|');
    std::vector<std::string> rounds;
    // With fewer than two fields the subtraction would wrap round to a huge size.
    if (fields.size() > 2) rounds.reserve(fields.size() - 2);
    for (std::size_t index = 2; index < fields.size(); ++index)
        rounds.emplace_back(fields[index]);
    return rounds;
}

std::vector<ReportReward> readRewards(std::string_view field) {
    std::vector<ReportReward> rewards;
    for (const std::string_view entry : splitView(field, ';')) {
        const std::vector<std::string_view> parts = splitView(entry, ',');
        const auto rtype = reportNumber(fieldAt(parts, 0));
        const auto id = reportNumber(fieldAt(parts, 1));
        const auto num = reportNumber(fieldAt(parts, 2));
        // An entry that lacks one of its three numbers, or whose type does not fit an int, is
        // skipped alone and the rest are kept. "1,20,300" gives rtype 1, id 20 and num 300.
        if (!rtype || !id || !num || *rtype < std::numeric_limits<int>::min() ||
            *rtype > std::numeric_limits<int>::max()) {
            continue;
        }
        rewards.push_back({.rtype = static_cast<int>(*rtype), .id = *id, .num = *num});
    }
    return rewards;
}

BattleReport readReport(std::string_view text) {
    BattleReport report;
    if (auto armies = stringToArmyTable(text)) {
        report.attacker = std::move(armies->attacker);
        report.defender = std::move(armies->defender);
    }
    // The places are read apart from the armies, so a report whose stacks fail can still name both
    // sides.
    const std::vector<std::string_view> armies = splitView(before(text, '|'), '@');
    report.attackerPlace = readPlace(before(fieldAt(armies, 1), ';'));
    report.defenderPlace = readPlace(fieldAt(armies, 2));
    report.rewards = readRewards(fieldAt(splitView(text, '|'), 1));
    report.rounds = readRounds(text);
    // The name tables are built from the armies stored above and stay empty when those failed.
    report.attackerByName = byName(report.attacker);
    report.defenderByName = byName(report.defender);
    return report;
}

LossRecords::LossRecords(std::vector<LossRecord> records) : records_(std::move(records)) {
    for (std::size_t index = 0; index < records_.size(); ++index) {
        // Positions in records_ are kept rather than pointers, so they still hold when the object
        // is copied or moved.
        if (records_[index].id) pending_[*records_[index].id].push_back(index);
    }
}

std::int64_t LossRecords::getDeadNum(UnitNumber target) {
    if (pending_.empty()) return 0;
    const auto found = pending_.find(target);
    if (found == pending_.end()) return 0;
    // Where the last search for this target stopped, starting at 0. The records before it are
    // given or had no ships, so many shots at one stack do not walk over them again.
    std::size_t& next = next_[target];
    for (; next < found->second.size(); ++next) {
        LossRecord& record = records_[found->second[next]];
        // With records of 5, 0 and 3 for one stack, successive calls return 5, 3 and then 0. Only
        // lastNum is cleared; num keeps the count for readers of records().
        if (record.lastNum > 0) {
            record.lastNum = 0;
            ++next;
            return record.num;
        }
    }
    return 0;
}

int getBattleType(std::string_view entry) {
    if (entry.empty()) return 0;
    const auto number = reportNumber(before(entry, '='));
    // A number outside 0 to the largest int would not survive the cast, so it reads as 0.
    if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(*number);
}

std::vector<UnitNumber> trim(const std::vector<std::string_view>& pieces) {
    std::vector<UnitNumber> numbers;
    numbers.reserve(pieces.size());
    for (const std::string_view piece : pieces) {
        if (const auto number = reportNumber(piece)) numbers.push_back(*number);
    }
    return numbers;
}

AttackRecord stringToTable(std::string_view entry, LossRecords& losses) {
    AttackRecord record{.battleType = getBattleType(entry)};
    const std::string_view body = after(entry, '=');
    const std::size_t open = body.find('[');
    // The search starts at "[", so an earlier "]" cannot make the length of the bracket negative.
    const std::size_t close = open == std::string_view::npos ? open : body.find(']', open);
    // Such an entry keeps its type but has no damage and no shots, and it claims no losses.
    if (body.empty() || close == std::string_view::npos || !weaponType(record.battleType)) return record;

    const std::string_view bracket = body.substr(open + 1, close - open - 1);
    // The number between "]" and an optional "(": "[1#2:7#8]100(x)" gives a total of 100,
    // attackers 1 and 2, and targets 7 and 8.
    const std::int64_t total = reportNumber(before(body.substr(close + 1), '(')).value_or(0);
    const std::vector<UnitNumber> attackers = trim(splitView(before(bracket, ':'), '#'));

    const std::string_view targets = after(bracket, ':');
    // Shares the total among the targets, so 100 over four is 25 for each. With no targets the
    // total stays whole, which also avoids a division by zero.
    const auto shareOf = [total](std::size_t count) {
        return count == 0 ? total : ceilDiv(total, static_cast<std::int64_t>(count));
    };
    const auto countOf = [](std::string_view numbers) {
        std::size_t count = 0;
        forEachNumber(numbers, '#', [&](UnitNumber) { ++count; });
        return count;
    };

    // Fighters get one part for each attacker and no target; the targets only divide the damage.
    // getDeadNum is not called, so the losses stay for the side's other attacks.
    if (record.battleType == toInt(BattleType::Fighter)) {
        record.damage = shareOf(countOf(targets));
        // Of 20 attackers 16 fly, and the other 4 only raise unflownCount.
        const std::size_t flown = std::min(attackers.size(), kMostShotsOfAttack);
        record.parts.reserve(flown);
        for (std::size_t index = 0; index < flown; ++index)
            record.parts.push_back({.attack = attackers[index]});
        record.unflownCount = attackers.size() - flown;
        return record;
    }
    // The pairing below falls back on the first attacker, so there must be one. Without any, only
    // the damage is set and no loss is claimed.
    if (attackers.empty()) {
        record.damage = shareOf(countOf(targets));
        return record;
    }
    record.parts.reserve(kMostShotsOfAttack);
    // Where each target's settled losses are, so that they add up in one pass.
    std::unordered_map<UnitNumber, std::size_t> settled;
    std::size_t index = 0;
    // One pass over the targets, which a hostile report names by the ten thousand, with no list of them.
    forEachNumber(targets, '#', [&](UnitNumber target) {
        // Attackers and targets pair by position, and the first attacker takes the targets left
        // over: 1#2 against 7#8#9 gives 1 at 7, 2 at 8 and 1 at 9.
        const UnitNumber attacker = index < attackers.size() ? attackers[index] : attackers.front();
        // The loss is claimed even for a shot that will not fly. Otherwise its ships would go to a
        // later attack or to none.
        const ReportShot shot{.attack = attacker, .target = target, .deadNum = losses.getDeadNum(target)};
        // The index rises for each target, flown or not, because the damage is shared by the full
        // count afterwards.
        if (index++ < kMostShotsOfAttack) return record.parts.push_back(shot);
        ++record.unflownCount;
        if (shot.deadNum == 0) return;
        // The size is the position that the shot takes if it is added now. A later shot at the
        // same target finds it there, so losses of 5 and 3 become one entry of 8.
        const auto [place, added] = settled.try_emplace(target, record.unflown.size());
        if (added) {
            record.unflown.push_back(shot);
        } else {
            std::int64_t& sum = record.unflown[place->second].deadNum;
            sum = addSaturating(sum, shot.deadNum);
        }
    });
    record.damage = shareOf(index);
    return record;
}

std::vector<AttackRecord> getPartsAndLose(std::string_view attacks, std::string_view losses,
                                          ReportSide lookup, const BattleReport& report) {
    // One set of losses serves all attacks of the side, so what one attack has claimed the next
    // does not get again.
    LossRecords records = lossRecords(losses, lookup, report);
    const std::vector<std::string_view> entries = splitView(attacks, ',');
    std::vector<AttackRecord> played;
    // The entries are parsed in the order of play because parsing claims losses: the fifth entry
    // has its pick before the fourth.
    for (const std::size_t index : kPlayOrder) {
        // Missing and empty entries are left out, so a position in the result need not be that of
        // the entry in the report.
        if (index < entries.size() && !entries[index].empty())
            played.push_back(stringToTable(entries[index], records));
    }
    return played;
}

RoundRecord roundStringToTable(std::string_view round, const BattleReport& report) {
    if (round.find('=') == std::string_view::npos) return {};
    const std::vector<std::string_view> fields = splitView(round, ';');
    RoundRecord record;
    // The attacks in field 0 cause the losses in field 4, whose names stand among the defender's
    // stacks; fields 3 and 1 mirror this. Finding a "=" also proves that the field exists, so it
    // can be indexed directly.
    if (fieldAt(fields, 0).find('=') != std::string_view::npos) {
        record.attack = getPartsAndLose(fields[0], fieldAt(fields, 4), ReportSide::Defender, report);
    }
    if (fieldAt(fields, 3).find('=') != std::string_view::npos) {
        record.defense = getPartsAndLose(fields[3], fieldAt(fields, 1), ReportSide::Attacker, report);
    }
    return record;
}

bool getFristHasMissile(std::string_view round) {
    const std::vector<std::string_view> fields = splitView(round, ';');
    // Needs no report, since only the types are read. Unlike getPartsAndLose it also looks at
    // entries past the fifth.
    for (const std::string_view field : {fieldAt(fields, 0), fieldAt(fields, 3)}) {
        for (const std::string_view entry : splitView(field, ',')) {
            if (getBattleType(entry) == toInt(BattleType::Missile)) return true;
        }
    }
    return false;
}

}  // namespace qf
