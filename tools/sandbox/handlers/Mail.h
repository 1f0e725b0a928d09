#pragma once

#include "script/network/server2client/Mail.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

enum class MailType { Letter = 1, Notice, Alliance, Report, ReportLetter, ReportNotice, Saved };

struct MailState {
    static constexpr auto kKey = "mail";

    /// Newest first.
    std::vector<WireMail> mails;
    WIRE_FIELDS(mails)

    void seedNew(Player& player);
    void seedVeteran(Player& player);
};

}  // namespace qf::sandbox
