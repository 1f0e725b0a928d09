#pragma once

#include <optional>
#include <string>

#include "script/network/server2client/Mail.h"

namespace qf {

/// The four tabs of the mailbox, and the `mailPageIndex` of the requests that ask for them.
enum class MailPageIndex { Index1 = 1, Index2, Index3, Index4 };
inline constexpr MailPageIndex kInboxTab = MailPageIndex::Index1;
inline constexpr MailPageIndex kAllianceTab = MailPageIndex::Index2;
inline constexpr MailPageIndex kReportTab = MailPageIndex::Index3;
inline constexpr MailPageIndex kSavedTab = MailPageIndex::Index4;

/// Templates whose display the screens pick out by number.
enum class MailTemplate {
    AllianceLetter = 3,
    Battle = 16,
    BattleBack = 17,
    Monster = 18,
    MonsterBack = 19,
    StarResources = 20,
    Explore = 21,
    ExploreMonster = 22,
    Scout = 24,
    PlainText = 25,
    AllianceWarReward = 37,
    PersonalTarget = 38,
    WorldTarget = 39,
    AllianceWarWon = 40,
    AttackWarning = 41,
    AllianceScore = 42,
    TerritoryReward = 44,
    TerritoryWon = 45,
    VipStarted = 48,
    VipEnding = 49,
    LoginReward = 50,
    ActivityReward = 51,
    Muted = 52,
    Unmuted = 53,
    FreeNotice = 54,
};

/// A mail as the screens show it: the mail as sent, whose sender and title the template may have replaced,
/// and what the client derives. The texts that a template derives are unset where it gives none, which
/// differs from "": an unset text leaves its label as it was.
struct MailRecord : WireMail {
    /// Milliseconds left before the mail expires, as it was when the record was built; negative once expired.
    Long lastTime{};
    int mailTab{};
    std::optional<std::string> union_;
    std::optional<std::string> title1;
    std::optional<std::string> title2;
    std::optional<std::string> desc;
    std::optional<std::string> monsterName;

    [[nodiscard]] bool is(MailTemplate kind) const { return mailBeanId == static_cast<int>(kind); }
    [[nodiscard]] bool isBattle() const { return mailBeanId >= 16 && mailBeanId <= 19; }
};

/// The sandbox's answers to deleting or saving mail, after the success 1. Each has its text, with the prefix
/// "CG_DELMAIL_RESULT_" or "CG_SAVEMAIL_RESULT_".
enum class MailChangeResult { Done = 1, NoSuchMail, HoldsRewards };

/// The answers to sending mail, with the prefix "CG_SENDMAIL_RESULT_".
enum class SendMailResult { Sent = 1, Blocked, NoAlliance, NoSuchPlayer };

/// How long a mail is kept.
inline constexpr Long kMailLifetimeMs = 2592000000;

/// The tab of a kind of mail: below 2 the inbox, below 4 the alliance tab, below 7 the reports, else saved.
[[nodiscard]] int getMailTabType(int mailType);

/// Builds the display record of a mail as sent, with `now` the server's clock in ms. Reads the mail sheet,
/// the sheets its template names and the client's texts; whatever they lack reads as "".
[[nodiscard]] MailRecord reviewMailDate(const WireMail& mail, Long now);

}  // namespace qf
