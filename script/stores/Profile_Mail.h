#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "script/base/enum/Enum_Mail.h"
#include "script/network/client2server/Mail.h"
#include "script/network/server2client/Common.h"
#include "script/stores/MailRecord.h"
#include "script/stores/Store.h"

namespace qf {

/// Whether mail answers fill a tab or are the results of a search.
enum class MailListMode { Tab = 1, Search = 2 };

using MailList = std::vector<Shared<MailRecord>>;

/// The most mails that a tab or a search keeps: a full mailbox, as many as the mailbox's pages hold. Beyond
/// it the oldest go, so that a server that sends ever more cannot fill the memory.
inline constexpr std::size_t kKeptMails = MailMaxNum;

/// The player's mail, by tab, as far as pages of it have been received since the login.
///
/// Records are read-only and may be kept by screens after the store has replaced them: marking a mail read or
/// saving it makes a new record under the same id. The mailbox asks for pages; answers that come while no
/// screen has chosen a mode (those of the start burst) are not kept.
class Profile_Mail final : public Store {
public:
    Profile_Mail();
    void clear() override;

    /// Puts the store on that tab, in tab mode. The tab's mails newest first, or nothing before its first
    /// page.
    std::optional<MailList> getMailListWithPage(MailPageIndex tab);
    /// The tab's mails newest first, or nothing before its first page; changes no mode.
    [[nodiscard]] std::optional<MailList> mailsOf(MailPageIndex tab) const;

    /// The server's count of the tab's mails, which may exceed what has been received; 0 before any.
    [[nodiscard]] int getTotalMailNum(MailPageIndex tab) const;

    [[nodiscard]] std::optional<MailListMode> getMialListType() const { return mode_; }
    /// Puts the store in search mode and asks for the tab's mails from the sender of that name, which come as
    /// g_signal_Search_Mail.
    void searchMail(const std::string& name, MailPageIndex tab);
    void setMialListType(MailListMode mode) { mode_ = mode; }

    /// The index-th mail of the tab from 1, newest first; null when there is none.
    [[nodiscard]] Shared<MailRecord> getMailInfoByindex(MailPageIndex tab, int index) const;
    /// Where the mail stands in its tab now, from 1; nothing when the tab does not hold it.
    [[nodiscard]] std::optional<int> positionOf(const MailRecord& mail) const;

    /// Asks the server to delete the mails that the request names, and once it has, drops them
    /// (deleteMailList) before `onAnswer` hears the answer. The mails are dropped even when the asker has
    /// gone.
    void deleteMails(const DelMailMessage& request, MailList mails,
                     Callback<void(const CommonResultMsgMessage&)> onAnswer);
    /// Asks the server to save the mail, and once it has, moves it to the saved tab (addSaveMail) before
    /// `onAnswer` hears the answer.
    void saveMail(Shared<MailRecord> mail, Callback<void(const CommonResultMsgMessage&)> onAnswer);
    /// The player opens an unread mail: marks it read (addIsReadMail), tells the server, and returns the read
    /// record, which is the store's own when its tab holds the mail.
    Shared<MailRecord> readMail(const Shared<MailRecord>& mail);

    // What the answers above merge, which a screen leaves to them.
    /// Drops each mail from its tab, which then counts one fewer, and tells the screens.
    void deleteMailList(const MailList& mails);
    /// Moves the mail to the saved tab as a saved mail, counts it there, tells the screens that it left its
    /// tab, and returns the saved record.
    Shared<MailRecord> addSaveMail(const Shared<MailRecord>& mail);
    /// Marks the mail read when its tab holds it, tells the screens, and returns the new record; otherwise
    /// null.
    Shared<MailRecord> addIsReadMail(const Shared<MailRecord>& mail);

    /// Tells the player that the mailbox is full, with the text to show. The screens set it.
    Callback<void(const std::string&)> warnMailboxFull;

private:
    struct Tab {
        std::map<Long, Shared<MailRecord>> mails;
        std::optional<int> totalPageNo;
        std::optional<int> totalMailNum;
    };

    void setMailListBack(const GetMailListBackMessage& message);
    /// Once, when a tab is found full, until every full tab has been seen with room again.
    void warnWhenFull(int total);
    /// Lets the oldest mails of the tab go, beyond kKeptMails.
    static void keepNewest(Tab& tab);
    [[nodiscard]] const Tab* find(int tab) const;

    std::map<int, Tab> tabs_;
    /// The results of the last search, newest first.
    MailList searchList_;
    std::optional<MailListMode> mode_;
    int currentTab_ = 0;
    std::set<int> fullTabs_;
};

}  // namespace qf
