#pragma once

#include "script/network/server2client/Mail.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

enum class MailType { Letter = 1, Notice, Alliance, Report, ReportLetter, ReportNotice, Saved };

/// A reply that a scripted player has yet to send.
struct PendingLetter {
    Long dueAt{};
    WireMail mail;
    WIRE_FIELDS(dueAt, mail)
};

struct MailState {
    static constexpr auto kKey = "mail";

    /// Newest first.
    std::vector<WireMail> mails;
    std::vector<PendingLetter> replies;
    WIRE_FIELDS(mails, replies)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
};

/// A battle mail's context: the player's side (1 attacked, 2 defended), the result (1 won, 2 lost, 0
/// neither), whether the rounds ran out, and the report's key.
[[nodiscard]] std::string battleMailText(int side, int result, bool reachLimit, std::string_view key);

/// Files a report of the template under Reports and tells the client, with the unread mails of each tab.
void deliverReport(Player& player, int templateId, std::string title, std::string context);

}  // namespace qf::sandbox
