/*
 * Turns a mail as sent into the record that the screens show. reviewMailDate copies the mail,
 * works out its remaining life and its tab, then goes by mail type: letters take sender and
 * alliance from the name itself, notices pass through applyNoticeTexts and reports through
 * applyReportTexts. Both combine the mail sheet's texts with pieces cut from the mail's title or
 * context. A missing piece becomes "" or nothing, so a mail with few fields shows gaps in its
 * text. The sheets, l_lang and l_packageDefine have to be in place before a mail is read.
 */
#include "script/stores/MailRecord.h"

#include <algorithm>
#include <vector>

#include "script/base/enum/Enum_Mail.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AllianceTag.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Json.h"

namespace qf {
namespace {

using Pieces = std::vector<std::string>;

/// The n-th piece from 1; "" past the end.
std::string piece(const Pieces& pieces, std::size_t n) {
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : std::string{};
}

// Unlike piece, tells a missing part from an empty one, so a sheet title without a second part
// leaves the record's second line unset instead of blank.
std::optional<std::string> pieceIfAny(const Pieces& pieces, std::size_t n) {
    if (n < 1 || n > pieces.size()) return std::nullopt;
    return pieces[n - 1];
}

Pieces commas(std::string_view text) {
    return StringUtil::split(text, ',');
}

Pieces bars(std::string_view text) {
    return StringUtil::split(text, '|');
}

// Values match the placeholders by position, the first one going to {0}, so the order of each
// caller's list has to agree with the sheet's text.
std::string fill(std::string_view text, const Pieces& values) {
    const std::vector<TextArgument> arguments(values.begin(), values.end());
    return StringUtil::getReplacedText(text, arguments);
}

template <class... Args>
std::string clientText(std::string_view key, const Args&... args) {
    return l_lang->getClientText(key, args...);
}

// Drops the fraction toward zero: "3.9" gives 3. The bounds lie just inside a 32-bit int, whose
// largest value is 2147483647, because casting a double beyond that range has no defined result.
std::optional<int> wholeNumber(std::string_view text) {
    const auto number = toNumber(text);
    if (!number || *number < -2e9 || *number > 2e9) return std::nullopt;
    return static_cast<int>(*number);
}

/// Empty, "0" or no number: the mail carries no time.
bool hasNoTime(std::string_view context) {
    const auto number = toLong(context);
    return !number || *number == 0;
}

/// "" for a time that does not read.
std::string formattedTime(std::string_view millis) {
    const auto time = toLong(millis);
    return time ? StringUtil::formatTiemForEnglish(*time, l_packageDefine->g_language) : std::string{};
}

std::string galaxyName(std::optional<int> galaxyId) {
    if (!galaxyId) return {};
    return std::string{l_cfg2profile->world_galaxy.getGalaxyName(*galaxyId)};
}

/// The galaxy at a column and row that a report names; nothing for a place off the world's grid.
std::optional<int> galaxyAt(std::string_view column, std::string_view row) {
    const auto x = wholeNumber(column);
    const auto y = wholeNumber(row);
    if (!x || !y || !withinRange(*x, 1, MAX_X) || !withinRange(*y, 1, MAX_Y)) return std::nullopt;
    return galaxyIdAt({.x = *x, .y = *y});
}

/// The level and name of a monster group, for the "{0}" and "{1}" of a report's second line.
Pieces monsterGroup(int groupId) {
    const auto& groups = l_cfg2profile->monster_Monster_Group;
    return {StringUtil::format(groups.getGroupLv<int>(groupId)), std::string{groups.getMonsterName(groupId)}};
}

std::string goalBranch(std::string_view goalId) {
    return StringUtil::format(l_cfg2profile->target_goal.getGoalBranch<int>(std::string{goalId}));
}

/// The comma-fields of the JSON key `title`, or nothing when the text has no such key.
std::optional<Pieces> jsonTitleFields(std::string_view text) {
    // Text that is no JSON parses to an absent value, whose "title" is absent too, so a plain text
    // needs no check of its own.
    const auto title = Json::parse(text)["title"].text();
    if (!title) return std::nullopt;
    return commas(*title);
}

// The mail sheet's texts for one template: T is its title, C its context, S its sender and D its
// item description. For reports, T may hold two parts split by '|', which become the record's two
// title lines.
struct SheetTexts {
    std::string T, C, S, D;
};

SheetTexts sheetTexts(int templateId) {
    const auto& sheet = l_cfg2profile->mail_mail;
    return {std::string{sheet.getTitle(templateId)}, std::string{sheet.getContext(templateId)},
            std::string{sheet.getSender(templateId)}, std::string{sheet.getItemDesc(templateId)}};
}

// Splits a name such as "(ABC)Bob": union_ comes from "ABC" and sendName becomes "Bob". Without a
// closed pair of brackets the name stays whole, and union_ is set to "" for Mail1 but left unset
// for the other types.
void readSender(MailRecord& record) {
    const auto open = record.sendName.find('(');
    const auto close = open == std::string::npos ? open : record.sendName.find(')', open + 1);
    if (close != std::string::npos) {
        record.union_ = allianceTag(record.sendName.substr(open + 1, close - open - 1));
        // Has to follow the line above, which still cuts the tag out of the full name. Everything
        // up to ')' goes, even text before '('. A bare "(ABC)" leaves "", and reviewMailDate then
        // puts in the sheet's sender.
        record.sendName = record.sendName.substr(close + 1);
    } else if (record.mailType == toInt(MailType::Mail1)) {
        record.union_ = "";
    }
}

/// Table A: notices and alliance mails.
void applyNoticeTexts(MailRecord& record, const WireMail& mail, const SheetTexts& sheet) {
    const std::string& context = mail.context;
    const Pieces fields = commas(context);
    // Overwrites both title lines, even with nothing, but touches desc only when a text is given.
    // Otherwise desc keeps the sheet's context that reviewMailDate filled in before the call.
    const auto set = [&](std::optional<std::string> title1, std::optional<std::string> title2,
                         std::optional<std::string> desc) {
        record.title1 = std::move(title1);
        record.title2 = std::move(title2);
        if (desc) record.desc = std::move(desc);
    };
    switch (MailTemplate{mail.mailBeanId}) {
        case MailTemplate::AllianceWarReward:
            // The amount is the second bar part of the context: "7|300" puts 300 into the text,
            // and a context without a bar puts in "".
            return set(sheet.T, sheet.D,
                       clientText("Profile_Mail_LianMengZhan_DESC", piece(bars(context), 2)));
        case MailTemplate::AllianceWarWon:
            // With the context "12,34,Foo" the second line gets all three fields, while desc names
            // the galaxy at column 12, row 34, or "" if that place is off the grid.
            return set(sheet.T, fill(sheet.D, {piece(fields, 1), piece(fields, 2), piece(fields, 3)}),
                       clientText("Profile_Mail_LianMengZhan_WIN",
                                  galaxyName(galaxyAt(piece(fields, 1), piece(fields, 2)))));
        case MailTemplate::AllianceScore: return set(sheet.T, sheet.D, sheet.D);
        case MailTemplate::TerritoryReward:
            return set(sheet.T, sheet.D,
                       clientText("Profile_Mail_LianMengLDZ_reRen", piece(bars(context), 2)));
        case MailTemplate::TerritoryWon: {
            // Here the whole context is the galaxy's id. If it is no number, the name is "" in
            // both texts.
            const std::string name = galaxyName(wholeNumber(context));
            return set(sheet.T, fill(sheet.D, {name}), clientText("Profile_Mail_LianMengLDZ_WIN", name));
        }
        default: break;
    }
    if (mail.mailBeanId >= toInt(MailTemplate::VipStarted) &&
        mail.mailBeanId <= toInt(MailTemplate::FreeNotice)) {
        record.sendName = sheet.S;
    }
    switch (MailTemplate{mail.mailBeanId}) {
        case MailTemplate::VipStarted: {
            if (hasNoTime(context)) {
                const std::string none = clientText("Profile_Mail_VIP_STATE_2");
                return set(sheet.T, none, none + clientText("Profile_Mail_VIP_STATE_3"));
            }
            const std::string until = fill(sheet.D, {formattedTime(context)});
            return set(sheet.T, until, until + clientText("Profile_Mail_VIP_STATE_3"));
        }
        case MailTemplate::VipEnding:
            return set(sheet.T, sheet.D,
                       hasNoTime(context)
                           ? sheet.D
                           : sheet.D + clientText("Profile_Mail_VIP_STATE_1", formattedTime(context)));
        case MailTemplate::LoginReward:
            return set(sheet.T, sheet.D,
                       hasNoTime(context) ? clientText("Profile_Mail_dengLuJiangLi_DESC_0")
                                          : clientText("Profile_Mail_dengLuJiangLi_DESC_1", context));
        case MailTemplate::Muted: {
            // Compared as text, because a context that carries a time has a second field after the
            // comma.
            if (context.empty() || context == "0") {
                const std::string none = clientText("Profile_Mail_jinYan_0");
                return set(sheet.T, none, none + clientText("Profile_Mail_jinYan_1"));
            }
            // With the second field missing, only title1 is set, and desc stays as filled before.
            if (fields.size() < 2) return set(sheet.T, std::nullopt, std::nullopt);
            // The fields change places: the second one of the context goes to {0} and the time,
            // which is the first, to {1}.
            const std::string until = fill(sheet.D, {piece(fields, 2), formattedTime(piece(fields, 1))});
            return set(sheet.T, until, until + clientText("Profile_Mail_jinYan_1"));
        }
        case MailTemplate::Unmuted: return set(sheet.T, sheet.D, clientText("Profile_Mail_jieChuJinYan"));
        // Reads the mail as sent, so an empty title stays empty here, although record.title has
        // already taken the sheet's.
        case MailTemplate::FreeNotice: return set(sheet.T, mail.title, context);
        default: return set(std::nullopt, std::nullopt, std::nullopt);
    }
}

/// The second line of an exploration report: what was found at the point, or at the star.
std::optional<std::string> exploreLine(int templateId, const std::optional<std::string>& line,
                                       const Pieces& values) {
    if (!line) return std::nullopt;
    const auto& explore = l_cfg2profile->explore_explore;
    const std::string point = piece(values, 1);
    switch (MailTemplate{templateId}) {
        // Values of "500,3" give the amount 500 and the text Star_ResType_Name3. An empty amount
        // counts as 1, and a type that is missing, unreadable or 0 counts as type 1.
        case MailTemplate::StarResources: {
            const std::string amount = point.empty() ? "1" : point;
            const auto type = wholeNumber(piece(values, 2)).value_or(0);
            return fill(*line,
                        {amount, clientText("Star_ResType_Name" + StringUtil::format(type == 0 ? 1 : type))});
        }
        case MailTemplate::Explore: {
            const std::string stage = StringUtil::format(explore.getExploreStage<int>(point));
            return fill(*line, {stage, clientText("EXPLOREINFO_NAME_" + stage)});
        }
        // Only ExploreMonster comes here, as the caller passes just the ids 20 to 22. The first
        // bar part of the point's monster entry is the group; if it does not read, the line is
        // filled with no values.
        default: {
            const auto group = wholeNumber(piece(bars(explore.getExploreMonster(point)), 1));
            return fill(*line, group ? monsterGroup(*group) : Pieces{});
        }
    }
}

/// Table B: reports.
void applyReportTexts(MailRecord& record, const WireMail& mail, const SheetTexts& sheet) {
    record.sendName = sheet.S;
    const int id = mail.mailBeanId;
    // Battle and BattleBack (16 and 17) may part their title fields with '|' as well as ',', so
    // "a|b,c" yields three values. For other templates a '|' stays inside its field.
    const bool pairedTitle = id >= toInt(MailTemplate::Battle) && id <= toInt(MailTemplate::BattleBack);
    const Pieces values = commas(pairedTitle ? StringUtil::replaceAll(mail.title, "|", ",") : mail.title);
    const Pieces titleBars = bars(sheet.T);
    const auto bar1 = pieceIfAny(titleBars, 1);
    const auto bar2 = pieceIfAny(titleBars, 2);
    const auto filled = [](const std::optional<std::string>& text,
                           const Pieces& with) -> std::optional<std::string> {
        if (!text) return std::nullopt;
        return fill(*text, with);
    };
    const Pieces contextFields = commas(mail.context);

    // Ids 16 to 19 share the first line, made of values 1 to 3. They differ in what follows: for
    // 16 and 17 values 4 and 5 go straight into the second line, for 18 and 19 value 4 is a
    // monster group to look up.
    if (id >= toInt(MailTemplate::Battle) && id <= toInt(MailTemplate::MonsterBack)) {
        record.title1 = filled(bar1, {piece(values, 1), piece(values, 2), piece(values, 3)});
        record.desc = sheet.C;
        if (id <= toInt(MailTemplate::BattleBack)) {
            record.title2 = filled(bar2, {piece(values, 4), piece(values, 5)});
            return;
        }
        const auto group = wholeNumber(piece(values, 4));
        // title1 and desc are already set at this point; title2 and monsterName stay unset when
        // there is no group.
        if (!group || *group == 0) return;
        const Pieces monster = monsterGroup(*group);
        record.title2 = filled(bar2, monster);
        record.monsterName = monster[1];
        return;
    }
    if (id >= toInt(MailTemplate::StarResources) && id <= toInt(MailTemplate::ExploreMonster)) {
        record.title1 = bar1;
        record.title2 = exploreLine(id, bar2, values);
        const auto fields = jsonTitleFields(mail.context);
        // The fields from the context's JSON are used only when the mail's own title is not empty.
        // Otherwise the sheet's text is shown as it stands, with nothing filled in.
        record.desc = fields && !mail.title.empty() ? fill(sheet.C, *fields) : sheet.C;
        return;
    }
    switch (MailTemplate{id}) {
        case MailTemplate::Scout: {
            record.title1 = sheet.T;
            // For a scout report the JSON sits in the mail's title, not in its context as for the
            // explorations above.
            const auto fields = jsonTitleFields(mail.title);
            record.desc = fields ? fill(sheet.C, *fields) : sheet.C;
            return;
        }
        case MailTemplate::PlainText:
            record.title1 = sheet.T;
            record.desc = mail.context;
            return;
        case MailTemplate::PersonalTarget:
        case MailTemplate::WorldTarget:
            record.title1 = sheet.T;
            record.title2 = sheet.D;
            record.desc = clientText(MailTemplate{id} == MailTemplate::PersonalTarget
                                         ? "Profile_Mail_geRenMuBiao_REWARD"
                                         : "Profile_Mail_shiJieMuBiao_REWARD",
                                     goalBranch(mail.context));
            return;
        case MailTemplate::AttackWarning: {
            record.title1 = sheet.D;
            record.title2 = sheet.D;
            // Only the first comma-field counts, and its bar parts fill the text: "a|b|c|d,e"
            // passes on a, b, c and d.
            const std::string first = piece(contextFields, 1);
            const Pieces parts = bars(first);
            record.desc = first.empty() ? clientText("Profile_Mail_ATTACKED_0")
                                        : clientText("Profile_Mail_ATTACKED_1", piece(parts, 1),
                                                     piece(parts, 2), piece(parts, 3), piece(parts, 4));
            record.sendName = clientText("Profile_Mail_informationStation");
            return;
        }
        // Leaves desc unset, so its label keeps the text it had.
        case MailTemplate::ActivityReward:
            record.title1 = sheet.T;
            record.title2 = clientText("Profile_Mail_IOS_ACTIVITY_REWARD", mail.title);
            return;
        default:
            record.title1 = fill(sheet.T, values);
            record.desc = fill(sheet.C, contextFields);
            return;
    }
}

}  // namespace

// Unknown types get a tab too: 0 and below fall into the inbox, anything above 7 into the saved
// mails.
int getMailTabType(int mailType) {
    if (mailType < 2) return toInt(kInboxTab);
    if (mailType < 4) return toInt(kAllianceTab);
    if (mailType < 7) return toInt(kReportTab);
    return toInt(kSavedTab);
}

MailRecord reviewMailDate(const WireMail& mail, Long now) {
    MailRecord record{mail};
    // Equals createTime + lifetime - now. A mail created at 1000000000 and read at 1600000000 has
    // 1992000000 ms left. The value is fixed here and does not count down by itself.
    record.lastTime = addSaturating(mail.createTime, kMailLifetimeMs - now);
    record.mailTab = getMailTabType(mail.mailType);
    const SheetTexts sheet = sheetTexts(mail.mailBeanId);
    switch (MailType{mail.mailType}) {
        case MailType::Mail1:
        case MailType::Mail5:
        case MailType::Mail7:
            readSender(record);
            // A letter kept or filed among the reports still names its writer, with an alliance or
            // without; only a mail that named nobody takes the sheet's sender.
            if (record.sendName.empty()) record.sendName = sheet.S;
            break;
        case MailType::Mail2:
        case MailType::Mail3:
        case MailType::Mail6:
            if (record.title.empty()) record.title = sheet.T;
            // AllianceLetter keeps the name that came with the mail; the other notices show the
            // sheet's sender.
            if (!record.is(MailTemplate::AllianceLetter)) record.sendName = sheet.S;
            // Has to come before applyNoticeTexts, which replaces this text only for templates
            // with one of their own.
            record.desc = fill(sheet.C, commas(mail.context));
            applyNoticeTexts(record, mail, sheet);
            break;
        case MailType::Mail4: applyReportTexts(record, mail, sheet); break;
        // A mail of an unknown type keeps its sent fields, lastTime and mailTab, and its derived
        // texts stay unset.
        default: break;
    }
    return record;
}

}  // namespace qf
