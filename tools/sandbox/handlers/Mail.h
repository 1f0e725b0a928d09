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

}  // namespace qf::sandbox
