/*
 * Shows one mail at a time and lets the player page through its tab, reply, save or delete.
 * updateView clears what the last mail left, restores the header and lets buildBody choose the
 * content by mail type; the bodies are lists of blocks that addBody turns into rows. A battle mail
 * appears in two stages: its header at once, and the sides, spoils and losses when the downloaded
 * report arrives. mail_, flag_, battleReport_ and shownCount_ always belong to the mail on screen,
 * and late work is checked against them.
 */
#include "script/quillfen/mail/logic/Mail_DetailsLogic.h"

#include "platform/net/HttpClient.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Mail.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mail.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/logic/Mail_Content_10Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_11Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_1Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_3Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_5Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_6Logic.h"
#include "script/quillfen/mail/logic/Mail_ParagraphLogic.h"
#include "script/quillfen/mail/logic/Mail_ResultLogic.h"
#include "script/quillfen/mail/model/MailBody.h"
#include "script/quillfen/mail/model/MailTexts.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Json.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Mail.h"

namespace qf {
namespace {

constexpr std::string_view kLetterPicture = "image/panel/youjian_peitu_1.png";
std::string text(std::string_view key) {
    return l_lang->getClientText(key);
}

}  // namespace

void Mail_DetailsLogic::setView() {
    view->ListView_Details->setShowScrollBar(true);
    // A battle mail writes over both labels, so the layout's own words are kept for resetHeader to
    // put back.
    layout_ = {view->label_from->text(), view->Text_24->text()};
}

void Mail_DetailsLogic::updateView(const Shared<MailRecord>& given) {
    if (!given) return;
    Shared<MailRecord> mail = given;
    if (mail->is(MailTemplate::AllianceScore) && mail->mailType != toInt(MailType::Mail2)) {
        // The record is shared with others, so the type is changed on a copy. As Mail2 it takes
        // the notice branch of buildBody, which shows desc and the extras.
        auto notice = std::make_shared<MailRecord>(*mail);
        notice->mailType = toInt(MailType::Mail2);
        mail = notice;
    }
    if (mail->isRead == 0) {
        // The record that comes back is the one shown from here on, so later steps such as
        // deleting or saving work with it.
        mail = l_profile->mail->readMail(mail);
    }
    mail_ = mail;
    showHeader();
    stopFilling(*view->ListView_Details);
    node().stopAllActions();
    view->ListView_Details->removeAllChildren();
    // Another mail's report must not be opened from this one.
    battleReport_.reset();
    flag_ = 1;
    // A download started for the previous mail is of no use now.
    report_.cancel();
    // Steps queued by showReport remember the count they started with and do nothing once it has
    // moved on. This also covers the same mail being shown twice, which its id could not tell
    // apart.
    ++shownCount_;
    // The order matters: buildBody changes only what differs from this reset state, and
    // spreadButtons needs the final visibility of the buttons.
    resetHeader();
    buildBody();
    spreadButtons();
    view->ListView_Details->scrollToTop();
}

void Mail_DetailsLogic::showHeader() {
    view->label_Time->setText(mailDate(mail_->createTime));
    // Kept for step, which uses it as the upper limit when paging.
    total_ = l_profile->mail->getTotalMailNum(MailPageIndex{mail_->mailTab});
    const auto position = l_profile->mail->positionOf(*mail_);
    // Positions count from 1, so the second of 30 mails reads "2/30". A mail that has no position
    // in its tab gets an empty label.
    view->label_page->setText(position ? StringUtil::format(*position) + "/" + StringUtil::format(total_)
                                       : "");
    view->Text_25->setText(timeLeftText(mail_->lastTime));
}

void Mail_DetailsLogic::resetHeader() {
    view->label_MailTitle->setText("");
    view->label_from->setText(layout_.from);
    view->label_from->setVisible(true);
    view->label_Fromer->setText("");
    view->label_Fromer->setVisible(true);
    view->Text_24->setText(layout_.expiry);
    view->Text_25->setVisible(true);
    view->Image_MailBg->setImage(kLetterPicture);
    view->Button_Delete->setVisible(true);
    view->Button_Reply->setVisible(false);
    view->Button_Save->setVisible(true);
    view->Button_Details->setVisible(false);
}

void Mail_DetailsLogic::buildBody() {
    const MailRecord& mail = *mail_;
    // For these two templates the letter's text is in desc, not in context.
    const bool fromDesc = mail.is(MailTemplate::AllianceWarWon) || mail.is(MailTemplate::TerritoryWon);
    // The common form of a letter. It turns the reply button on, so a type that allows no reply
    // has to hide it after this call.
    const auto showLetter = [&] {
        view->label_MailTitle->setText(mail.title);
        view->label_Fromer->setText(mail.sendName);
        view->label_Fromer->setVisible(true);
        view->Button_Reply->setVisible(true);
        addContent(fromDesc ? mail.desc.value_or("") : mail.context);
    };
    switch (MailType{mail.mailType}) {
        case MailType::Mail1: return showLetter();
        case MailType::Mail7:
            showLetter();
            view->Button_Save->setVisible(false);
            return;
        case MailType::Mail3:
            showLetter();
            view->Button_Reply->setVisible(false);
            view->Button_Save->setVisible(false);
            return;
        case MailType::Mail2:
        case MailType::Mail6:
            view->label_MailTitle->setText(mail.title);
            view->label_Fromer->setText(mail.sendName);
            addContent(mail.desc.value_or(""));
            addBody(noticeExtras(mail));
            return;
        case MailType::Mail4: return addReportBody();
        default:
            // A type without a case of its own still shows its sender and plain text, with the
            // buttons as resetHeader left them.
            view->label_Fromer->setText(mail.sendName);
            addContent(mail.context);
            return;
    }
}

void Mail_DetailsLogic::addReportBody() {
    const MailRecord& mail = *mail_;
    // These three kinds build their whole body themselves and return, so the button settings at
    // the end of this method do not reach them.
    if (mail.isBattle()) return addBattleBody();
    if (mail.is(MailTemplate::AttackWarning)) return addWarningBody();
    if (mail.is(MailTemplate::ActivityReward)) return addActivityBody();
    addContent(mail.desc.value_or(""));
    view->label_from->setText(text("FROM_TEXT") + text("PUBLIC_COLON"));
    if (mail.title1) view->label_MailTitle->setText(*mail.title1);
    view->label_Fromer->setText(mail.sendName);
    view->label_Fromer->setVisible(true);
    switch (MailTemplate{mail.mailBeanId}) {
        case MailTemplate::Scout:
            view->Image_MailBg->setImage("image/panel/youjian_peitu_8.png");
            addBody(scoutBody(mail));
            break;
        case MailTemplate::StarResources:
        case MailTemplate::Explore:
        case MailTemplate::ExploreMonster: {
            view->Image_MailBg->setImage(mail.is(MailTemplate::StarResources)
                                             ? "image/panel/youjian_peitu_7.png"
                                             : "image/panel/youjian_peitu_3.png");
            const auto resources = Json::parse(mail.context)["resources"].text();
            // The spoils are a text inside the JSON context. When it is missing or empty, the mail
            // shows its description alone.
            if (resources && !resources->empty()) addBody(spoils(*resources, false));
            break;
        }
        case MailTemplate::PlainText: view->Image_MailBg->setImage("image/panel/youjian_peitu_3.png"); break;
        case MailTemplate::PersonalTarget:
        case MailTemplate::WorldTarget: addBody(targetReward(mail)); break;
        default: break;
    }
    // Reports of the remaining kinds can be deleted but neither answered nor saved.
    view->Button_Delete->setVisible(true);
    view->Button_Reply->setVisible(false);
    view->Button_Save->setVisible(false);
    view->Button_Details->setVisible(false);
}

void Mail_DetailsLogic::addWarningBody() {
    const MailRecord& mail = *mail_;
    // A warning has its description as the title, so it is not repeated as a paragraph.
    if (mail.desc) view->label_MailTitle->setText(*mail.desc);
    view->label_Fromer->setText(mail.sendName);
    addBody(warningBody(mail));
}

void Mail_DetailsLogic::addActivityBody() {
    const MailRecord& mail = *mail_;
    if (mail.title1) view->label_MailTitle->setText(*mail.title1);
    view->label_Fromer->setText(mail.sendName);
    view->label_Fromer->setVisible(true);
    addBody(activityBody(mail));
}

void Mail_DetailsLogic::addBattleBody() {
    const MailRecord& mail = *mail_;
    view->Button_Delete->setVisible(true);
    view->Button_Details->setVisible(true);
    view->label_Fromer->setVisible(false);
    if (mail.title1) view->label_MailTitle->setText(*mail.title1);
    // A battle mail uses the header differently: title2 stands where the sender's caption was, and
    // desc replaces the expiry caption, whose value is hidden.
    if (mail.title2) view->label_from->setText(*mail.title2);
    const BattleMail battle = readBattleMail(mail.context);
    // Set before the download starts, because the report's sides, spoils and losses are all read
    // from the reader's point of view.
    flag_ = battle.flag;
    view->Image_MailBg->setImage(battle.victory ? "image/panel/youjian_peitu_5.png"
                                                : "image/panel/youjian_peitu_4.png");
    addBattleResultImage(battle.victory);
    view->Text_24->setText(mail.desc.value_or(""));
    view->Text_25->setVisible(false);
    const auto address = reportAddress(l_global->server.report, battle.reportUrl);
    // Without an address for the report, the mail stays with its header and the picture of the
    // result.
    if (!address) return;
    // The handle is kept so that updateView can cancel the request. The callback holds the mail's
    // id by value, which lets onReport tell whether that mail is still open.
    report_ = l_http->get(*address,
                          {this, [this, mailId = mail.mailId, reachLimit = battle.reachLimit](
                                     const HttpEvent& event) { onReport(event, mailId, reachLimit); }},
                          HttpClient::kDefaultTimeout, kMostReportBytes);
}

void Mail_DetailsLogic::onReport(const HttpEvent& event, Long mailId, bool reachLimit) {
    // A failed download leaves the mail as it is; a report that comes after its mail has left the screen is
    // not this one's.
    if (!event.completed() || event.status >= kHttpFirstError || !mail_ || mail_->mailId != mailId) return;
    // Kept for the details button, which hands the same report to the panel of rounds.
    battleReport_ = readMailReport(event.body);
    showReport(battleReport_, reachLimit);
}

void Mail_DetailsLogic::showReport(const Shared<MailReport>& report, bool reachLimit) {
    // The losses are worked out once, before the steps begin, and the last step holds only the
    // result.
    const LostShips lost = computeLoseShip(report->rounds, flag_);
    const int shown = shownCount_;
    const auto later = [this, shown](int steps, std::function<void()> work) {
        // Spreads the rows over three intervals instead of building them all in one go. The check
        // on shownCount_ also means that flag_, read inside the steps, is still this mail's.
        after(kFillInterval * steps, [this, shown, work = std::move(work)] {
            if (shownCount_ == shown) work();
        });
    };
    // Each step shares the report, or keeps only what it shows.
    later(1, [this, report, reachLimit] {
        if (reachLimit) addRemarks(text("REACH_COUNT_LIMIT"));
        addVsInfo(report->first, report->second);
    });
    later(2, [this, report] { addBody(spoils(report->resources, flag_ == 2)); });
    later(3, [this, lost] { addLoseShips(lost); });
}

void Mail_DetailsLogic::addVsInfo(const std::optional<MailReportSide>& first,
                                  const std::optional<MailReportSide>& second) {
    // With flag 2 the reader fought on the second side, so the two change places. Both are copies,
    // so the monster's name set below does not alter the shared report.
    std::optional<MailReportSide> self = flag_ == 1 ? first : second;
    std::optional<MailReportSide> enemy = flag_ == 1 ? second : first;
    if (mail_->monsterName && enemy) enemy->name = *mail_->monsterName;
    selfVSEnemy(self, enemy);
}

void Mail_DetailsLogic::addLoseShips(const LostShips& lost) {
    addLostShipTitle();
    // The longer list decides: two own losses against three of the enemy's give three rows, the
    // last with an empty left half. With no losses at all, one empty row still stands under the
    // captions.
    const std::size_t rows = std::max<std::size_t>({lost.self.size(), lost.enemy.size(), 1});
    for (std::size_t i = 0; i < rows; ++i) {
        const auto at = [i](const std::vector<LostShip>& list) {
            return i < list.size() ? std::optional{list[i]} : std::nullopt;
        };
        addOneLoseShip(static_cast<int>(i) + 1, at(lost.self), at(lost.enemy));
    }
}

void Mail_DetailsLogic::spreadButtons() {
    std::vector<Node*> shown;
    for (Node* button : {static_cast<Node*>(view->Button_Delete), static_cast<Node*>(view->Button_Reply),
                         static_cast<Node*>(view->Button_Save), static_cast<Node*>(view->Button_Details)}) {
        if (button->visible()) shown.push_back(button);
    }
    // Without this return, the width below would be divided by zero.
    if (shown.empty()) return;
    constexpr double kGap = 8;
    const double width = view->Image_Function->size().width;
    // For a width of 400 and three buttons, each gets (400 - 16) / 3 = 128, and their left edges
    // lie at 0, 136 and 272. The anchor's share is added because a position refers to the anchor:
    // at 0.5 the buttons go to 64, 200 and 336.
    const double each =
        (width - kGap * static_cast<double>(shown.size() - 1)) / static_cast<double>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Node& button = *shown[i];
        button.setWidth(each);
        button.setX(static_cast<double>(i) * (each + kGap) + each * button.anchor().x);
    }
}

void Mail_DetailsLogic::step(int offset) {
    // Nothing is shown until the panel has popped in.
    if (!mail_) return;
    // Looked up anew each time, since the tab's list may have changed while the mail was open.
    const auto position = l_profile->mail->positionOf(*mail_);
    if (!position) return;
    const int next = *position + offset;
    if (next < 1 || next > total_) return;
    // The total can include mails that the store does not hold yet; then there is no neighbour and
    // the present mail stays.
    if (const auto neighbour = l_profile->mail->getMailInfoByindex(MailPageIndex{mail_->mailTab}, next)) {
        updateView(neighbour);
    }
}

void Mail_DetailsLogic::onButton_DeleteClick() {
    if (!mail_) return;
    // Marks that a deletion was asked for here, which onDeleted checks before it leaves the panel.
    deleting_ = mail_;
    l_profile->mail->deleteMails({.mailIds = StringUtil::format(mail_->mailId)}, {mail_},
                                 {this, &Mail_DetailsLogic::onDeleted});
}

void Mail_DetailsLogic::onDeleted(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_DELMAIL_RESULT_", answer.result);
    // After a refusal the mail stays open, so the player sees the message and can try again.
    if (!answer.succeeded() || !deleting_) return;
    goBack();
}

void Mail_DetailsLogic::onButton_SaveClick() {
    if (!mail_) return;
    // A full saved tab is reported at once, without asking the server.
    if (l_profile->mail->getTotalMailNum(kSavedTab) >= MailMaxNum) {
        return l_QvTipsLabel->alert(text("SAVE_MAIL_TOO_MORE"), SHOWTYPE::DOWN);
    }
    saving_ = mail_;
    l_profile->mail->saveMail(mail_, {this, &Mail_DetailsLogic::onSaved});
}

void Mail_DetailsLogic::onSaved(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_SAVEMAIL_RESULT_", answer.result);
    if (!answer.succeeded() || !saving_) return;
    goBack();
}

void Mail_DetailsLogic::onButton_ReplyClick() {
    if (!mail_) return;
    // Only the sender's name is passed on, not a role id, and the editor then keeps that recipient
    // fixed.
    l_command->createModule(modules::Mail_Editor, {.mType = MailKind::Player, .sendName = mail_->sendName});
}

void Mail_DetailsLogic::onButton_DetailsClick() {
    // Until the download has arrived battleReport_ is null, and the panel opens without rounds.
    openChild(modules::Mail_Info, {.report = battleReport_, .flag = flag_});
}

void Mail_DetailsLogic::destoryModule() {
    // Asks for the counts again on leaving; the mailbox draws them as badges on its tabs.
    l_msgSender->sendMessage(CG_NEWMAILNUMS);
}

void Mail_DetailsLogic::addBody(const MailBody& body) {
    // The type of each block selects the addRow overload. A new kind of block therefore needs an
    // overload of its own, or this visit does not compile.
    for (const MailBlock& block : body)
        std::visit([this](const auto& row) { addRow(row); }, block);
}

void Mail_DetailsLogic::addRow(const ParagraphArgs& paragraph) {
    addView<Mail_ParagraphControl>(*view->ListView_Details, paragraph);
}

void Mail_DetailsLogic::addRow(const MailHeading& heading) {
    addTitle(heading.text);
}

void Mail_DetailsLogic::addRow(const LineRowArgs& line) {
    addView<Mail_Content_1Control>(*view->ListView_Details, line);
}

void Mail_DetailsLogic::addRow(const ResourceColumns& /*columns*/) {
    // The block only marks where the headings go and carries no values; 1 selects the form to
    // show.
    addView<Mail_Content_5Control>(*view->ListView_Details, 1);
}

void Mail_DetailsLogic::addRow(const ResourceRowArgs& resource) {
    addResources(resource);
}

void Mail_DetailsLogic::addRow(const ItemRowArgs& item) {
    addView<Mail_Content_9Control>(*view->ListView_Details, item);
}

void Mail_DetailsLogic::addContent(const std::string& paragraph) {
    addView<Mail_ParagraphControl>(*view->ListView_Details, {.text = paragraph});
}

void Mail_DetailsLogic::addRemarks(const std::string& remark) {
    addView<Mail_ParagraphControl>(*view->ListView_Details, {.text = remark, .remark = true});
}

void Mail_DetailsLogic::addTitle(const std::string& title) {
    addView<Mail_Content_6Control>(*view->ListView_Details, title);
}

void Mail_DetailsLogic::addResources(const ResourceRowArgs& resource) {
    addView<Mail_Content_2Control>(*view->ListView_Details, resource);
}

void Mail_DetailsLogic::addBattleResultImage(bool victory) {
    addView<Mail_ResultControl>(*view->ListView_Details, victory);
}

void Mail_DetailsLogic::selfVSEnemy(const std::optional<MailReportSide>& self,
                                    const std::optional<MailReportSide>& enemy) {
    // Either side may be absent, as when the report names just one, and is passed on empty.
    addView<Mail_Content_3Control>(*view->ListView_Details, {.self = self, .enemy = enemy});
}

void Mail_DetailsLogic::addLostShipTitle() {
    addView<Mail_Content_10Control>(*view->ListView_Details);
}

void Mail_DetailsLogic::addOneLoseShip(int index, const std::optional<LostShip>& date1,
                                       const std::optional<LostShip>& date2) {
    // The index counts from 1. An absent ship means that this side's list is shorter than the
    // other's.
    addView<Mail_Content_11Control>(*view->ListView_Details,
                                    {.index = index, .date1 = date1, .date2 = date2});
}

}  // namespace qf
