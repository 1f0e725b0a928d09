#include "tools/sandbox/handlers/Mail.h"

#include <fmt/core.h>

#include "script/network/client2server/Mail.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"

namespace qf::sandbox {
namespace {

constexpr int kMailsPerPage = 10;
constexpr int kWelcomeTemplate = 1;

enum class MailTab { Inbox = 1, Alliance, Reports, Saved };

MailTab tabOf(const WireMail& mail) {
    const MailType type{mail.mailType};
    if (type < MailType::Notice) return MailTab::Inbox;
    if (type < MailType::Report) return MailTab::Alliance;
    return type < MailType::Saved ? MailTab::Reports : MailTab::Saved;
}

GetMailListBackMessage mailPage(Player& player, const GetMailListMessage& request) {
    std::vector<WireMail> inTab;
    std::ranges::copy_if(player.state<MailState>().mails, std::back_inserter(inTab),
                         [&](const WireMail& mail) { return tabOf(mail) == MailTab{request.mailPageIndex}; });
    const int total = static_cast<int>(inTab.size());
    const int pages = std::max((total + kMailsPerPage - 1) / kMailsPerPage, 1);
    const int page = std::clamp(request.pageNo, 1, pages);
    const auto first = inTab.begin() + (page - 1) * kMailsPerPage;
    return {page, pages, total, {first, inTab.begin() + std::min(page * kMailsPerPage, total)}};
}

NewMailTipsBackMessage unreadMail(Player& player) {
    const auto unread = std::ranges::count(player.state<MailState>().mails, 0, &WireMail::isRead);
    return {.tip = unread > 0 ? 1 : 0, .newMailNum = static_cast<int>(unread)};
}

WireMail letter(Player& player, const Neighbour& from, Long age, std::string title, std::string text) {
    const Alliance* alliance = from.alliance();
    return {.mailId = player.newId(),
            .sendId = from.roleId,
            .sendName = alliance ? fmt::format("({}){}", alliance->tag, from.name) : std::string{from.name},
            .mailType = toInt(MailType::Letter),
            .isRead = age > kDay ? 1 : 0,
            .title = std::move(title),
            .context = std::move(text),
            .createTime = player.now() - age};
}

}  // namespace

void MailState::seedNew(Player& player) {
    mails.push_back({.mailId = player.newId(),
                     .mailType = toInt(MailType::Notice),
                     .mailBeanId = kWelcomeTemplate,
                     .createTime = player.identity.createTime});
}

void MailState::seedVeteran(Player& player) {
    mails.front().isRead = 1;
    mails.insert(
        mails.begin(),
        {letter(player, kNeighbours[0], 40 * kMinute, "Raiders near the beacon",
                "My scouts counted two raider wings one galaxy east. Can you spare a fleet tonight?"),
         letter(
             player, kNeighbours[7], 6 * kHour, "A fair trade",
             "We have more titanium than we can smelt. Leave our mines alone and you shall have your share."),
         letter(player, kNeighbours[4], 2 * kDay, "A word of advice",
                "Your freighters fly rather close to our border. Accidents happen out here.")});
}

void addMail(Features& features) {
    features.keep<MailState>();
    features.on(CG_NEWMAILTIPS, GC_NEWMAILTIPS, unreadMail);
    features.on(CG_GETMAILLIST, GC_GETMAILLIST, mailPage);
}

}  // namespace qf::sandbox
