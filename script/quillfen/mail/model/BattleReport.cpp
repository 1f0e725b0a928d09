/*
 * Cuts a battle report's text and a battle mail's context into the pieces that mail shows.
 * readMailReport splits the text once into sides, resources and rounds; roundFields then cuts one
 * round, whose fields reviewship and reviewMoment can read. computeLoseShip makes its own pass
 * over the rounds to sum the losses. Rounds, round fields and RoundEntry are views, so the text
 * they came from must outlive them, while sides and lost ships are copies.
 */
#include "script/quillfen/mail/model/BattleReport.h"

#include <algorithm>
#include <unordered_map>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/quillfen/battle/model/BattleReport.h"
#include "script/stores/Json.h"

namespace qf {
namespace {

using Pieces = std::vector<std::string_view>;

// Places count from 1; 0 or a place past the end gives an empty view.
std::string_view piece(const Pieces& pieces, std::size_t n) {
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : std::string_view{};
}

/// The first `count` pieces as splitView cuts them, without a vector of all the others.
Pieces leadingPieces(std::string_view text, char separator, std::size_t count) {
    Pieces pieces;
    for (std::size_t start = 0; pieces.size() < count;) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            const std::string_view last = text.substr(start);
            // A blank last piece is dropped, so "a,b," gives two pieces, but an empty piece in the
            // middle, as in "a,,b", is kept.
            if (last.find_first_not_of(" \t\r\n") != std::string_view::npos) pieces.push_back(last);
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<MailReportSide> sideOf(std::string_view record) {
    if (record.empty()) return std::nullopt;
    // A short record still makes a side, with its missing fields empty; only an empty record makes
    // none.
    const Pieces fields = leadingPieces(record, ',', 5);
    return MailReportSide{std::string{piece(fields, 1)}, std::string{piece(fields, 2)},
                          std::string{piece(fields, 3)}, std::string{piece(fields, 4)},
                          std::string{piece(fields, 5)}};
}

}  // namespace

Shared<MailReport> readMailReport(std::string text) {
    auto report = std::make_shared<MailReport>();
    report->text = std::move(text);
    // Cut from report->text after the move, because the views must point into the string that the
    // report keeps.
    const Pieces pieces = splitView(report->text, '|');
    const Pieces sides = leadingPieces(piece(pieces, 1), '@', 3);
    const std::string_view firstPart = piece(sides, 2);
    // The first side's record ends at a semicolon; without one the side stays unset.
    if (const auto end = firstPart.find(';'); end != std::string_view::npos)
        report->first = sideOf(firstPart.substr(0, end));
    report->second = sideOf(piece(sides, 3));
    report->resources = piece(pieces, 2);
    // The size test keeps begin() + 2 within the vector when the text has fewer than two pieces.
    if (pieces.size() > 2) report->rounds.assign(pieces.begin() + 2, pieces.end());
    return report;
}

BattleMail readBattleMail(std::string_view context) {
    const auto bar = context.find('|');
    const std::string_view flag = context.substr(0, bar);
    // The test for npos is needed: npos + 1 wraps to 0, so a context without a bar would otherwise
    // be parsed whole as JSON. Only the first bar cuts, so the JSON may hold bars itself.
    const Json json =
        Json::parse(bar == std::string_view::npos ? std::string_view{} : context.substr(bar + 1));
    // Any flag other than exactly "2" reads as the first side.
    return {.flag = flag == "2" ? 2 : 1,
            .victory = json["battleResult"].integer() == 1,
            .reachLimit = json["reachLimit"].integer() == 1,
            .reportUrl = json["reportUrl"].text().value_or("")};
}

std::vector<LostShip> reviewship(std::string_view field) {
    std::vector<LostShip> ships;
    for (const std::string_view entry : splitView(field, ',')) {
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        // A name listed twice stays as two entries here, whereas computeLoseShip adds them up.
        ships.push_back({std::string{entry.substr(0, equals)}, std::string{entry.substr(equals + 1)}});
    }
    return ships;
}

LostShips computeLoseShip(std::span<const std::string_view> rounds, int flag) {
    // Names are views into the rounds until the sums are written out.
    std::vector<std::string_view> order[2];
    // The map keeps no order, so `order` holds the names as first met. Rounds with "a=2,b=1" and
    // then "a=3" give a with 5, then b with 1.
    std::unordered_map<std::string_view, double> sums[2];
    const auto count = [&](int side, std::string_view field) {
        for (const std::string_view entry : splitView(field, ',')) {
            const auto equals = entry.find('=');
            if (equals == std::string_view::npos) continue;
            const std::string_view name = entry.substr(0, equals);
            const auto [sum, added] = sums[side].try_emplace(name, 0);
            if (added) order[side].push_back(name);
            // A count that cannot be read adds 0, yet its name stays in the list.
            sum->second += static_cast<double>(toCount<Long>(entry.substr(equals + 1)).value_or(0));
        }
    };
    for (const std::string_view round : rounds) {
        // The round is read unturned, since the flag picks the side below. With flag 2, fields[1]
        // counts for side 1, the enemy, and fields[4] for side 0, the reader.
        const auto fields = roundFields(round, 1);
        count(flag == 2 ? 1 : 0, fields[1]);
        count(flag == 2 ? 0 : 1, fields[4]);
    }
    LostShips lost;
    for (int side = 0; side < 2; ++side) {
        auto& list = side == 0 ? lost.self : lost.enemy;
        list.reserve(order[side].size());
        for (const std::string_view name : order[side])
            list.push_back({std::string{name}, StringUtil::format(sums[side][name])});
    }
    return lost;
}

std::array<std::string_view, 6> roundFields(std::string_view round, int flag) {
    std::array<std::string_view, 6> fields;
    // The limit of six pieces keeps the copy below inside the array.
    const Pieces read = leadingPieces(round, ';', fields.size());
    std::copy(read.begin(), read.end(), fields.begin());
    // Fields 1 to 6 come out as 4, 5, 6, 1, 2, 3.
    if (flag == 2) std::rotate(fields.begin(), fields.begin() + 3, fields.end());
    return fields;
}

std::vector<RoundEntry> reviewMoment(std::string_view field) {
    std::vector<RoundEntry> entries;
    // Where each key was first listed: a later entry of the same key replaces it in place.
    std::unordered_map<std::string_view, std::size_t> places;
    for (const std::string_view entry : splitView(field, ',')) {
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = entry.substr(0, equals);
        const auto bracket = entry.find(']');
        const std::string_view value = bracket == std::string_view::npos ? "0" : entry.substr(bracket + 1);
        const auto open = value.find('(');
        // "7=[1:2]350(20)" gives key 7, damage 350 and extra 20. Without "(" the position is npos
        // and the whole value is the damage.
        RoundEntry read{.key = key, .damage = value.substr(0, open)};
        if (open != std::string_view::npos) {
            const auto close = value.find(')', open + 1);
            // Without a closing ")" the extra runs to the end of the value.
            read.extra = value.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
        }
        if (const auto [place, added] = places.try_emplace(key, entries.size()); added) {
            entries.push_back(read);
        } else {
            entries[place->second] = read;
        }
    }
    return entries;
}

}  // namespace qf
