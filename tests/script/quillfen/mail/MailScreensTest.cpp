/*
 * Drives the mailbox, the mail view, the editor and the report screen, and checks their rows, the
 * requests they send and the mail store behind them. MailScreens plays the server: openMailbox()
 * leaves the first page unanswered, and answerPage() delivers one. Tests call clearSent() where
 * their count of requests begins, and mostly wait a moment before they read them. They also change
 * l_profile->mail directly, as other parts of the client would, and expect the open screens to
 * follow. Battle reports come from the http double, under the address set in l_global.
 */
#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "platform/widget/ListView.h"
#include "platform/widget/TextField.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Mail.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/battle/model/ReportAddress.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/logic/MailPanelLogic.h"
#include "script/quillfen/mail/logic/Mail_DetailsLogic.h"
#include "script/quillfen/mail/logic/Mail_InfoLogic.h"
#include "script/quillfen/mail/logic/Mail_ItemLogic.h"
#include "script/quillfen/mail/model/MailTexts.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Mail.h"
#include "script/stores/signal/Signal_Login.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Mails are listed by their creation time, newest first, so the tests fix the order of the rows
// through the second argument.
WireMail letter(Long id, Long created, std::string title = "Hello") {
    return {.mailId = id, .sendName = "Ann", .mailType = 1, .title = std::move(title), .createTime = created};
}

class MailScreens : public testing::Test, public test::TestClient {
protected:
    // Opening asks for the inbox's first page. That request is cleared but not answered, and a
    // change of tab waits until answerPage() delivers the page or the link closes.
    void openMailbox() {
        l_command->createModule(modules::MailPanel);
        settle();
        server.clearSent();
    }

    // The tab is not named here. Tests that fill the report tab without tapping it call
    // getMailListWithPage(kReportTab) first.
    void answerPage(std::vector<WireMail> mails, int total) {
        server.push(GC_GETMAILLIST,
                    {.pageNo = 1, .totalPageNo = 1, .totalMailNum = total, .mailList = std::move(mails)});
        settle();
    }

    MailPanelLogic& mailbox() const { return *l_command->getLogic<MailPanelLogic>(modules::MailPanel); }
    std::size_t rows() const {
        return dynamic_cast<ListView&>(*shown("MailPanel/ListView_Mail")).itemCount();
    }

    // A row is named after its mail's id, which is how the tests find it whatever its place in the
    // list.
    void tick(Long mailId) { tap("MailPanel/" + std::to_string(mailId) + "/CheckBox_Select"); }

    std::vector<std::string> deletesSent() {
        // Gives a delete time to go out. This matters most where none is expected, since an empty
        // list read at once would prove little.
        wait(0.3);
        std::vector<std::string> ids;
        for (const auto& request : server.sent(CG_DELMAIL))
            ids.push_back(request.mailIds);
        return ids;
    }
};

TEST_F(MailScreens, ATickedMailThatLeavesTheListLeavesTheSelection) {
    openMailbox();
    answerPage({letter(1, 30), letter(2, 20), letter(3, 10)}, 3);
    ASSERT_EQ(rows(), 3U);
    tick(1);
    tick(2);
    EXPECT_EQ(mailbox().selectedCount(), 2U);

    // The index counts from 1, so this takes ticked mail 1 out of the store without a tap. Of the
    // ticks on 1 and 2, one is left.
    l_profile->mail->deleteMailList({l_profile->mail->getMailInfoByindex(kInboxTab, 1)});
    EXPECT_EQ(rows(), 2U);
    EXPECT_EQ(mailbox().selectedCount(), 1U);

    // Search results replace the rows, and whatever was ticked with them.
    l_profile->mail->setMialListType(MailListMode::Search);
    answerPage({letter(3, 10)}, 1);
    EXPECT_EQ(rows(), 1U);
    EXPECT_EQ(mailbox().selectedCount(), 0U);
    EXPECT_EQ(textOf("MailPanel/label_all"), "Select all");
    // With nothing selected, Delete must stay silent and not send an empty list of ids.
    tap("MailPanel/Button_Delete");
    EXPECT_THAT(deletesSent(), IsEmpty());
}

TEST_F(MailScreens, ADeleteResultRemovesTheMailsThatWereSentAndNoOthers) {
    openMailbox();
    answerPage({letter(1, 30), letter(2, 20), letter(3, 10)}, 3);
    tick(1);
    tick(2);
    tap("MailPanel/Button_Delete");
    EXPECT_THAT(deletesSent(), ElementsAre("1;2;"));
    // Ticked after the delete went out and before its result. The result names no mails, so the
    // mailbox has to remember which ids it sent; going by the ticks would remove mail 3 as well.
    tick(3);
    server.push(GC_COMMON_RESULT_MSG, {CG_DELMAIL.id, "1"});
    settle();

    EXPECT_EQ(rows(), 1U);
    EXPECT_NE(shown("MailPanel/3"), nullptr);
    EXPECT_EQ(mailbox().selectedCount(), 1U);
    EXPECT_EQ(l_profile->mail->getTotalMailNum(kInboxTab), 1);

    // A refusal changes nothing.
    tap("MailPanel/Button_Delete");
    // "1" above meant deleted; any row lost after this "3" would be a mail that the server still
    // has.
    server.push(GC_COMMON_RESULT_MSG, {CG_DELMAIL.id, "3"});
    settle();
    EXPECT_EQ(rows(), 1U);
}

TEST_F(MailScreens, AnAnswerThatAddsNoRowStillLetsTheTabsChange) {
    openMailbox();
    // No row is filled in for an empty page, so the tabs must not wait for a last row before they
    // can change.
    answerPage({}, 0);
    tap("MailPanel/Button_Report");
    wait(0.3);
    ASSERT_EQ(server.sent(CG_GETMAILLIST).size(), 1U);
    // In requests the inbox is page index 1, the alliance tab 2 and the report tab 3.
    EXPECT_EQ(server.sent(CG_GETMAILLIST)[0].mailPageIndex, 3);
    EXPECT_EQ(mailbox().shownTab(), kReportTab);

    // A page that holds only mails shown already adds nothing, and frees the tabs too.
    answerPage({letter(5, 1)}, 1);
    answerPage({letter(5, 1)}, 1);
    server.clearSent();
    tap("MailPanel/Button_Save");
    wait(0.3);
    EXPECT_EQ(server.sent(CG_GETMAILLIST).size(), 1U);
}

TEST_F(MailScreens, ATabTappedWhileAPageFillsInLightsAtOnceAndOpensOnceItIsDone) {
    openMailbox();
    // Both taps come while the inbox's page is still out. The second replaces the first, so just
    // one request follows, with index 2, and the report tab is not asked for on the way.
    tap("MailPanel/Button_Report");
    tap("MailPanel/Button_Union");
    EXPECT_THAT(server.sent(CG_GETMAILLIST), IsEmpty()) << "the inbox's page has not come yet";
    EXPECT_TRUE(dynamic_cast<Button&>(*shown("MailPanel/Button_Union")).highlighted());

    answerPage({letter(1, 30), letter(2, 20)}, 2);
    wait(0.3);
    ASSERT_EQ(server.sent(CG_GETMAILLIST).size(), 1U) << "the last tab tapped, once";
    EXPECT_EQ(server.sent(CG_GETMAILLIST)[0].mailPageIndex, 2);
    EXPECT_EQ(mailbox().shownTab(), kAllianceTab);
}

TEST_F(MailScreens, MailThatArrivesWhileATabIsOpenIsListedInItsPlace) {
    openMailbox();
    const auto listed = [this] {
        std::vector<std::string> names;
        for (const auto& item : dynamic_cast<ListView&>(*shown("MailPanel/ListView_Mail")).items())
            names.push_back(item->name());
        return names;
    };
    const auto report = [](Long id, Long created) { return letter(id, created); };
    answerPage({report(1, 30), report(2, 20), report(3, 10)}, 3);
    ASSERT_THAT(listed(), ElementsAre("1", "2", "3"));

    // New mail is announced; the first page shows where the newcomers stand: at the top, and between.
    server.clearSent();
    server.push(GC_NEWMAILTIPS, {.tip = 1, .newMailNum = 2});
    ASSERT_EQ(server.sent(CG_GETMAILLIST).size(), 1U);
    EXPECT_EQ(server.sent(CG_GETMAILLIST)[0].mailPageIndex, 1);
    EXPECT_EQ(server.sent(CG_GETMAILLIST)[0].pageNo, 1);
    // The page repeats the three mails known already. Mail 4, created at 40, goes on top, mail 5
    // at 25 goes between 30 and 20, and the others must not be listed twice.
    answerPage({report(4, 40), report(1, 30), report(5, 25), report(2, 20), report(3, 10)}, 5);
    EXPECT_THAT(listed(), ElementsAre("4", "1", "5", "2", "3"));

    // No unread mail, or a search on show: nothing is asked.
    server.clearSent();
    server.push(GC_NEWMAILTIPS, {.tip = 0, .newMailNum = 0});
    l_profile->mail->setMialListType(MailListMode::Search);
    // The same kind of tip that led to a request above. Here the search on show is what holds it
    // back.
    server.push(GC_NEWMAILTIPS, {.tip = 1, .newMailNum = 1});
    EXPECT_THAT(server.sent(CG_GETMAILLIST), IsEmpty());
}

TEST_F(MailScreens, TheRowsOfMailsThatTheStoreLetsGoLeaveTheList) {
    openMailbox();
    std::vector<WireMail> full;
    // The creation time falls as the id rises, so the last mail, 100 + kKeptMails - 1, is the
    // oldest and the first to go.
    for (Long i = 0; i < static_cast<Long>(kKeptMails); ++i)
        full.push_back(letter(100 + i, 1000 - i));
    answerPage(std::move(full), static_cast<int>(kKeptMails) + 50);
    // The rows are filled in over many frames, so the wait grows with their number: a second for
    // 30 rows, and one to spare.
    wait(static_cast<double>(kKeptMails) / 30 + 1);
    ASSERT_EQ(rows(), kKeptMails);

    // Two newer mails push the two oldest out of the full store. The number of rows stays the
    // same, so the rows that left are checked by name.
    answerPage({letter(1, 5000), letter(2, 4000)}, static_cast<int>(kKeptMails) + 52);
    EXPECT_EQ(rows(), kKeptMails);
    EXPECT_NE(shown("MailPanel/1"), nullptr);
    EXPECT_EQ(shown("MailPanel/" + std::to_string(100 + kKeptMails - 1)), nullptr);
}

TEST_F(MailScreens, APageLostWithTheLinkLetsTheTabsChange) {
    openMailbox();
    // The page asked for on opening can no longer come. The closed link has to end the wait for
    // it, or the tab chosen below would stay shut.
    l_framework->emit(g_signal_Socket_Closed);
    settle();
    // The reconnect dialog covers the tabs meanwhile.
    mailbox().updateMailWithType(kReportTab);
    wait(0.3);
    ASSERT_EQ(server.sent(CG_GETMAILLIST).size(), 1U);
    EXPECT_EQ(mailbox().shownTab(), kReportTab);
}

TEST_F(MailScreens, StepsFollowTheTabsCurrentOrderAndEachBodyStartsFromTheLayout) {
    openMailbox();
    WireMail report{.mailId = 7, .mailType = 4, .mailBeanId = 25, .context = "Patrol", .createTime = 40};
    WireMail odd{.mailId = 8, .sendName = "Base", .mailType = 5, .createTime = 30};
    l_profile->mail->getMailListWithPage(kReportTab);
    // The creation times 40, 30 and 20 put the mails in the order 7, 8, 9.
    answerPage({report, odd, {.mailId = 9, .mailType = 4, .mailBeanId = 25, .createTime = 20}}, 3);

    l_command->createModule(modules::Mail_Details, l_profile->mail->getMailInfoByindex(kReportTab, 1));
    settle();
    EXPECT_EQ(textOf("Mail_Details/label_page"), "1/3");
    EXPECT_EQ(textOf("Mail_Details/label_from"), "From: ");
    tap("Mail_Details/Button_Right");
    settle();
    // A kind without a title of its own shows the layout's, not the report's before it.
    EXPECT_EQ(textOf("Mail_Details/label_MailTitle"), "");
    EXPECT_EQ(textOf("Mail_Details/label_from"), "From");
    EXPECT_EQ(textOf("Mail_Details/label_page"), "2/3");

    // The mail before it goes: Right from here reaches the last, not one beyond it.
    l_profile->mail->deleteMailList({l_profile->mail->getMailInfoByindex(kReportTab, 1)});
    // Mail 8 has moved from second to first of two. Counting on from its old place would give 3,
    // past the end; looking its place up again gives 2, which is mail 9.
    tap("Mail_Details/Button_Right");
    settle();
    EXPECT_EQ(l_command->getLogic<Mail_DetailsLogic>(modules::Mail_Details)->shown()->mailId, 9);
    EXPECT_EQ(textOf("Mail_Details/label_page"), "2/2");
    // Already at the last mail, so Right stays where it is.
    tap("Mail_Details/Button_Right");
    EXPECT_EQ(l_command->getLogic<Mail_DetailsLogic>(modules::Mail_Details)->shown()->mailId, 9);
}

TEST_F(MailScreens, OpeningAnUnreadMailMarksItReadOnce) {
    openMailbox();
    answerPage({letter(1, 30), letter(2, 20)}, 2);
    // Mail 1 is seen, then mail 2, then mail 1 again. Three views make two requests, since the
    // first view has already marked mail 1 as read.
    tap("MailPanel/1/Button_Mail");
    settle();
    tap("Mail_Details/Button_Right");
    tap("Mail_Details/Button_Left");
    wait(0.3);
    const auto reads = server.sent(CG_READMAIL);
    ASSERT_EQ(reads.size(), 2U);
    EXPECT_EQ(reads[0].mailId, 1);
    EXPECT_EQ(reads[1].mailId, 2);
    EXPECT_EQ(l_profile->mail->getMailInfoByindex(kInboxTab, 1)->isRead, 1);
}

TEST_F(MailScreens, AnAllianceMailGoesToTheAllianceWithoutALookup) {
    // The target's id is given along with the name, so there is nothing to look up.
    l_command->createModule(modules::Mail_Editor,
                            {.mType = MailKind::Alliance, .sendName = "LNT", .targetRoleId = 801});
    settle();
    server.clearSent();
    // Button_14 sends. Without any content it shows a hint instead, and no request goes out.
    tap("Mail_Editor/Button_14");
    wait(0.3);
    EXPECT_THAT(server.sent(CG_SENDMAIL), IsEmpty());
    EXPECT_TRUE(sees("Write something first."));

    dynamic_cast<TextField&>(*shown("Mail_Editor/TextField_Content")).setText("Rally");
    tap("Mail_Editor/Button_14");
    wait(0.3);
    const auto sent = server.sent(CG_SENDMAIL);
    ASSERT_EQ(sent.size(), 1U);
    // An alliance mail goes out as type 2. The title was left empty, so a default one is sent in
    // its place.
    EXPECT_EQ(sent[0].mType, 2);
    EXPECT_EQ(sent[0].targetRoleId, 801);
    EXPECT_EQ(sent[0].title, "(no title)");
    EXPECT_THAT(server.sent(CG_SEARCHMAILTARGET), IsEmpty());
}

TEST_F(MailScreens, AReplyLooksTheSenderUpAndSendsNothingUntilFound) {
    l_command->createModule(modules::Mail_Editor, {.mType = MailKind::Player, .sendName = "Gone"});
    settle();
    wait(0.3);
    // The lookup starts as soon as the editor opens with a name, without a tap.
    ASSERT_EQ(server.sent(CG_SEARCHMAILTARGET).size(), 1U);
    // Result 0 means that nobody was found. The content written below is then not enough: without
    // a target the send button must not send.
    server.push(GC_SEARCHMAILTARGET, {.result = 0});
    EXPECT_TRUE(sees("There is no commander called Gone."));
    dynamic_cast<TextField&>(*shown("Mail_Editor/TextField_Content")).setText("Hi");
    server.clearSent();
    tap("Mail_Editor/Button_14");
    wait(0.3);
    EXPECT_THAT(server.sent(CG_SENDMAIL), IsEmpty());
}

TEST_F(MailScreens, AReplyToAHostileNameLooksUpWhatTheFieldCouldHoldAsTyped) {
    std::string wide;
    for (int each = 0; each < 10'001; ++each)
        wide += "星";
    // The field keeps 20 characters, counted as characters and not as bytes: 20 of the wide ones
    // are 60 bytes. Zero bytes are dropped before the cut, so "Vex" survives 300 of them, and a
    // byte that is no valid UTF-8 becomes U+FFFD, which counts towards the 20.
    const struct {
        std::string name;
        std::string sought;
    } cases[] = {
        {std::string(30'000, 'x'), std::string(20, 'x')},
        {wide, wide.substr(0, 20 * std::string_view{"星"}.size())},
        {std::string(300, '\0') + "Vex", "Vex"},
        {std::string(1'001, '\xff'),
         [] {
             std::string replaced;
             for (int each = 0; each < 20; ++each)
                 replaced += "\uFFFD";
             return replaced;
         }()},
    };
    for (const auto& [name, sought] : cases) {
        server.clearSent();
        // The editor of the case before is still open, so it is reopened with the new name.
        l_command->reopenModule(modules::Mail_Editor, {.mType = MailKind::Player, .sendName = name});
        settle();
        wait(0.3);
        const auto searches = server.sent(CG_SEARCHMAILTARGET);
        ASSERT_EQ(searches.size(), 1U) << sought;
        // Not printed: a failure would show some thousands of bytes.
        EXPECT_TRUE(searches[0].name == sought) << searches[0].name.size() << " bytes sought";
        EXPECT_TRUE(textOf("Mail_Editor/TextField_Name") == sought);
    }
}

TEST_F(MailScreens, AReportTooLongToBeRealIsAFailedDownload) {
    // A hostile report server that answers with 20 MB of round separators.
    l_global->server.report = "http://127.0.0.1:9001/report/";
    http.answer("battle/huge", std::string(std::size_t{20} << 20, '|'));
    l_profile->mail->getMailListWithPage(kReportTab);
    answerPage({{.mailId = 1,
                 .mailType = 4,
                 .mailBeanId = 16,
                 .title = "Ann,1,2,3,Wing",
                 .context = R"(1|{"battleResult":1,"reportUrl":"battle/huge"})",
                 .createTime = 30}},
               1);
    l_command->createModule(modules::Mail_Details, l_profile->mail->getMailInfoByindex(kReportTab, 1));
    settle();
    // The result comes from the mail's own context, so it is shown although the report is refused
    // for its length.
    EXPECT_NE(shown("Mail_Details/Mail_Result"), nullptr);
    tap("Mail_Details/Button_Details");
    settle();
    EXPECT_EQ(shown("Mail_Info/Mail_Content_7"), nullptr);
}

TEST_F(MailScreens, LongRoundsAndManyRoundsAreBuiltOverFramesAndAskForNoTextTheyLack) {
    // Keys that name no kind of weapon; the check at the end of the test fails on any missing text.
    std::string attacks;
    // The keys run from 100 to 30,099, joined by commas into the attack list of a single round.
    for (int key = 0; key < 30'000; ++key)
        attacks += (key == 0 ? "" : ",") + std::to_string(key + 100) + "=[1:2]5";
    // The largest report that is read: half a million empty rounds, read as the fill reaches them.
    for (std::string forged : {"||" + attacks + ";Frigate=2;;;;", std::string(kMostReportBytes, '|')}) {
        l_command->createModule(modules::Mail_Info,
                                MailInfoArgs{.report = readMailReport(std::move(forged))});
        frames(1);
        const auto& list = dynamic_cast<const ListView&>(*shown("Mail_Info/listView_bag"));
        // One frame adds no more than one step of rows. A second later there are more, but still
        // fewer than 30,000, so the work is spread and does not hold up a frame.
        EXPECT_LE(list.itemCount(), Mail_InfoLogic::kRowsPerStep);
        wait(1);
        EXPECT_GT(list.itemCount(), Mail_InfoLogic::kRowsPerStep);
        EXPECT_LT(list.itemCount(), 30'000U);
        // Closes the screen, perhaps in the midst of its fill, which must not outlive it.
        l_command->destoryModule("Mail_Info");
        settle();
    }
}

TEST_F(MailScreens, AForgedReportOfEmptyRoundsListsABoundedNumberAndSaysHowManyAreLeftOut) {
    // Up to the cap a round gives a row. Beyond it one more row tells how many are left out, so
    // the cap plus 1 and the longest report both end with the same number of rows. The last case
    // is 2 below the byte limit because two separators are added to it.
    const struct {
        std::size_t rounds;
        std::size_t rows;
        bool leftOut;
    } cases[] = {
        {3, 3, false},
        {Mail_InfoLogic::kMostRoundsListed, Mail_InfoLogic::kMostRoundsListed, false},
        {Mail_InfoLogic::kMostRoundsListed + 1, Mail_InfoLogic::kMostRoundsListed + 1, true},
        {kMostReportBytes - 2, Mail_InfoLogic::kMostRoundsListed + 1, true},
    };
    for (const auto& each : cases) {
        // The armies and the rewards, then a round between each two separators.
        l_command->createModule(modules::Mail_Info,
                                MailInfoArgs{.report = readMailReport(std::string(each.rounds + 2, '|'))});
        wait(30);
        const auto& list = dynamic_cast<const ListView&>(*shown("Mail_Info/listView_bag"));
        EXPECT_EQ(list.itemCount(), each.rows) << each.rounds << " rounds";
        // For 3 rounds this unsigned difference wraps round to a huge number. No row carries that
        // text, which is just what this case expects.
        const auto more = each.rounds - Mail_InfoLogic::kMostRoundsListed;
        const std::string leftOut = std::to_string(more) + (more == 1 ? " more round is not listed."
                                                                      : " more rounds are not listed.");
        EXPECT_EQ(shown("Mail_Info/\"" + leftOut + "\"") != nullptr, each.leftOut)
            << each.rounds << " rounds";
        l_command->destoryModule("Mail_Info");
        settle();
    }
}

TEST_F(MailScreens, AReportLandsOnlyInItsOwnMailAndAFailedOneLeavesItReadable) {
    constexpr std::string_view kText = "a@LNT,Ann,1,2,3;b@ASH,Bob,4,5,6|4,0,10|x;Frigate=2;;y;Skiff=1;";
    l_global->server.report = "http://127.0.0.1:9001/report/";
    http.hang("battle/1");
    // The text is a good one, so status 500 alone has to make this a failed download.
    http.answer("battle/2", std::string{kText}, 500);
    // The flag is the reader's side, which stands before the "|" in the context. The first mail is
    // read from side 2.
    const auto battle = [](Long id, Long created, std::string_view key, int flag) {
        return WireMail{.mailId = id,
                        .mailType = 4,
                        .mailBeanId = 16,
                        .title = "Ann,1,2,3,Wing",
                        .context = std::to_string(flag) + R"(|{"battleResult":1,"reportUrl":")" +
                                   std::string{key} + R"("})",
                        .createTime = created};
    };
    l_profile->mail->getMailListWithPage(kReportTab);
    answerPage({battle(1, 30, "battle/1", 2), battle(2, 20, "battle/2", 1), battle(3, 10, "../x", 1)}, 3);
    l_command->createModule(modules::Mail_Details, l_profile->mail->getMailInfoByindex(kReportTab, 1));
    settle();
    tap("Mail_Details/Button_Right");
    // The first mail's report comes only now, to a screen that shows the second.
    http.answer("battle/1", std::string{kText});
    settle();
    EXPECT_EQ(shown("Mail_Details/Mail_Content_3"), nullptr);
    EXPECT_NE(shown("Mail_Details/Mail_Result"), nullptr);
    tap("Mail_Details/Button_Details");
    settle();
    // The details still open for the second mail, whose download failed, only without the report's
    // content.
    EXPECT_NE(shown("Mail_Info"), nullptr);
    EXPECT_EQ(shown("Mail_Info/Mail_Content_7"), nullptr);
    tap("Mail_Info/button_back");
    settle();

    // A key that leaves the report address is never asked for.
    tap("Mail_Details/Button_Right");
    settle();
    EXPECT_THAT(http.requested, ElementsAre("http://127.0.0.1:9001/report/battle/1",
                                            "http://127.0.0.1:9001/report/battle/2"));
    // Two steps back, from the third mail to the first, whose late report must now appear with it.
    tap("Mail_Details/Button_Left");
    tap("Mail_Details/Button_Left");
    settle();
    EXPECT_NE(shown("Mail_Details/Mail_Content_3"), nullptr);
    // The reader is on side 2 here, so the own name is Bob of ASH, who stands second in the text.
    EXPECT_EQ(textOf("Mail_Details/Mail_Content_3/Text_selfName"), "[ASH]Bob");
}

TEST(MailTexts, TheTimeLeftIsInDaysFromTwoAndNeverNegative) {
    constexpr Long kDay = 86'400'000;
    constexpr Long kHour = 3'600'000;
    // A day and an hour are 90,000,000 ms. Below two days the hours simply run past 24, which
    // gives 25:00:00.
    EXPECT_EQ(timeLeftText(kDay + kHour), "25:00:00");
    EXPECT_EQ(timeLeftText(-3 * kDay), "00:00:00");
    // Cut to five characters with an ellipsis, so the line break is gone too. A text that fits
    // stays as it is, without the mark.
    EXPECT_EQ(previewLine("first line\nsecond", 5), "first\u2026");
    EXPECT_EQ(previewLine("short", 10), "short");
}

}  // namespace
}  // namespace qf
