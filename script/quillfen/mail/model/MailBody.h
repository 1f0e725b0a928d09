#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "script/quillfen/mail/model/LineStyle.h"
#include "script/quillfen/mail/model/ResourceRow.h"
#include "script/stores/MailRecord.h"

namespace qf {

/// Free text.
struct ParagraphArgs {
    std::string text;
    /// A remark is centred and may run wider.
    bool remark = false;
};

/// A heading between the parts of a body.
struct MailHeading {
    std::string text;
};

/// A line, or two texts with their values.
struct LineRowArgs {
    LineStyle ADType = LineStyle::Reader;
    std::optional<std::string> text1, text2, value1, value2;
};

/// The heads of the columns of a scouted base's resources: what it holds, and what of that is protected.
struct ResourceColumns {};

struct ResourceRowArgs {
    int rtype{};
    RewardNumbering numbering = RewardNumbering::Plain;
    /// What was won, or lost when negative.
    std::optional<std::string> num;
    /// What a scouted base holds; shown with `pro`, the part of it that is protected, in place of `num`.
    std::optional<std::string> have;
    std::optional<std::string> pro;
};

struct ItemRowArgs {
    int rtype{};
    int id{};
    std::optional<std::string> num;
};

/// One row of a mail's body, in the order shown.
using MailBlock =
    std::variant<ParagraphArgs, MailHeading, LineRowArgs, ResourceColumns, ResourceRowArgs, ItemRowArgs>;
using MailBody = std::vector<MailBlock>;

// The bodies of the kinds of mail, read from the mail's own fields. What a field lacks is left out, or said
// to be unknown where the sender could not see it.

/// The reward of an alliance war or of a territory, or the points and resources of an alliance's score.
[[nodiscard]] MailBody noticeExtras(const MailRecord& mail);
/// An attack under way: when it arrives, who leads it, and with what skills and ships.
[[nodiscard]] MailBody warningBody(const MailRecord& mail);
/// An activity's reward: the words and the items.
[[nodiscard]] MailBody activityBody(const MailRecord& mail);
/// A scout's report: what the base holds and protects, its defences, and each of its fleets.
[[nodiscard]] MailBody scoutBody(const MailRecord& mail);
/// The item that a personal or a world target gives.
[[nodiscard]] MailBody targetReward(const MailRecord& mail);
/// What a battle or an exploration brought, or lost when `losses`: resources, then items, from a list of
/// "type,id,amount" separated by semicolons.
[[nodiscard]] MailBody spoils(std::string_view resources, bool losses);

}  // namespace qf
