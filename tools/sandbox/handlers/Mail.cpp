/*
 * Runs the player's mailbox in the sandbox: listing, searching, counting, reading, saving and
 * deleting mails, sending letters, and filling the box of new and veteran players. The handlers
 * share one list in MailState, which is kept newest first, and a second list there of replies that
 * wait for their time. Requests arrive through the handlers bound in addMail, while a tick turns
 * due replies into mails. A mail's tab is not stored but worked out from its type, so changing the
 * type moves the mail. Battle mails carry a key, and the web handler serves the matching report
 * text.
 */
#include "tools/sandbox/handlers/Mail.h"

#include <fmt/core.h>

#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Mail.h"
#include "script/stores/MailRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

// Taken from the request type, so that paging here follows the size declared beside the message.
constexpr int kMailsPerPage = GetMailListMessage::kMailsPerPage;
constexpr int kWelcomeTemplate = 1;
constexpr Long kReplyDelay = 3 * kMinute;
/// The one neighbour who blocks the player's letters.
constexpr const Neighbour& kBlocker = kRaider;

// The values double as wire numbers: requests cast mailPageIndex straight into this enum, and
// unreadByTab counts from 1 to 4. A new tab therefore needs its number here and a longer loop
// there.
enum class MailTab { Inbox = 1, Alliance, Reports, Saved };

MailTab tabOf(const WireMail& mail) {
    return MailTab{getMailTabType(mail.mailType)};
}

int countIn(const std::vector<WireMail>& mails) {
    return static_cast<int>(mails.size());
}

// Cuts one page out of a tab. If the page size were 10, a tab of 23 mails would have (23 + 9) / 10
// = 3 pages, and a request for page 9 would be answered with page 3, mails 20 to 22 counted from
// zero.
GetMailListBackMessage pageOf(const std::vector<WireMail>& inTab, int pageNo) {
    const int total = countIn(inTab);
    // An empty tab still counts as one page. Without that floor the clamp below would get an upper
    // bound of 0 under a lower bound of 1, which is undefined.
    const int pages = std::max((total + kMailsPerPage - 1) / kMailsPerPage, 1);
    const int page = std::clamp(pageNo, 1, pages);
    const auto first = inTab.begin() + std::min((page - 1) * kMailsPerPage, total);
    // The last page may be short, so its end is held at the total rather than running past the
    // vector.
    return {page, pages, total, {first, inTab.begin() + std::min(page * kMailsPerPage, total)}};
}

// Returns copies in the order of the stored list. Changing them does not touch the mailbox, which
// is why reading, saving and deleting search MailState directly.
std::vector<WireMail> mailsIn(Player& player, MailTab tab) {
    std::vector<WireMail> inTab;
    std::ranges::copy_if(player.state<MailState>().mails, std::back_inserter(inTab),
                         [&](const WireMail& mail) { return tabOf(mail) == tab; });
    return inTab;
}

GetMailListBackMessage mailPage(Player& player, const GetMailListMessage& request) {
    return pageOf(mailsIn(player, MailTab{request.mailPageIndex}), request.pageNo);
}

// Going through unsigned char matters: std::tolower is undefined for negative values, and bytes of
// non-ASCII names can be negative where char is signed.
std::string lowered(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

/// Every mail of the tab whose sender's name holds the text, in one answer.
GetMailListBackMessage searchMail(Player& player, const SearchMailMessage& request) {
    std::vector<WireMail> found;
    const std::string wanted = lowered(request.name);
    for (const WireMail& mail : mailsIn(player, MailTab{request.mailPageIndex})) {
        // An empty search text would be found in every name, so it is made to match nothing
        // instead.
        if (!wanted.empty() && lowered(mail.sendName).find(wanted) != std::string::npos)
            found.push_back(mail);
    }
    // The result is reported as page 1 of 1 however many mails were found; the page size does not
    // apply here.
    return {1, 1, countIn(found), found};
}

NewMailTipsBackMessage unreadMail(Player& player) {
    const auto unread = std::ranges::count(player.state<MailState>().mails, 0, &WireMail::isRead);
    return {.tip = unread > 0 ? 1 : 0, .newMailNum = static_cast<int>(unread)};
}

// Sends an entry for each of the four tabs, including those with no unread mail, whose count is 0.
NewMailNumsBackMessage unreadByTab(Player& player) {
    NewMailNumsBackMessage counts;
    for (int tab = 1; tab <= 4; ++tab) {
        const auto inTab = mailsIn(player, MailTab{tab});
        counts.mailNumList.push_back(
            {tab, static_cast<int>(std::ranges::count(inTab, 0, &WireMail::isRead))});
    }
    return counts;
}

// An id that is not in the mailbox is passed over silently, and reading a mail twice changes
// nothing.
void readMail(Player& player, const ReadMailMessage& request) {
    if (auto* mail = findBy(player.state<MailState>().mails, &WireMail::mailId, request.mailId))
        mail->isRead = 1;
}

/// Mails with rewards stay a day, so that they are not thrown away unopened.
bool holdsRewards(const WireMail& mail) {
    // Rewards are recognised by template id alone, not by the mail's text. A new template that
    // carries rewards must be added here, or deleteMail and saveMail will let it go at once.
    static constexpr std::array kRewardTemplates{37, 38, 39, 42, 44, 51};
    return std::ranges::find(kRewardTemplates, mail.mailBeanId) != kRewardTemplates.end();
}

// The comparison is strict: a mail exactly one day old no longer counts as young.
bool isYoung(const Player& player, const WireMail& mail) {
    return player.now() - mail.createTime < kDay;
}

// Reads a list of ids parted by semicolons and drops the pieces that toLong rejects, so "12;x;15"
// yields 12 and 15.
std::vector<Long> idsIn(std::string_view text) {
    std::vector<Long> ids;
    for (const std::string& piece : StringUtil::split(text, ';')) {
        if (const auto id = toLong(piece)) ids.push_back(*id);
    }
    return ids;
}

// Deletes all the named mails or none: a single young mail with rewards refuses the whole request.
// Unknown ids are ignored as long as at least one id matches.
MailChangeResult deleteMail(Player& player, const DelMailMessage& request) {
    auto& mails = player.state<MailState>().mails;
    const std::vector<Long> ids = idsIn(request.mailIds);
    // These pointers lead into the mailbox itself, so nothing may be inserted or erased until the
    // checks below are done.
    std::vector<WireMail*> doomed;
    for (const Long id : ids) {
        if (auto* mail = findBy(mails, &WireMail::mailId, id)) doomed.push_back(mail);
    }
    if (doomed.empty()) return MailChangeResult::NoSuchMail;
    if (std::ranges::any_of(
            doomed, [&](const WireMail* mail) { return holdsRewards(*mail) && isYoung(player, *mail); })) {
        return MailChangeResult::HoldsRewards;
    }
    // Erases by id and not through the pointers, since erasing shifts the elements they point at.
    // An id given twice does no harm.
    std::erase_if(mails,
                  [&](const WireMail& mail) { return std::ranges::find(ids, mail.mailId) != ids.end(); });
    return MailChangeResult::Done;
}

MailChangeResult saveMail(Player& player, const SaveMailMessage& request) {
    auto* mail = findBy(player.state<MailState>().mails, &WireMail::mailId, request.mailId);
    // A mail that is already in the saved tab gets the same answer as one that does not exist.
    if (!mail || tabOf(*mail) == MailTab::Saved) return MailChangeResult::NoSuchMail;
    if (holdsRewards(*mail) && isYoung(player, *mail)) return MailChangeResult::HoldsRewards;
    // The new type overwrites the old one, which is not kept anywhere, so the mail cannot be put
    // back in its former tab from this record.
    mail->mailType = toInt(MailType::Saved);
    return MailChangeResult::Done;
}

SearchMailTargetBackMessage findRecipient(Player& player, const SearchMailTargetMessage& request) {
    if (request.name == player.identity.roleName)
        return {SearchMailTargetBackMessage::kFound, player.identity.roleId};
    if (const auto* neighbour = findBy(kNeighbours, &Neighbour::name, request.name)) {
        return {SearchMailTargetBackMessage::kFound, neighbour->roleId};
    }
    return {SearchMailTargetBackMessage::kNotFound, 0};
}

// Gives "(TAG)Name" for a member of an alliance and the bare name for anyone else.
std::string taggedName(const Neighbour& who) {
    const Alliance* alliance = who.alliance();
    return alliance ? fmt::format("({}){}", alliance->tag, who.name) : std::string{who.name};
}

// Builds a letter dated the given age before now and draws a fresh id for it. Letters older than a
// day start as read, so seeded old ones do not count as new.
WireMail letter(Player& player, const Neighbour& from, Long age, std::string title, std::string text) {
    return {.mailId = player.newId(),
            .sendId = from.roleId,
            .sendName = taggedName(from),
            .mailType = toInt(MailType::Letter),
            .isRead = age > kDay ? 1 : 0,
            .title = std::move(title),
            .context = std::move(text),
            .createTime = player.now() - age};
}

// Inserting at the front keeps the newest-first order that pages are cut from. It also invalidates
// pointers and iterators into the list.
void addNewest(std::vector<WireMail>& mails, WireMail mail) {
    mails.insert(mails.begin(), std::move(mail));
}

SendMailResult sendMail(Player& player, const SendMailMessage& request) {
    auto& state = player.state<MailState>();
    // A request of type Notice addresses the whole alliance and is stored as an Alliance mail.
    // Every other type is treated as a letter to a single neighbour.
    if (request.mType == toInt(MailType::Notice)) {
        if (!player.state<LeagueState>().isMember()) return SendMailResult::NoAlliance;
        // The sender is a member too, so the mail reaches the sender's own alliance tab.
        addNewest(state.mails, {.mailId = player.newId(),
                                .sendId = player.identity.roleId,
                                .sendName = player.identity.roleName,
                                .mailType = toInt(MailType::Alliance),
                                .mailBeanId = toInt(MailTemplate::AllianceLetter),
                                .title = request.title,
                                .context = request.content,
                                .createTime = player.now()});
        player.push(GC_NEWMAILTIPS, unreadMail(player));
        return SendMailResult::Sent;
    }
    const auto* to = findBy(kNeighbours, &Neighbour::roleId, request.targetRoleId);
    if (!to) return SendMailResult::NoSuchPlayer;
    if (to->roleId == kBlocker.roleId) return SendMailResult::Blocked;
    // The reply is written in full now, with its id, but waits outside the mailbox. The creation
    // time set here is provisional; deliverReplies replaces it. The player's own letter is not
    // stored.
    WireMail reply =
        letter(player, *to, 0, "Re: " + request.title,
               fmt::format("Your letter reached me, {}. I shall think it over.", player.identity.roleName));
    state.replies.push_back({player.now() + kReplyDelay, std::move(reply)});
    return SendMailResult::Sent;
}

// Moves due replies into the mailbox and sends one tip for the batch, or none if nothing was due.
void deliverReplies(Player& player) {
    auto& state = player.state<MailState>();
    bool delivered = false;
    for (auto& pending : state.replies) {
        if (pending.dueAt > player.now()) continue;
        // Dated by when it was due, not by this tick, so a reply delivered late still shows an
        // arrival three minutes after the letter was sent.
        pending.mail.createTime = pending.dueAt;
        pending.mail.isRead = 0;
        addNewest(state.mails, pending.mail);
        delivered = true;
    }
    // This test is the exact opposite of the skip in the loop, so the replies erased are those
    // just delivered. Change both together, or replies will be lost or delivered again.
    std::erase_if(state.replies, [&](const PendingLetter& pending) { return pending.dueAt <= player.now(); });
    if (delivered) player.push(GC_NEWMAILTIPS, unreadMail(player));
}

// Context comes before title here, while report takes them the other way round; both are strings,
// so a swap compiles. The mail has no sender, and it starts as read only when older than three
// days.
WireMail notice(Player& player, int templateId, Long age, std::string context, std::string title = {}) {
    return {.mailId = player.newId(),
            .mailType = toInt(MailType::Notice),
            .mailBeanId = templateId,
            .isRead = age > 3 * kDay ? 1 : 0,
            .title = std::move(title),
            .context = std::move(context),
            .createTime = player.now() - age};
}

// Differs from a notice only in type, so the three-day rule for the read mark applies as well.
WireMail report(Player& player, int templateId, Long age, std::string title, std::string context) {
    WireMail mail = notice(player, templateId, age, std::move(context), std::move(title));
    mail.mailType = toInt(MailType::Report);
    return mail;
}

std::string battle(int flag, int result, bool reachLimit, std::string_view key) {
    return battleMailText(flag, result, reachLimit, key);
}

std::vector<WireMail> veteranReports(Player& player) {
    const std::string raider = std::string{kRaider.name};
    // Lies 40 minutes ahead of now, so the fleet named in the template 41 report is still on its
    // way when the mailbox is seeded.
    const Long arrival = player.now() + 40 * kMinute;
    std::vector<WireMail> reports{
        report(player, 16, 20 * kMinute, raider + ",51,15,16,ASH", battle(1, 1, false, "battle/7001")),
        report(player, 17, 3 * kHour, "Sable Kesh|52,15,7,ASH", battle(2, 0, false, "battle/7001")),
        report(player, 19, 5 * kHour, "Raiders,49,15,51", battle(1, 0, true, "battle/7002")),
        report(player, 19, 7 * kHour, "Raiders,48,14,62", battle(0, 2, false, "battle/7003")),
        report(player, 41, 9 * kHour, "",
               fmt::format("ASH|{}|51|15,{},3,2,1,20101|20102|20103,40|25,1|3", raider, arrival)),
        report(player, 24, 11 * kHour, R"({"title":"Corvin Hale,51,15"})",
               "4|52000;5|31000;6|12000,8000,2,20101|20102,40|25,3,Vanguard|Warden,,20101|20102;20103,30|10;"
               "12,12|9,1|2;"),
        report(player, 20, 13 * kHour, "1200,2", R"({"resources":"5,0,1200","title":"x:50 y:14,1200,1500"})"),
        report(player, 21, 15 * kHour, "405010,0",
               R"({"resources":"13,300002,1;4,0,800","title":"x:49 y:16"})"),
        report(player, 22, 17 * kHour, "405020,0", R"({"resources":"","title":"x:52 y:13"})"),
        report(player, 25, 19 * kHour, "",
               "The border patrol saw a rift open near x:50 y:16. Keep your fleets close."),
        report(player, 38, 2 * kDay, "", "1"),
        report(player, 39, 3 * kDay, "", "2"),
        report(player, 51, 4 * kDay, "Spring festival", "300002|300003,1|2"),
    };
    // Older battles, so that the tab has pages.
    for (int i = 0; i < 10; ++i) {
        // Every third battle, starting with the first, is lost: 0, 3, 6 and 9, which leaves six
        // wins.
        const bool won = i % 3 != 0;
        // Template and side alternate together, 16 with side 1 and 17 with side 2. For i = 4 this
        // gives template 16, an age of 9 days, the title numbers 54,15,7 and a win. With ages from
        // 5 to 14 days, all ten start as read.
        reports.push_back(report(player, i % 2 == 0 ? 16 : 17, (5 + i) * kDay,
                                 fmt::format("{},{},15,{},ASH", raider, 50 + i, 3 + i),
                                 battle(i % 2 == 0 ? 1 : 2, won ? 1 : 0, false, "battle/7001")));
    }
    return reports;
}

std::vector<WireMail> veteranNotices(Player& player) {
    const Long vipEnd = player.now() + 12 * kDay;
    // Two of these belong together: the time written into notice 52 is ten days ago plus two
    // hours, which is the moment notice 53 is dated. Notice 37, two hours old, is the only one
    // here that the reward rule still protects from deletion.
    return {
        notice(player, 37, 2 * kHour, "13,300002,2|120"),
        notice(player, 40, 1 * kDay, "51,15,320"),
        notice(player, 42, 2 * kDay, "350,4|20000;5|8000"),
        notice(player, 44, 4 * kDay, "13,300003,1|2"),
        notice(player, 45, 5 * kDay, "1551"),
        notice(player, 48, 6 * kDay, std::to_string(vipEnd)),
        notice(player, 49, 8 * kDay, "0"),
        notice(player, 50, 9 * kDay, "7"),
        notice(player, 52, 10 * kDay, fmt::format("{},2 hours", player.now() - 10 * kDay + 2 * kHour)),
        notice(player, 53, 10 * kDay - 2 * kHour, ""),
        notice(player, 54, 11 * kDay, "The servers rest for an hour at dawn. Your queues keep running.",
               "Maintenance"),
    };
}

/// The report texts that the battle mails point at, below the server list's report address.
WebAnswer battleReport(Realm& /*realm*/, const WebRequest& request) {
    static const std::map<std::string, std::string, std::less<>> kReports{
        {"/report/battle/7001",
         "9011,5000#[{\"shipId\":20101,\"num\":40}]@LNT,Aster Vane,50,15,7;"
         "9012,3000#[{\"shipId\":20102,\"num\":25}]@ASH,Corvin Hale,51,15,16"
         "|4,0,12000;5,0,8000;13,300002,1;16,0,50"
         "|1=[1#2:5#6]3200(450),2=[3:7]1800;;hull=[1]9800;2=[5:1]2100;Raider Skiff=4,Raider "
         "Gunboat=1;hull=[1]7400"
         "|1=[1:5]2900;Frigate=2;hull=[1]9100;2=[5:1]1600(200);Raider Skiff=6;hull=[1]5200"
         "|3=[2:6]4100;Frigate=1,Corvette=3;;0;Raider Gunboat=2;"},
        {"/report/battle/7002",
         "9011,5000#[]@LNT,Aster Vane,50,15,7;0,0#[]@,Raiders,49,15,3"
         "|"
         "|1=[1:5]1500;;;1=[5:1]900;Drone=3;"
         "|1=[1:5]1400;Frigate=1;;1=[5:1]800;Drone=2;"
         "|0;;;0;;"},
        {"/report/battle/7003",
         "9011,5000#[{\"shipId\":20101,\"num\":12}]@LNT,Aster Vane,50,15,7;0,0#[]@,Raiders,48,14,3"
         "|"
         "|1=[1:5]1100;Frigate=2;;1=[5:1]2600;Drone=1;"
         "|1=[1:5]900;Frigate=3,Corvette=2;;1=[5:1]2800;Drone=1;"
         "|0;Corvette=4;;1=[5:1]3100;;"},
    };
    // The path must equal "/report/" followed by the key in the battle mail, so a new key in the
    // seeds needs an entry in the map above. Any other path yields no answer.
    const auto found = kReports.find(request.path);
    if (found == kReports.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// Joins the side and a small JSON object with a bar. Side 1, result 1, no limit and key
// battle/7001 give 1|{"battleResult":1,"reachLimit":0,"reportUrl":"battle/7001"}; side 0 leaves
// the part before the bar empty. The key goes in unescaped, so it must not contain quotes or
// backslashes.
std::string battleMailText(int side, int result, bool reachLimit, std::string_view key) {
    return fmt::format(R"({}|{{"battleResult":{},"reachLimit":{},"reportUrl":"{}"}})",
                       side == 0 ? "" : std::to_string(side), result, reachLimit ? 1 : 0, key);
}

// Files a fresh, unread report for the player. Both pushes come after the insertion, so that their
// counts include it.
void deliverReport(Player& player, int templateId, std::string title, std::string context) {
    addNewest(player.state<MailState>().mails,
              report(player, templateId, 0, std::move(title), std::move(context)));
    player.push(GC_NEWMAILTIPS, unreadMail(player));
    player.push(GC_NEWMAILNUMS, unreadByTab(player));
}

void MailState::seedNew(Player& player) {
    // A notice, which the client words from the mail sheet. No commander wrote it, so it is no letter: a
    // letter is answered by its sender's name, and there is no commander of that name.
    WireMail welcome = notice(player, kWelcomeTemplate, 0, "");
    // The welcome is dated to the creation of the player, not to the moment of seeding.
    welcome.createTime = player.identity.createTime;
    mails.push_back(std::move(welcome));
}

// Adds a long history to the mailbox. It needs at least one mail to be there already, which
// seedNew provides, because front() on an empty list is undefined.
void MailState::seedVeteran(Player& player) {
    mails.front().isRead = 1;
    std::vector<WireMail> seeded{
        letter(player, kNeighbours[0], 40 * kMinute, "Raiders near the beacon",
               "My scouts counted two raider wings one galaxy east. Can you spare a fleet tonight?"),
        letter(player, kNeighbours[9], 4 * kHour, "Trade route",
               "I run freighters past your base twice a day. Would you escort them for a share of the "
               "titanium?"),
        letter(
            player, kNeighbours[7], 6 * kHour, "A fair trade",
            "We have more titanium than we can smelt. Leave our mines alone and you shall have your share."),
        letter(player, kNeighbours[4], 2 * kDay, "A word of advice",
               "Your freighters fly rather close to our border. Accidents happen out here."),
        letter(player, kNeighbours[10], 30 * kDay + 2 * kHour, "Old news",
               "Is the rift still open? I have not heard from the frontier in weeks."),
    };
    WireMail allianceLetter =
        letter(player, kNeighbours[1], 90 * kMinute, "Rally at dawn",
               "All members: gather your fleets at the home galaxy before the war opens.");
    // An alliance mail shows the bare name, so the tag that letter put in front is taken off
    // again. The type and template are replaced for the same reason: letter builds only personal
    // mail.
    allianceLetter.sendName = kNeighbours[1].name;
    allianceLetter.mailType = toInt(MailType::Alliance);
    allianceLetter.mailBeanId = toInt(MailTemplate::AllianceLetter);
    seeded.push_back(std::move(allianceLetter));
    for (auto& saved :
         {letter(player, kNeighbours[2], 12 * kDay, "Coordinates",
                 "The wreck lies at x:49 y:16 z:3. Bring a salvage crew."),
          letter(player, kNeighbours[3], 15 * kDay, "Thanks", "Your escort saved my convoy. I owe you.")}) {
        // The elements of a braced list are const, so each has to be copied before its type can
        // change.
        WireMail kept = saved;
        kept.mailType = toInt(MailType::Saved);
        seeded.push_back(std::move(kept));
    }
    std::ranges::move(veteranReports(player), std::back_inserter(seeded));
    std::ranges::move(veteranNotices(player), std::back_inserter(seeded));
    std::ranges::move(mails, std::back_inserter(seeded));
    // The groups were appended without regard to time, so this sort sets up the newest-first order
    // that addNewest relies on. Mails of equal age keep the order in which they were added.
    std::ranges::stable_sort(seeded, std::greater{}, &WireMail::createTime);
    mails = std::move(seeded);
}

// Binds each client message to its handler, the reply delivery to the tick and the report texts to
// their web prefix. A handler that is not bound here is not reached by requests.
void addMail(Features& features) {
    features.keep<MailState>();
    features.on(CG_NEWMAILTIPS, unreadMail);
    features.on(CG_NEWMAILNUMS, unreadByTab);
    features.on(CG_GETMAILLIST, mailPage);
    features.on(CG_SEARCHMAIL, searchMail);
    features.on(CG_READMAIL, readMail);
    features.on(CG_DELMAIL, deleteMail);
    features.on(CG_SAVEMAIL, saveMail);
    features.on(CG_SEARCHMAILTARGET, findRecipient);
    features.on(CG_SENDMAIL, sendMail);
    features.onTick(deliverReplies);
    features.onWeb("/report/", battleReport);
}

}  // namespace qf::sandbox
