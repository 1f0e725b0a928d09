/*
 * Files the server's mails by tab and hands them out newest first. A list answer is read by mode_,
 * which the last getMailListWithPage or searchMail has set: tab pages are merged into tabs_, while
 * search results replace searchList_. The call that sets the mode therefore has to come before the
 * answer. Records are shared, so a mail that is read or saved becomes a changed copy that takes
 * the old one's place. Deleting and saving wait for the server's success; reading is marked at
 * once.
 */
#include "script/stores/Profile_Mail.h"

#include <algorithm>

#include "script/base/enum/Enum_Mail.h"
#include "script/base/language/Lang.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Mail.h"

namespace qf {
namespace {

/// Newest first; mails of the same time by id, so that the order holds from one call to the next.
MailList newestFirst(const std::map<Long, Shared<MailRecord>>& mails) {
    MailList list;
    list.reserve(mails.size());
    for (const auto& [id, mail] : mails)
        list.push_back(mail);
    // The map yields rising ids, and the stable sort keeps that order among equal times: ids 3 and
    // 7 at time 50 and id 9 at time 60 come out as 9, 3, 7.
    std::ranges::stable_sort(list,
                             [](const auto& a, const auto& b) { return a->createTime > b->createTime; });
    return list;
}

}  // namespace

Profile_Mail::Profile_Mail() {
    listen(GC_GETMAILLIST, &Profile_Mail::setMailListBack);
}

void Profile_Mail::clear() {
    tabs_.clear();
    searchList_.clear();
    // With no mode set, the mails of a list answer that arrives late are not stored.
    mode_.reset();
    currentTab_ = 0;
    fullTabs_.clear();
}

const Profile_Mail::Tab* Profile_Mail::find(int tab) const {
    const auto found = tabs_.find(tab);
    return found == tabs_.end() ? nullptr : &found->second;
}

// More than a getter: it also settles where the next list answer is filed. mailsOf reads the same
// list without that effect.
std::optional<MailList> Profile_Mail::getMailListWithPage(MailPageIndex tab) {
    mode_ = MailListMode::Tab;
    currentTab_ = toInt(tab);
    return mailsOf(tab);
}

std::optional<MailList> Profile_Mail::mailsOf(MailPageIndex tab) const {
    const Tab* found = find(toInt(tab));
    // Nothing means that the tab has no entry; a tab whose mails are all gone gives an empty list
    // instead.
    if (!found) return std::nullopt;
    return newestFirst(found->mails);
}

int Profile_Mail::getTotalMailNum(MailPageIndex tab) const {
    const Tab* found = find(toInt(tab));
    return found ? found->totalMailNum.value_or(0) : 0;
}

Shared<MailRecord> Profile_Mail::getMailInfoByindex(MailPageIndex tab, int index) const {
    const auto mails = mailsOf(tab);
    // Positions count from 1: with three mails, 1 to 3 are valid, and 0 or 4 gives null.
    if (!mails || index < 1 || index > static_cast<int>(mails->size())) return nullptr;
    return (*mails)[index - 1];
}

std::optional<int> Profile_Mail::positionOf(const MailRecord& mail) const {
    const auto mails = mailsOf(MailPageIndex{mail.mailTab});
    if (!mails) return std::nullopt;
    const auto found =
        std::ranges::find(*mails, mail.mailId, [](const auto& record) { return record->mailId; });
    if (found == mails->end()) return std::nullopt;
    // The inverse of getMailInfoByindex: the first mail, at offset 0, has position 1.
    return static_cast<int>(found - mails->begin()) + 1;
}

void Profile_Mail::setMailListBack(const GetMailListBackMessage& message) {
    // Read once, so that the mails of one answer are all dated against the same moment.
    const Long now = l_profile->role->getCurTimestamp();
    if (mode_ == MailListMode::Tab) {
        for (const WireMail& mail : message.mailList) {
            auto record = std::make_shared<const MailRecord>(reviewMailDate(mail, now));
            // The tab comes from the mail itself, so the last mail decides; an answer without
            // mails keeps the tab last asked for.
            currentTab_ = record->mailTab;
            tabs_[record->mailTab].mails[record->mailId] = std::move(record);
        }
        for (auto& [number, tab] : tabs_)
            keepNewest(tab);
        // The totals are filed under this one tab; 0 stands for no tab.
        if (currentTab_ != 0) {
            Tab& tab = tabs_[currentTab_];
            tab.totalPageNo = message.totalPageNo;
            tab.totalMailNum = message.totalMailNum;
        }
    } else if (mode_ == MailListMode::Search) {
        std::map<Long, Shared<MailRecord>> found;
        for (const WireMail& mail : message.mailList) {
            // Keyed by id, so a mail that is listed twice is found once.
            found[mail.mailId] = std::make_shared<const MailRecord>(reviewMailDate(mail, now));
        }
        searchList_ = newestFirst(found);
        if (searchList_.size() > kKeptMails) searchList_.resize(kKeptMails);
        l_bus->emit(g_signal_Search_Mail, searchList_);
        return;
    }
    warnWhenFull(message.totalMailNum);
}

void Profile_Mail::keepNewest(Tab& tab) {
    if (tab.mails.size() <= kKeptMails) return;
    const MailList order = newestFirst(tab.mails);
    // The sorted list holds pointers of its own, so the records stay alive while the map erases
    // them. totalMailNum is left alone, since it is the server's count and not the number held
    // here.
    for (auto old = order.begin() + static_cast<std::ptrdiff_t>(kKeptMails); old != order.end(); ++old)
        tab.mails.erase((*old)->mailId);
}

void Profile_Mail::warnWhenFull(int total) {
    if (total < MailMaxNum) {
        fullTabs_.erase(currentTab_);
        return;
    }
    // One warning covers all tabs: if tab 1 fills up and then tab 2, the second is silent, and a
    // new warning needs every tab to have dropped below the limit first.
    const bool warned = !fullTabs_.empty();
    fullTabs_.insert(currentTab_);
    if (!warned && warnMailboxFull) warnMailboxFull(l_lang->getClientText("MAIL_TOO_MORE"));
}

void Profile_Mail::searchMail(const std::string& name, MailPageIndex tab) {
    mode_ = MailListMode::Search;
    l_msgSender->sendMessage(CG_SEARCHMAIL, {.name = name, .mailPageIndex = toInt(tab)});
}

void Profile_Mail::deleteMails(const DelMailMessage& request, MailList mails,
                               Callback<void(const CommonResultMsgMessage&)> onAnswer) {
    // The mails leave the tabs on success alone, and before onAnswer runs, so that it finds the
    // lists up to date. onAnswer hears a failure too.
    l_msgSender->ask(this, CG_DELMAIL, request,
                     [this, mails = std::move(mails),
                      onAnswer = std::move(onAnswer)](const CommonResultMsgMessage& answer) {
                         if (answer.succeeded()) deleteMailList(mails);
                         onAnswer(answer);
                     });
}

void Profile_Mail::saveMail(Shared<MailRecord> mail, Callback<void(const CommonResultMsgMessage&)> onAnswer) {
    // Without a mail nothing is sent, and onAnswer is not called.
    if (!mail) return;
    // Copied out first: the arguments of ask are evaluated in no fixed order, and the lambda's
    // capture moves mail away.
    const Long mailId = mail->mailId;
    l_msgSender->ask(
        this, CG_SAVEMAIL, {.mailId = mailId},
        [this, mail = std::move(mail), onAnswer = std::move(onAnswer)](const CommonResultMsgMessage& answer) {
            if (answer.succeeded()) addSaveMail(mail);
            onAnswer(answer);
        });
}

Shared<MailRecord> Profile_Mail::readMail(const Shared<MailRecord>& mail) {
    auto read = addIsReadMail(mail);
    // The mail's tab is not held, as can happen with a search result: the caller still gets a copy
    // marked as read, but it is not stored.
    if (!read) {
        auto marked = std::make_shared<MailRecord>(*mail);
        marked->isRead = 1;
        read = marked;
    }
    l_msgSender->sendMessage(CG_READMAIL, {.mailId = mail->mailId, .mailType = mail->mailType});
    l_msgSender->sendMessage(CG_NEWMAILTIPS);
    return read;
}

void Profile_Mail::deleteMailList(const MailList& mails) {
    for (const auto& mail : mails) {
        const auto tab = tabs_.find(mail->mailTab);
        // The total falls only for a mail that was really erased, so one named twice is counted
        // once.
        if (tab == tabs_.end() || tab->second.mails.erase(mail->mailId) == 0) continue;
        if (tab->second.totalMailNum) --*tab->second.totalMailNum;
    }
    l_bus->emit(g_signal_Delete_Mail, mails);
}

Shared<MailRecord> Profile_Mail::addSaveMail(const Shared<MailRecord>& mail) {
    auto saved = std::make_shared<MailRecord>(*mail);
    saved->mailType = toInt(MailType::Mail7);
    saved->mailTab = toInt(kSavedTab);
    const auto old = tabs_.find(mail->mailTab);
    // A mail already in the saved tab is taken out here and put back below, so a known total of 5
    // goes to 4 and returns to 5.
    if (old != tabs_.end() && old->second.mails.erase(mail->mailId) > 0 && old->second.totalMailNum) {
        --*old->second.totalMailNum;
    }
    Tab& savedTab = tabs_[saved->mailTab];
    savedTab.mails[saved->mailId] = saved;
    if (savedTab.totalMailNum) ++*savedTab.totalMailNum;
    keepNewest(savedTab);
    // Sends the record as it was, with its old tab, since that is the tab it has left.
    l_bus->emit(g_signal_Delete_Mail, MailList{mail});
    return saved;
}

Shared<MailRecord> Profile_Mail::addIsReadMail(const Shared<MailRecord>& mail) {
    const auto tab = tabs_.find(mail->mailTab);
    if (tab == tabs_.end()) return nullptr;
    // Others may still hold the old record, so a copy is marked and put in its place.
    auto read = std::make_shared<MailRecord>(*mail);
    read->isRead = 1;
    Shared<MailRecord> shared = read;
    tab->second.mails[read->mailId] = shared;
    l_bus->emit(g_signal_IsRead_Mail, shared);
    return shared;
}

}  // namespace qf
