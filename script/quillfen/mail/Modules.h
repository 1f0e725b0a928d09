#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "script/framework/Module.h"
#include "script/quillfen/mail/model/BattleReport.h"
#include "script/stores/MailRecord.h"

namespace qf {

/// Whom the composer writes to.
enum class MailKind { Player = 1, Alliance = 2 };

struct MailEditorArgs {
    MailKind mType = MailKind::Player;
    /// The recipient's name, or the alliance's tag; given, it cannot be changed.
    std::optional<std::string> sendName;
    /// The recipient's role id, known to the caller so that no lookup is needed; or the alliance's id.
    std::optional<Long> targetRoleId;
};

/// A battle report, whose rounds are shown, and the side that the reader fought on.
struct MailInfoArgs {
    /// None shows no round.
    Shared<MailReport> report;
    /// 1 for the first side, 2 for the second.
    int flag = 1;
};

}  // namespace qf

namespace qf::modules {

/// The mailbox: inbox, alliance mail, reports and saved mail on tabs, to read, delete or write.
inline constexpr Module<> MailPanel{"MailPanel"};
/// One mail: its sender, text, attachments and time left, to reply, save or delete.
inline constexpr Module<Shared<MailRecord>> Mail_Details{"Mail_Details", placement::kAboveMenu};
/// Writing a mail to a player or to the alliance.
inline constexpr Module<MailEditorArgs> Mail_Editor{"Mail_Editor", placement::kAboveMenu};
/// A battle report's rounds.
inline constexpr Module<MailInfoArgs> Mail_Info{"Mail_Info"};

}  // namespace qf::modules
