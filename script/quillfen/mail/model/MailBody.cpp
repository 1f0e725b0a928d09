/*
 * Turns the fields of a mail, or a battle's list of resources, into the ordered blocks that make
 * up a body. Each public function splits its input by nested separators, adds rows through a
 * Writer of its own and hands the result back with done(). Rows hold numbers and their own
 * strings, so a body does not depend on the mail or the report it was read from. Words come from
 * l_lang and the names of ships, skills and goal items from l_cfg2profile, so both must be ready
 * before a body is built.
 */
#include "script/quillfen/mail/model/MailBody.h"

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/quillfen/battle/model/BattleReport.h"
#include "script/quillfen/mail/model/MailTexts.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Json.h"

namespace qf {
namespace {

/// Award types that a report's resources hold besides resources: items, and one that is not shown.
constexpr int kItemAward = 13;
// spoils drops an entry of this type without leaving a row.
constexpr int kHiddenAward = 16;
/// The award type of an item that a mail's own fields name.
constexpr int kItem = 3;

std::string text(std::string_view key) {
    return l_lang->getClientText(key);
}

// Empty when the text is not a number; callers use that to skip an entry or leave out its row.
std::optional<int> wholeNumber(std::string_view value) {
    return toInteger<int>(value);
}

/// The `n`th of `pieces`, from 1, or "" past the end.
std::string piece(const std::vector<std::string>& pieces, std::size_t n) {
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : std::string{};
}

// The same lookup as piece, but it gives a view, valid only as long as the text that was split.
std::string_view viewPiece(const std::vector<std::string_view>& pieces, std::size_t n) {
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : std::string_view{};
}

/// Appends to a body.
class Writer {
public:
    void paragraph(std::string words) { body_.emplace_back(ParagraphArgs{.text = std::move(words)}); }
    void heading(std::string words) { body_.emplace_back(MailHeading{std::move(words)}); }
    /// A line in the plain style.
    void line(std::string words) {
        // text2 is set to "" rather than left out: Mail_Content_1Logic hides a label whose text is
        // absent and shows an empty one as blank.
        body_.emplace_back(LineRowArgs{.ADType = LineStyle::Reader, .text1 = std::move(words), .text2 = ""});
    }
    void value(std::string words) {
        // The words go in text1 alone. The row view reads the three absent texts as "" in this
        // style.
        body_.emplace_back(LineRowArgs{.ADType = LineStyle::Values, .text1 = std::move(words)});
    }
    void add(MailBlock block) { body_.push_back(std::move(block)); }
    // Moves the blocks out one by one, which is why `more` is taken by value.
    void append(MailBody more) {
        for (MailBlock& block : more)
            body_.push_back(std::move(block));
    }

    /// Each ship design of `ids` with the count at its place in `counts`, or "unknown" where there is none.
    void ships(const std::string& ids, const std::string& counts, std::string_view indent) {
        // The two lists are matched by place. With ids "a|b" and counts "5", a gets 5 and b gets
        // the unknown text.
        const auto designs = StringUtil::split(ids, '|');
        const auto numbers = StringUtil::split(counts, '|');
        for (std::size_t i = 0; i < designs.size(); ++i) {
            const std::string count =
                i < numbers.size() ? numbers[i] : text("Mail_DetailsLogic_RECONNOITRE_UNKNOWN");
            const std::string name{l_cfg2profile->ship_Parts_Ship_Templet.getTemplateName(designs[i])};
            value(std::string{indent} + name + text("PUBLIC_COLON") + "  " + count);
        }
    }

    void skills(const std::string& ids, std::string_view indent) {
        for (const std::string& skill : StringUtil::split(ids, '|')) {
            // Empty ids are skipped, so a stray separator adds no blank line.
            if (!skill.empty())
                line(std::string{indent} + std::string{l_cfg2profile->skill_Skill.getSkillName(skill)});
        }
    }

    // Moves the body out, so it must be the last call on a Writer.
    [[nodiscard]] MailBody done() { return std::move(body_); }

private:
    MailBody body_;
};

/// What a scouted base holds of each resource, with the part of it that is protected.
MailBody heldResources(const std::string& resources, const std::string& protectedAmount) {
    // The rows are gathered before anything is written, so a list without a readable entry gives
    // an empty body rather than a heading with nothing under it.
    if (resources.empty()) return {};
    std::vector<ResourceRowArgs> held;
    for (const std::string& entry : StringUtil::split(resources, ';')) {
        if (entry.empty()) continue;
        const auto parts = StringUtil::split(entry, '|');
        if (const auto rtype = wholeNumber(piece(parts, 1))) {
            // An entry "2|500" gives rtype 2 with 500 held. Every row repeats the same protected
            // amount, as the report has one for all resources.
            held.push_back({.rtype = *rtype, .have = piece(parts, 2), .pro = protectedAmount});
        }
    }
    if (held.empty()) return {};
    Writer body;
    body.heading(text("MAIL_ALERT_TEXT_7"));
    body.add(ResourceColumns{});
    for (const ResourceRowArgs& resource : held)
        body.add(resource);
    return body.done();
}

}  // namespace

MailBody noticeExtras(const MailRecord& mail) {
    Writer body;
    if (mail.is(MailTemplate::AllianceWarReward) || mail.is(MailTemplate::TerritoryReward)) {
        // The reward is the part before the first "|", itself cut by commas: "3,101,5|x" gives
        // rtype 3, id 101 and num "5".
        const auto reward = StringUtil::split(piece(StringUtil::split(mail.context, '|'), 1), ',');
        const auto rtype = wholeNumber(piece(reward, 1));
        const auto id = wholeNumber(piece(reward, 2));
        // Without both numbers there is no item to show, so the heading is left out too.
        if (!rtype || !id) return {};
        body.heading(text("MAIL_ALERT_TEXT_1"));
        body.add(ItemRowArgs{.rtype = *rtype, .id = *id, .num = piece(reward, 3)});
        return body.done();
    }
    // Mails of other templates get no extras.
    if (!mail.is(MailTemplate::AllianceScore)) return {};
    const auto pieces = StringUtil::split(mail.context, ',');
    if (const std::string points = piece(pieces, 1); !points.empty()) {
        body.paragraph(l_lang->getClientText("Mail_DetailsLogic_lianMengJiFen", points));
    }
    const std::string rewards = piece(pieces, 2);
    // Points without rewards return here with only the paragraph, and with neither the body is
    // empty.
    if (rewards.empty()) return body.done();
    body.heading(text("Mail_DetailsLogic_jiangLiZiYuan"));
    for (const std::string& entry : StringUtil::split(rewards, ';')) {
        const auto parts = StringUtil::split(entry, '|');
        const auto rtype = wholeNumber(piece(parts, 1));
        // One unreadable entry is passed over, and the rest are still shown.
        if (!rtype) continue;
        body.add(ResourceRowArgs{
            .rtype = *rtype, .numbering = RewardNumbering::Alliance, .have = piece(parts, 2)});
    }
    return body.done();
}

// The context is a comma list read by place from 1: 2 is the arrival, 3 to 5 are single values, 6
// and 7 are ships with their counts, and 8 is the skills. The inner lists use "|", so they do not
// upset the comma split.
MailBody warningBody(const MailRecord& mail) {
    Writer body;
    const auto d = StringUtil::split(mail.context, ',');
    const std::string colon = text("PUBLIC_COLON");
    // An empty or missing field gives the unknown text alone; otherwise the known text, a colon
    // and the value are joined.
    const auto part = [&](std::size_t n, std::string_view known, std::string_view unknown) {
        const std::string value = piece(d, n);
        return value.empty() ? text(unknown) : text(known) + colon + value;
    };
    // A time that cannot be read takes the same path as a missing one, so the arrival line is
    // written either way.
    const auto arrival = toLong(piece(d, 2));
    body.line(arrival ? l_lang->getClientText("Mail_DetailsLogic_arriveTime_1", mailDate(*arrival))
                      : text("Mail_DetailsLogic_arriveTime_0"));
    body.line(part(3, "Mail_DetailsLogic_RECONNOITRE_RESULT_11", "Mail_DetailsLogic_RECONNOITRE_RESULT_10"));
    body.line(part(4, "Mail_DetailsLogic_RECONNOITRE_RESULT_21", "Mail_DetailsLogic_RECONNOITRE_RESULT_20") +
              "  " +
              part(5, "Mail_DetailsLogic_RECONNOITRE_RESULT_31", "Mail_DetailsLogic_RECONNOITRE_RESULT_30"));
    if (const std::string skills = piece(d, 8); !skills.empty()) {
        body.line(text("Mail_DetailsLogic_RECONNOITRE_RESULT_41") + colon);
        body.skills(skills, "    ");
    } else {
        body.line(text("Mail_DetailsLogic_RECONNOITRE_RESULT_40"));
    }
    if (const std::string ships = piece(d, 6); !ships.empty()) {
        body.line(text("Mail_DetailsLogic_RECONNOITRE_RESULT_51") + colon);
        // If field 7 is shorter than field 6, the ships without a count are still listed, marked
        // unknown.
        body.ships(ships, piece(d, 7), "    ");
    } else {
        body.line(text("Mail_DetailsLogic_RECONNOITRE_RESULT_50"));
    }
    return body.done();
}

MailBody activityBody(const MailRecord& mail) {
    Writer body;
    body.paragraph(mail.title2.value_or("") + text("Mail_DetailsLogic_CHECK_AND_ACCEPT"));
    body.heading(text("MAIL_ALERT_TEXT_1"));
    const auto pieces = StringUtil::split(mail.context, ',');
    const auto ids = StringUtil::split(piece(pieces, 1), '|');
    const auto counts = StringUtil::split(piece(pieces, 2), '|');
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An unreadable id is skipped, but i still advances, so later ids keep their own counts.
        // "101|x|103,5|6|7" gives 101 with 5 and 103 with 7. The + 1 is there because piece counts
        // from 1.
        if (const auto id = wholeNumber(ids[i]))
            body.add(ItemRowArgs{.rtype = kItem, .id = *id, .num = piece(counts, i + 1)});
    }
    return body.done();
}

// The context is a comma list read by place. Fields 1 and 2 are the resources and their
// protection, 4 to 6 the defences, 3 the number of fleets, and 7 and 9 to 12 the fleets
// themselves. Field 8 is not read.
MailBody scoutBody(const MailRecord& mail) {
    Writer body;
    const auto d = StringUtil::split(mail.context, ',');
    const std::string colon = text("PUBLIC_COLON");
    const std::string unknown = text("Mail_DetailsLogic_RECONNOITRE_UNKNOWN");
    const std::string protectedAmount = piece(d, 2).empty() ? unknown : piece(d, 2);
    // heldResources may give nothing, and then the body starts at the heading below.
    body.append(heldResources(piece(d, 1), protectedAmount));
    body.heading(text("MAIL_TEXT_3"));
    body.line(piece(d, 6).empty() ? text("Mail_DetailsLogic_RECONNOITRE_RESULT_60")
                                  : text("Mail_DetailsLogic_RECONNOITRE_RESULT_61") + colon + piece(d, 6));
    if (!piece(d, 4).empty()) body.ships(piece(d, 4), piece(d, 5), "    ");
    body.heading(text("MAIL_TEXT_2"));
    // An absent number leaves the line out, while one that cannot be read shows as 0.
    if (!piece(d, 3).empty()) {
        const auto fleets = toCount<Long>(piece(d, 3));
        body.line(text("Mail_DetailsLogic_RECONNOITRE_jianDui_NUM") + colon + " " +
                  StringUtil::format(fleets.value_or(0)));
    }
    // The names decide how many fleets are listed, so without them the details in fields 9 to 12
    // are not read and the body ends with one line.
    if (piece(d, 7).empty()) {
        body.line(text("Mail_DetailsLogic_jianDuiXinXi_unknown"));
        return body.done();
    }
    const auto names = StringUtil::split(piece(d, 7), '|');
    // Names and levels hold one value for each fleet and are split by "|". Designs, counts and
    // skills hold a list for each fleet, so ";" parts the fleets and "|" is left for ships and
    // skills to split. Designs "a|b;c" give a and b to the first fleet and c to the second.
    const auto designs = StringUtil::split(piece(d, 9), ';');
    const auto counts = StringUtil::split(piece(d, 10), ';');
    const auto levels = StringUtil::split(piece(d, 11), '|');
    const auto skills = StringUtil::split(piece(d, 12), ';');
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The lists may be shorter than the names, so each is tested against i before it is
        // indexed.
        body.line("    " + names[i] + "  " +
                  (i < levels.size()
                       ? text("Mail_DetailsLogic_RECONNOITRE_dengJi_1") + colon + " " + levels[i]
                       : text("Mail_DetailsLogic_RECONNOITRE_dengJi_0")));
        if (i < designs.size()) {
            body.ships(designs[i], piece(counts, i + 1), "        ");
        } else {
            body.line("    " + text("Mail_DetailsLogic_RECONNOITRE_jianDui_nuknown"));
        }
        // Three cases are told apart: no entry for this fleet, an entry that is empty, and an
        // entry with skills. The length test must come first, because skills[i] is out of range in
        // the first case.
        if (i >= skills.size()) {
            body.line("    " + text("Mail_DetailsLogic_qiJianJiNeng_2"));
        } else if (skills[i].empty()) {
            body.line("    " + text("Mail_DetailsLogic_qiJianJiNeng_0"));
        } else {
            body.line("    " + text("Mail_DetailsLogic_qiJianJiNeng_1") + colon);
            body.skills(skills[i], "        ");
        }
    }
    return body.done();
}

MailBody targetReward(const MailRecord& mail) {
    Writer body;
    const auto& goals = l_cfg2profile->target_goal;
    // The whole context is the key of the goal in the sheet. If its item is not a number, the body
    // holds the heading alone.
    const auto item = wholeNumber(goals.getGoalItem(mail.context));
    body.heading(text("MAIL_ALERT_TEXT_1"));
    if (item)
        body.add(
            ItemRowArgs{.rtype = kItem, .id = *item, .num = std::string{goals.getGoalNum(mail.context)}});
    return body.done();
}

// Resources and items are gathered in separate lists, so the resources come first whatever their
// order in the text. Each list gets a heading only when it has a row, and input with no usable
// entry gives an empty body.
MailBody spoils(std::string_view resources, bool losses) {
    std::vector<ResourceRowArgs> found;
    std::vector<ItemRowArgs> items;
    for (const std::string_view entry : splitView(resources, ';')) {
        if (entry.empty()) continue;
        const auto fields = splitView(entry, ',');
        const auto rtype = wholeNumber(viewPiece(fields, 1));
        const auto id = wholeNumber(viewPiece(fields, 2));
        // An entry needs a readable type; the id is needed only by items, so a resource without
        // one is still shown.
        if (!rtype) continue;
        std::string num{viewPiece(fields, 3)};
        if (*rtype == kItemAward) {
            if (id) items.push_back({.rtype = *rtype, .id = *id, .num = num});
            continue;
        }
        if (*rtype == kHiddenAward) continue;
        if (losses) {
            const auto amount = toCount<Long>(num);
            // With losses, "2,0,250" becomes a row with the formatted value of -250. An amount
            // that cannot be read is shown as it was written.
            num = amount ? StringUtil::format(-*amount) : num;
        }
        found.push_back({.rtype = *rtype, .num = num});
    }
    Writer body;
    if (!found.empty()) {
        body.heading(text("GETREOURCES"));
        for (const ResourceRowArgs& resource : found)
            body.add(resource);
    }
    if (!items.empty()) {
        body.heading(text("MAIL_ALERT_TEXT_1"));
        for (const ItemRowArgs& item : items)
            body.add(item);
    }
    return body.done();
}

}  // namespace qf
