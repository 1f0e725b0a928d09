#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Shared.h"
#include "script/quillfen/battle/model/ReportAddress.h"

namespace qf {

/// One side of a battle as its report names it; the coordinates stay texts. Kept by the row that shows it.
struct MailReportSide {
    std::string union_;
    std::string name;
    std::string x, y, z;
};

/// What mail reads of a report's text: the two sides, the resources won or lost and the rounds. The fleets
/// are left unread, so an army that is no army spoils nothing. The resources and the rounds are views into
/// the text, which the report holds: whatever keeps them past a call holds the report, by shared ownership,
/// and whatever keeps less copies only that.
struct MailReport {
    MailReport() = default;
    // The views point into `text`, so a report is shared, never copied.
    MailReport(const MailReport&) = delete;
    MailReport& operator=(const MailReport&) = delete;

    std::string text;
    std::optional<MailReportSide> first;
    std::optional<MailReportSide> second;
    std::string_view resources;
    std::vector<std::string_view> rounds;
};

[[nodiscard]] Shared<MailReport> readMailReport(std::string text);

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

[[nodiscard]] LostShips computeLoseShip(std::span<const std::string_view> rounds, int flag);

/// The six fields of a round, views into it, turned so that the first three are the reader's; missing
/// fields are empty.
[[nodiscard]] std::array<std::string_view, 6> roundFields(std::string_view round, int flag);

/// An attack or a flagship entry of a round: "type=[who:whom]damage(extra)", as views into the field.
struct RoundEntry {
    std::string_view key;
    std::string_view damage;
    std::string_view extra;
};

/// The entries of a field held by key, a later one replacing an earlier; entries without "=" are skipped.
[[nodiscard]] std::vector<RoundEntry> reviewMoment(std::string_view field);

}  // namespace qf
