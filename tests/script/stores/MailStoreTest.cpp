/*
 * Feeds mail lists from a fake server into the mail store and checks the records, tabs, totals and
 * signals that come out. A test first chooses a mode, a tab or a search, because that decides
 * where the next answer is filed, and then pushes the answer with receive. The store turns each
 * wire mail into a record, using the template sheet set up by the fixture for titles, senders and
 * text. Records are shared and not altered in place: marking or saving a mail makes a new record,
 * so tests hold on to the old one to compare.
 */
#include <limits>
#include <utility>

#include "script/base/language/Lang.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/Profile_Mail.h"
#include "script/stores/signal/Signal_Mail.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr Long kDayMs = 86'400'000;

struct MailStore : test::StoreTest {
    MailStore() {
        // The first part names the columns and each # starts a row, with @ between its cells. A |
        // in a title separates the text for title1 from that for title2, and the places in the
        // second half count from {0} again.
        sheets.add("Mail_mail",
                   "id@title@context@sender@item_desc"
                   "#2@Notice@Dear {0} of {1}@Command@"
                   "#16@{0} at {1}:{2}|against {0} {1}@Battle text@Fleet@"
                   "#18@{0}|Lv{0} {1}@Monster text@Fleet@"
                   "#40@War won@{0}:{1}:{2}@Command@"
                   "#41@Warning@@Station@Raid coming"
                   "#48@VIP@@Shop@Until {0}"
                   "#52@Muted@@Moderator@For {0} until {1}"
                   "#99@Report {0} {1}@Body {0}@Base@");
        sheets.add("Monster_Monster_Group", "id@Group_Lv@Monster_Name#7@12@Raiders");
    }

    static WireMail mail(Long id, int type, int templateId = 0, Long created = 0) {
        return {.mailId = id, .mailType = type, .mailBeanId = templateId, .createTime = created};
    }

    // The total is the server's count for the whole list and is independent of how many mails are
    // passed, so a test can claim a full mailbox with a single mail. Tests read the store straight
    // after this call, without settling first.
    void receive(std::vector<WireMail> mails, int total = 0) {
        server.push(GC_GETMAILLIST, {.totalPageNo = 1, .totalMailNum = total, .mailList = std::move(mails)});
    }

    /// The record that one mail becomes.
    Shared<MailRecord> built(WireMail wire) {
        // The tab has to be asked for first, since an answer that comes before a mode is dropped.
        // Position 1 is the newest mail, so the result is the mail just sent as long as the tab
        // holds no newer one. The tests ensure this by giving the mails they build in one test the
        // same id.
        store.getMailListWithPage(MailPageIndex{getMailTabType(wire.mailType)});
        receive({wire}, 1);
        return store.getMailInfoByindex(MailPageIndex{getMailTabType(wire.mailType)}, 1);
    }

    // A tab that isn't held gives an empty list here, just like a tab without mails. Tests that
    // must tell the two apart compare mailsOf with nullopt instead.
    static std::vector<Long> ids(const std::optional<MailList>& mails) {
        std::vector<Long> result;
        for (const auto& record : mails.value_or(MailList{}))
            result.push_back(record->mailId);
        return result;
    }

    static std::string text(std::string_view key) {
        return l_lang->getClientText("Profile_Mail_" + std::string{key});
    }

    // Several tests clear the profile and go on using this reference, so clearing must keep the
    // same store object.
    Profile_Mail& store = *l_profile->mail;
};

TEST_F(MailStore, AnswersBeforeAModeAreDroppedButAFullMailboxIsStillAnnounced) {
    // No mode has been set, so neither the mail nor its total is filed, but the total of 200 still
    // raises the warning panel. Further down, 199 doesn't: the mailbox counts as full from 200 on.
    receive({mail(1, 1)}, 200);
    EXPECT_EQ(store.mailsOf(kInboxTab), std::nullopt);
    EXPECT_NE(l_command->getModuleByName(modules::AlertPanel), nullptr);
    EXPECT_EQ(store.getTotalMailNum(kInboxTab), 0);

    l_command->destoryModuleAll();
    store.getMailListWithPage(kInboxTab);
    receive({mail(2, 1)}, 199);
    EXPECT_EQ(l_command->getModuleByName(modules::AlertPanel), nullptr);
}

TEST_F(MailStore, AFullMailboxWarnsOnceUntilEveryFullTabHasHadRoomAgain) {
    struct List {
        int mailType;
        int total;
    };
    // One warning covers all full tabs until they have had room. In the third case tab 4 has room
    // but the tab of type 1 never does, so its next 200 stays silent; in the fourth, 199 gives
    // that same tab room and the next 200 warns again.
    const struct {
        std::string_view name;
        std::vector<List> lists;
        int warnings;
    } cases[] = {
        {"a full tab pulled again and again", {{1, 200}, {1, 200}, {1, 250}, {1, 200}}, 1},
        {"another tab full after the first", {{1, 200}, {4, 200}, {1, 200}}, 1},
        {"another tab with room between", {{1, 200}, {4, 20}, {1, 200}}, 1},
        {"the full tab with room, then full again", {{1, 200}, {1, 199}, {1, 200}}, 2},
        {"none full", {{1, 199}, {4, 0}}, 0},
    };
    Long id = 1;
    for (const auto& [name, lists, warnings] : cases) {
        SCOPED_TRACE(name);
        // Clearing must also forget which tabs were full. The first case ends with a full tab, so
        // without this the second would start as already warned and count 0 instead of 1.
        l_profile->clear();
        Owner hearer;
        int heard = 0;
        store.warnMailboxFull = {&hearer, [&heard] { ++heard; }};
        for (const auto& [type, total] : lists) {
            store.getMailListWithPage(MailPageIndex{getMailTabType(type)});
            receive({mail(id++, type)}, total);
        }
        EXPECT_EQ(heard, warnings);
    }
}

TEST_F(MailStore, PagesAddUpNewestFirstAndAMailSentAgainReplacesItsRecord) {
    // The mails carry no values for the template's fields.
    for (const char* field :
         {"{0} in \"Report {0} {1}\"", "{1} in \"Report {0} {1}\"", "{0} in \"Body {0}\""})
        allowMissing(std::string{"text field "} + field);
    store.getMailListWithPage(kReportTab);
    receive({mail(1, 4, 99, 100), mail(2, 4, 99, 300)}, 25);
    // Types 4 and 6 share the report tab. Mail 1 comes again, now read, and replaces its record
    // instead of adding a fourth. By creation time the order is 300, 200, 100, which gives the ids
    // 2, 3, 1.
    receive({mail(3, 6, 0, 200), {.mailId = 1, .mailType = 4, .isRead = 1, .createTime = 100}}, 25);

    EXPECT_THAT(ids(store.mailsOf(kReportTab)), ElementsAre(2, 3, 1));
    EXPECT_EQ(store.getMailInfoByindex(kReportTab, 3)->isRead, 1);
    // Positions count from 1, so with three mails held, 4 is past the end and gives null.
    EXPECT_EQ(store.getMailInfoByindex(kReportTab, 4), nullptr);
    EXPECT_EQ(store.getTotalMailNum(kReportTab), 25);

    // An empty answer files its totals under the tab that was current.
    receive({}, 24);
    EXPECT_EQ(store.getTotalMailNum(kReportTab), 24);
    l_profile->clear();
    EXPECT_EQ(store.mailsOf(kReportTab), std::nullopt);
    EXPECT_EQ(store.getMialListType(), std::nullopt);
}

TEST_F(MailStore, ATabAndASearchKeepTheNewestOfAFullMailboxHoweverMuchComes) {
    // Mails of every tab; in pages of ten or in answers as large as a frame takes; newer ones after older
    // ones and the other way.
    for (const int type : {1, 3, 4, 7}) {
        for (const std::size_t page : {std::size_t{10}, std::size_t{250}}) {
            for (const bool newerLater : {false, true}) {
                l_profile->clear();
                const MailPageIndex tab{getMailTabType(type)};
                store.getMailListWithPage(tab);
                // Three times the limit makes the store drop old mails again and again, not just
                // once, and the 7 more keep the count from being a multiple of it.
                const Long count = 3 * static_cast<Long>(kKeptMails) + 7;
                std::vector<WireMail> all;
                for (Long i = 0; i < count; ++i) {
                    const Long created = newerLater ? i : count - i;
                    all.push_back(mail(1000 + i, type, 0, created));
                    // The exchange hands over the full page and leaves an empty vector to fill
                    // with the next one.
                    if (all.size() == page) receive(std::exchange(all, {}), static_cast<int>(count));
                }
                receive(std::move(all), static_cast<int>(count));
                const auto kept = ids(store.mailsOf(tab));
                ASSERT_EQ(kept.size(), kKeptMails) << type;
                // Ids rise from 1000 in the order of sending. When newer mails come later, the
                // last one sent is the newest; otherwise the creation time falls from count down
                // to 1, and the first one sent, id 1000, is.
                const Long newest = newerLater ? 1000 + count - 1 : 1000;
                EXPECT_EQ(kept.front(), newest) << type << page << newerLater;
                EXPECT_EQ(store.getTotalMailNum(tab), count) << "the server's count stays";
            }
        }
    }

    store.setMialListType(MailListMode::Search);
    test::Heard found{g_signal_Search_Mail};
    std::vector<WireMail> many;
    const Long results = static_cast<Long>(kKeptMails) + 50;
    for (Long i = 0; i < results; ++i)
        many.push_back(mail(i, 1, 0, i));
    // The total of 5 is far below the number of mails sent, to show that a search is cut to the
    // limit by the mails themselves and not by the count given with them.
    receive(std::move(many), 5);
    ASSERT_EQ(found.all.size(), 1U);
    ASSERT_EQ(found.all[0].size(), kKeptMails);
    EXPECT_EQ(found.all[0].front()->mailId, results - 1);
}

TEST_F(MailStore, SenderNamesLoseTheirAllianceTagIntoUnion) {
    struct Case {
        int type;
        std::string sent;
        std::optional<std::string> union_;
        std::string shown;
    };
    // The tag is what stands between the brackets, and text before it is dropped with it, as the x
    // is. Without a closing bracket the name stays whole. A name without a tag gives an empty
    // union for type 1 but no union at all for types 5 and 7, so the two must not be merged.
    const Case cases[] = {
        {1, "(Wing)Ann", "[Wing]", "Ann"},
        {1, "x(Wing)Ann", "[Wing]", "Ann"},
        {1, "Bob", "", "Bob"},
        {1, "Bo(b", "", "Bo(b"},
        {7, "Bob", std::nullopt, "Bob"},
        {5, "(W)Cy", "[W]", "Cy"},
        // A saved letter from a commander in no alliance keeps its sender; only a mail that named none,
        // a saved notice, takes the sheet's.
        {5, "Bob", std::nullopt, "Bob"},
        {7, "", std::nullopt, "Fleet"},
    };
    for (const Case& c : cases) {
        const auto record = built({.mailId = 5, .sendName = c.sent, .mailType = c.type, .mailBeanId = 16});
        EXPECT_EQ(record->union_, c.union_) << c.sent;
        EXPECT_EQ(record->sendName, c.shown) << c.sent;
    }
}

TEST_F(MailStore, NoticesAndReportsDeriveTheirLinesByTemplate) {
    struct Case {
        WireMail mail;
        std::optional<std::string> title1, title2, desc;
    };
    // For template 16 the title splits at both | and commas into Ann, Wing, 3, 4, Bob, 9: title1
    // has three places and takes the first three, and title2 goes on with 4 and Bob. For template
    // 18 the fourth value is a monster group: 7 is found in the sheet as level 12, Raiders, while
    // 0 gives no title2. A VIP value that isn't a number reads like 0.
    const Case cases[] = {
        {{.mailType = 2, .mailBeanId = 2, .context = "Ann,Wing"},
         std::nullopt,
         std::nullopt,
         "Dear Ann of Wing"},
        {{.mailType = 2, .mailBeanId = 48, .context = "0"},
         "VIP",
         text("VIP_STATE_2"),
         text("VIP_STATE_2") + text("VIP_STATE_3")},
        {{.mailType = 2, .mailBeanId = 48, .context = "soon"},
         "VIP",
         text("VIP_STATE_2"),
         text("VIP_STATE_2") + text("VIP_STATE_3")},
        {{.mailType = 6, .mailBeanId = 52, .context = "5"}, "Muted", std::nullopt, ""},
        {{.mailType = 4, .mailBeanId = 16, .title = "Ann|Wing,3,4,Bob,9"},
         "Ann at Wing:3",
         "against 4 Bob",
         "Battle text"},
        {{.mailType = 4, .mailBeanId = 18, .title = "Ann,1,2,0"}, "Ann", std::nullopt, "Monster text"},
        {{.mailType = 4, .mailBeanId = 18, .title = "Ann,1,2,7"}, "Ann", "Lv12 Raiders", "Monster text"},
        {{.mailType = 4, .mailBeanId = 41, .context = "A|B|C|D,5"},
         "Raid coming",
         "Raid coming",
         l_lang->getClientText("Profile_Mail_ATTACKED_1", "A", "B", "C", "D")},
        {{.mailType = 4, .mailBeanId = 41, .context = ",5"},
         "Raid coming",
         "Raid coming",
         text("ATTACKED_0")},
        {{.mailType = 4, .mailBeanId = 99, .title = "x", .context = "{\"a\""},
         "Report x ?",
         std::nullopt,
         "Body {\"a\""},
        {{.mailType = 4, .mailBeanId = 1234, .title = "", .context = ""}, "", std::nullopt, ""},
    };
    // The title "x" fills {0} alone, so {1} is shown as a question mark and reported as missing.
    // That report is expected here. The context of the same mail is broken JSON and is therefore
    // used as plain text.
    allowMissing("text field {1} in \"Report {0} {1}\"");
    for (const Case& c : cases) {
        const auto record = built(c.mail);
        EXPECT_EQ(record->title1, c.title1) << c.mail.mailBeanId << " " << c.mail.context;
        EXPECT_EQ(record->title2, c.title2) << c.mail.mailBeanId << " " << c.mail.context;
        EXPECT_EQ(record->desc, c.desc) << c.mail.mailBeanId << " " << c.mail.context;
    }
    EXPECT_EQ(built({.mailType = 4, .mailBeanId = 18, .title = "a,b,c,0"})->monsterName, std::nullopt);
    EXPECT_EQ(built({.mailType = 4, .mailBeanId = 18, .title = "a,b,c,7"})->monsterName, "Raiders");
    EXPECT_EQ(built({.mailType = 4, .mailBeanId = 41})->sendName, text("informationStation"));
}

TEST_F(MailStore, AWonWarNamesItsGalaxyOnlyForAPlaceOnTheGrid) {
    sheets.add("World_galaxy", "id@GalaxyName#1@Corner#3000@Far corner");
    const auto taken = [&](std::string_view place) {
        return l_lang->getClientText("Profile_Mail_LianMengZhan_WIN", std::string{place});
    };
    // Column and row as the report writes them, the grid's corners, and forged ones off it or past an int.
    const std::pair<std::string_view, std::string> cases[] = {
        {"1,1,2", taken("Corner")},
        {"100,30,2", taken("Far corner")},
        {"0,1,2", taken("")},
        {"101,1,2", taken("")},
        {"1,31,2", taken("")},
        {"-1,-1,2", taken("")},
        {"2147483647,2147483647,2", taken("")},
        {"92233719,92233719,1", taken("")},
    };
    allowMissing(R"(text field {0}, given empty, in "Your alliance took {0}.")");
    for (const auto& [context, desc] : cases)
        EXPECT_EQ(built({.mailType = 2, .mailBeanId = 40, .context = std::string{context}})->desc, desc)
            << context;
}

TEST_F(MailStore, TheTimeLeftCountsThirtyDaysFromTheMailAndGoesBelowZero) {
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = 40 * kDayMs});
    // With the server at day 40, a mail from day 39 is one day old and has 30 - 1 = 29 days left.
    // One from day 5 is 35 days old, which gives -5.
    EXPECT_EQ(built(mail(1, 1, 0, 39 * kDayMs))->lastTime, 29 * kDayMs);
    EXPECT_EQ(built(mail(1, 1, 0, 5 * kDayMs))->lastTime, -5 * kDayMs);
    // A server's times can be anything: the ends of the range hold instead of overflowing.
    constexpr Long kLast = std::numeric_limits<Long>::max();
    // The result is the creation time plus 30 days minus 40, so 10 days less. Adding the 30 days
    // first would run past the end of the range, and holding there would give kLast - 40 days. At
    // the lowest value the 10 days can't be taken off, so it stays as it is.
    EXPECT_EQ(built(mail(1, 1, 0, kLast))->lastTime, kLast - 10 * kDayMs);
    EXPECT_EQ(built(mail(1, 1, 0, std::numeric_limits<Long>::min()))->lastTime,
              std::numeric_limits<Long>::min());
}

TEST_F(MailStore, ASavedMailMovesToTheSavedTabWithItsCountsAndCanBeDeletedThere) {
    store.getMailListWithPage(kSavedTab);
    receive({mail(9, 7, 0, 1)}, 1);
    store.getMailListWithPage(kInboxTab);
    receive({mail(1, 1, 0, 5), mail(2, 1, 0, 6)}, 12);
    test::Heard removed{g_signal_Delete_Mail};

    const auto letter = store.getMailInfoByindex(kInboxTab, 2);
    // Saving returns a new record with the saved type and tab, while the letter keeps its own
    // type. The mail leaves the inbox, whose total falls from 12 to 11, and the saved total rises
    // from 1 to 2. Created at 5, it stands before mail 9, created at 1.
    const auto saved = store.addSaveMail(letter);
    EXPECT_EQ(saved->mailType, 7);
    EXPECT_EQ(saved->mailTab, 4);
    EXPECT_EQ(letter->mailType, 1);
    EXPECT_THAT(ids(store.mailsOf(kInboxTab)), ElementsAre(2));
    EXPECT_THAT(ids(store.mailsOf(kSavedTab)), ElementsAre(1, 9));
    EXPECT_EQ(store.getTotalMailNum(kInboxTab), 11);
    EXPECT_EQ(store.getTotalMailNum(kSavedTab), 2);
    ASSERT_EQ(removed.all.size(), 1);
    EXPECT_EQ(removed.all[0][0], letter);

    // The letter has already left the inbox, so deleting it again must not lower that total a
    // second time. Both records go in one call, which sends one more signal.
    store.deleteMailList({saved, letter});
    EXPECT_THAT(ids(store.mailsOf(kSavedTab)), ElementsAre(9));
    EXPECT_EQ(store.getTotalMailNum(kSavedTab), 1);
    EXPECT_EQ(store.getTotalMailNum(kInboxTab), 11);
    EXPECT_EQ(removed.all.size(), 2);
}

TEST_F(MailStore, ReadingMakesANewRecordAndPositionsFollowTheCurrentOrder) {
    store.getMailListWithPage(kInboxTab);
    receive({mail(1, 1, 0, 1), mail(2, 1, 0, 2), mail(3, 1, 0, 3)}, 3);
    test::Heard read{g_signal_IsRead_Mail};

    const auto first = store.getMailInfoByindex(kInboxTab, 1);
    const auto marked = store.addIsReadMail(first);
    EXPECT_EQ(first->isRead, 0);
    EXPECT_EQ(marked->isRead, 1);
    EXPECT_EQ(store.getMailInfoByindex(kInboxTab, 1), marked);
    EXPECT_THAT(read.all, ElementsAre(marked));

    EXPECT_THAT(store.positionOf(*store.getMailInfoByindex(kInboxTab, 3)), Optional(3));
    // The record passed is the unread one that marking has replaced, yet its mail is removed: a
    // record is matched by its mail and not by being the same object. Mail 1 then moves up from
    // position 3 to 2.
    store.deleteMailList({first});
    EXPECT_THAT(store.positionOf(*store.getMailInfoByindex(kInboxTab, 2)), Optional(2));
    EXPECT_EQ(store.positionOf(*first), std::nullopt);
    const auto report = built(mail(4, 4));
    const auto reportRead = store.addIsReadMail(report);
    EXPECT_EQ(reportRead, store.getMailInfoByindex(kReportTab, 1));
}

TEST_F(MailStore, ADeleteOrASaveThatTheServerGrantsIsMergedEvenWhenItsAskerHasGone) {
    struct Case {
        bool save;
        const char* result;
        bool askerStays;
        std::vector<Long> inbox;
        std::vector<Long> saved;
    };
    // Result "1" grants the request and "2" refuses it. A granted request changes the lists
    // whether or not the asker is still there; a refused one leaves both mails in the inbox.
    const Case cases[] = {
        {false, "1", true, {2}, {}}, {false, "2", true, {2, 1}, {}}, {false, "1", false, {2}, {}},
        {true, "1", true, {2}, {1}}, {true, "2", true, {2, 1}, {}},  {true, "1", false, {2}, {1}},
    };
    for (const Case& each : cases) {
        l_profile->clear();
        store.getMailListWithPage(kInboxTab);
        receive({mail(1, 1, 0, 1), mail(2, 1, 0, 2)}, 2);
        auto asker = std::make_unique<Owner>();
        std::vector<std::string> heard;
        const Callback<void(const CommonResultMsgMessage&)> onAnswer{
            asker.get(), [&heard](const CommonResultMsgMessage& answer) { heard.push_back(answer.result); }};
        const auto letter = store.getMailInfoByindex(kInboxTab, 2);
        // The common answer carries the id of the request it answers, which is how the store tells
        // a save from a delete.
        const int asked = each.save ? CG_SAVEMAIL.id : CG_DELMAIL.id;
        if (each.save) {
            store.saveMail(letter, onAnswer);
        } else {
            store.deleteMails({.mailIds = "1;"}, {letter}, onAnswer);
        }
        // The asker goes after the request is sent and before the answer arrives. Its callback is
        // bound to it and must then stay silent, while the store still has to merge the result.
        if (!each.askerStays) asker.reset();
        server.push(GC_COMMON_RESULT_MSG, {asked, each.result});

        const std::string label = std::string{each.save ? "save " : "delete "} + each.result;
        EXPECT_EQ(ids(store.mailsOf(kInboxTab)), each.inbox) << label;
        EXPECT_EQ(ids(store.mailsOf(kSavedTab)), each.saved) << label;
        EXPECT_EQ(heard, each.askerStays ? std::vector<std::string>{each.result} : std::vector<std::string>{})
            << label;
    }
}

TEST_F(MailStore, OpeningAnUnreadMailMarksItAndTellsTheServerAndASearchSetsItsMode) {
    // This report is built before the profile is cleared, so its record lives on in the test while
    // its tab is no longer held. What was sent on the way is cleared below, so that the counts
    // cover the two reads alone.
    const auto report = built(mail(5, 4));
    l_profile->clear();
    store.getMailListWithPage(kInboxTab);
    receive({mail(1, 1, 0, 1)}, 1);
    server.clearSent();
    const auto read = store.readMail(store.getMailInfoByindex(kInboxTab, 1));
    EXPECT_EQ(read, store.getMailInfoByindex(kInboxTab, 1));
    EXPECT_EQ(read->isRead, 1);
    const auto elsewhere = store.readMail(report);
    EXPECT_EQ(elsewhere->isRead, 1) << "a mail of a tab not held is marked all the same";
    EXPECT_EQ(report->isRead, 0);
    EXPECT_THAT(server.sent(CG_READMAIL), ElementsAre(testing::FieldsAre(1, 1), testing::FieldsAre(5, 4)));
    EXPECT_EQ(server.sent(CG_NEWMAILTIPS).size(), 2);

    store.searchMail("ada", kInboxTab);
    EXPECT_EQ(store.getMialListType(), MailListMode::Search);
    EXPECT_THAT(server.sent(CG_SEARCHMAIL), ElementsAre(testing::FieldsAre("ada", 1)));
}

TEST_F(MailStore, SearchResultsAreAnnouncedAndLeaveTheTabsAlone) {
    store.getMailListWithPage(kInboxTab);
    store.setMialListType(MailListMode::Search);
    test::Heard found{g_signal_Search_Mail};
    receive({mail(1, 1, 0, 1), mail(2, 1, 0, 2)}, 2);

    // The inbox was asked for before the search, but the answer belongs to the mode set last, so
    // the tab still has no list.
    EXPECT_EQ(store.mailsOf(kInboxTab), std::nullopt);
    ASSERT_EQ(found.all.size(), 1);
    EXPECT_THAT(ids(found.all[0]), ElementsAre(2, 1));
    // A search that finds nothing is announced too, with an empty list, so whoever listens learns
    // that it has ended.
    receive({}, 0);
    EXPECT_THAT(found.all[1], IsEmpty());
}

}  // namespace
}  // namespace qf
