#include "script/quillfen/mail/model/BattleReport.h"

#include <map>
#include <unordered_map>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/mvc/instance/model/profile/Json.h"

namespace qf {
namespace {

using Pieces = std::vector<std::string>;

std::string piece(const Pieces& pieces, std::size_t n) {
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : std::string{};
}

std::optional<MailReportSide> sideOf(std::string_view record) {
    if (record.empty()) return std::nullopt;
    const Pieces fields = StringUtil::split(record, ',');
    return MailReportSide{piece(fields, 1), piece(fields, 2), piece(fields, 3), piece(fields, 4),
                          piece(fields, 5)};
}

}  // namespace

MailReport readMailReport(std::string_view text) {
    const Pieces pieces = StringUtil::split(text, '|');
    MailReport report;
    const Pieces sides = StringUtil::split(piece(pieces, 1), '@');
    const std::string firstPart = piece(sides, 2);
    if (const auto end = firstPart.find(';'); end != std::string::npos)
        report.first = sideOf(firstPart.substr(0, end));
    report.second = sideOf(piece(sides, 3));
    report.resources = piece(pieces, 2);
    if (pieces.size() > 2) report.rounds.assign(pieces.begin() + 2, pieces.end());
    return report;
}

BattleMail readBattleMail(std::string_view context) {
    const auto bar = context.find('|');
    const std::string_view flag = context.substr(0, bar);
    const Json json =
        Json::parse(bar == std::string_view::npos ? std::string_view{} : context.substr(bar + 1));
    return {.flag = flag == "2" ? 2 : 1,
            .victory = json["battleResult"].integer() == 1,
            .reachLimit = json["reachLimit"].integer() == 1,
            .reportUrl = json["reportUrl"].text().value_or("")};
}

std::vector<LostShip> reviewship(std::string_view field) {
    std::vector<LostShip> ships;
    for (const std::string& entry : StringUtil::split(field, ',')) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos) continue;
        ships.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    }
    return ships;
}

LostShips computeLoseShip(const std::vector<std::string>& rounds, int flag) {
    std::vector<std::string> order[2];
    std::map<std::string, double> sums[2];
    const auto count = [&](int side, std::string_view field) {
        for (const LostShip& ship : reviewship(field)) {
            if (!sums[side].contains(ship.name)) order[side].push_back(ship.name);
            sums[side][ship.name] += toNumber(ship.num).value_or(0);
        }
    };
    for (const std::string& round : rounds) {
        const Pieces fields = StringUtil::split(round, ';');
        count(flag == 2 ? 1 : 0, piece(fields, 2));
        count(flag == 2 ? 0 : 1, piece(fields, 5));
    }
    LostShips lost;
    for (int side = 0; side < 2; ++side) {
        auto& list = side == 0 ? lost.self : lost.enemy;
        for (const std::string& name : order[side])
            list.push_back({name, StringUtil::format(sums[side][name])});
    }
    return lost;
}

std::vector<std::string> roundFields(std::string_view round, int flag) {
    Pieces fields = StringUtil::split(round, ';');
    fields.resize(6);
    if (flag == 2) std::rotate(fields.begin(), fields.begin() + 3, fields.end());
    return fields;
}

std::vector<RoundEntry> reviewMoment(std::string_view field) {
    std::vector<RoundEntry> entries;
    // Where each key was first listed: a later entry of the same key replaces it in place.
    std::unordered_map<std::string, std::size_t> places;
    for (const std::string& entry : StringUtil::split(field, ',')) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = entry.substr(0, equals);
        const auto bracket = entry.find(']');
        const std::string value = bracket == std::string::npos ? "0" : entry.substr(bracket + 1);
        const auto open = value.find('(');
        RoundEntry read{.key = key, .damage = value.substr(0, open)};
        if (open != std::string::npos) {
            const auto close = value.find(')', open + 1);
            read.extra =
                value.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        }
        if (const auto [place, added] = places.try_emplace(key, entries.size()); added) {
            entries.push_back(std::move(read));
        } else {
            entries[place->second] = std::move(read);
        }
    }
    return entries;
}

}  // namespace qf
