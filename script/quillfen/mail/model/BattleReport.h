#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// The address of a report: the base address followed directly by the key. Nothing when the base is empty,
/// when the key holds blanks, control characters or a ".." segment, or when the result would leave the base's
/// scheme, host or port.
[[nodiscard]] std::optional<std::string> reportAddress(std::string_view base, std::string_view key);

/// One side of a battle as its report names it; the coordinates stay texts.
struct BattleSide {
    std::string union_;
    std::string name;
    std::string x, y, z;
};

/// What mail reads of a report's text: the two sides, the resources won or lost and the rounds. The fleets
/// are left unread, so an army that is no army spoils nothing.
struct BattleReport {
    std::optional<BattleSide> first;
    std::optional<BattleSide> second;
    std::string resources;
    std::vector<std::string> rounds;
};

[[nodiscard]] BattleReport readBattleReport(std::string_view text);

/// The context of a battle's mail: which side the reader fought on, and the report's result.
struct BattleMail {
    /// 1 for the first side, 2 for the second.
    int flag = 1;
    bool victory = false;
    bool reachLimit = false;
    std::string reportUrl;
};

[[nodiscard]] BattleMail readBattleMail(std::string_view context);

struct LostShip {
    std::string name;
    std::string num;
};

/// The "name=count" entries of a round's field, in order; entries without "=" are skipped.
[[nodiscard]] std::vector<LostShip> reviewship(std::string_view field);

/// The ships that each side lost over all rounds, summed by name, with the reader's first.
struct LostShips {
    std::vector<LostShip> self;
    std::vector<LostShip> enemy;
};

[[nodiscard]] LostShips computeLoseShip(const std::vector<std::string>& rounds, int flag);

/// The six fields of a round, turned so that the first three are the reader's; missing fields are empty.
[[nodiscard]] std::vector<std::string> roundFields(std::string_view round, int flag);

/// An attack or a flagship entry of a round: "type=[who:whom]damage(extra)".
struct RoundEntry {
    std::string key;
    std::string damage;
    std::string extra;
};

/// The entries of a field held by key, a later one replacing an earlier; entries without "=" are skipped.
[[nodiscard]] std::vector<RoundEntry> reviewMoment(std::string_view field);

}  // namespace qf
