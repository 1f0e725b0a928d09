#include "script/quillfen/mail/logic/Mail_DetailsLogic.h"

#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/command/Command.h"
#include "script/mvc/instance/command/Views.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Mail.h"
#include "script/network/client2server/Mail.h"
#include "script/quillfen/enum/Enum_Mail.h"
#include "script/quillfen/language/Lang.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/logic/Mail_Content_6Logic.h"
#include "script/quillfen/mail/logic/Mail_ParagraphLogic.h"
#include "script/quillfen/mail/model/MailTexts.h"

namespace qf {
namespace {

constexpr std::string_view kLetterPicture = "image/panel/youjian_peitu_1.png";

std::string text(std::string_view key) {
    return l_lang->getClientText(key);
}

std::optional<int> wholeNumber(std::string_view value) {
    const auto number = toNumber(value);
    if (!number || *number < -2e9 || *number > 2e9) return std::nullopt;
    return static_cast<int>(*number);
}

std::string piece(const std::vector<std::string>& pieces, std::size_t n) {
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : std::string{};
}

}  // namespace

void Mail_DetailsLogic::setView() {
    view->ListView_Details->setShowScrollBar(true);
    layout_ = {view->label_from->text(), view->Text_24->text()};
}

void Mail_DetailsLogic::updateView(const Shared<MailRecord>& given) {
    if (!given) return;
    Shared<MailRecord> mail = given;
    if (mail->is(MailTemplate::AllianceScore) && mail->mailType != toInt(MailType::Mail2)) {
        auto notice = std::make_shared<MailRecord>(*mail);
        notice->mailType = toInt(MailType::Mail2);
        mail = notice;
    }
    if (mail->isRead == 0) {
        auto read = l_profile->mail->addIsReadMail(mail);
        if (!read) {
            auto marked = std::make_shared<MailRecord>(*mail);
            marked->isRead = 1;
            read = marked;
        }
        l_msgSender->sendMessage(CG_READMAIL, {.mailId = mail->mailId, .mailType = mail->mailType});
        l_msgSender->sendMessage(CG_NEWMAILTIPS);
        mail = read;
    }
    mail_ = mail;
    showHeader();
    stopFilling(*view->ListView_Details);
    node().stopAllActions();
    view->ListView_Details->removeAllChildren();
    // Another mail's report must not be opened from this one.
    roundList_.reset();
    flag_ = 1;
    resetHeader();
    buildBody();
    spreadButtons();
    view->ListView_Details->scrollToTop();
}

void Mail_DetailsLogic::showHeader() {
    view->label_Time->setText(mailDate(mail_->createTime));
    total_ = l_profile->mail->getTotalMailNum(MailPageIndex{mail_->mailTab});
    const auto position = l_profile->mail->positionOf(*mail_);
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
    const bool fromDesc = mail.is(MailTemplate::AllianceWarWon) || mail.is(MailTemplate::TerritoryWon);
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
            addNoticeExtras();
            return;
        case MailType::Mail4: return addReportBody();
        default:
            view->label_Fromer->setText(mail.sendName);
            addContent(mail.context);
            return;
    }
}

void Mail_DetailsLogic::addNoticeExtras() {
    const MailRecord& mail = *mail_;
    if (mail.is(MailTemplate::AllianceWarReward) || mail.is(MailTemplate::TerritoryReward)) {
        const auto reward = StringUtil::split(piece(StringUtil::split(mail.context, '|'), 1), ',');
        const auto rtype = wholeNumber(piece(reward, 1));
        const auto id = wholeNumber(piece(reward, 2));
        if (!rtype || !id) return;
        addTitle(text("MAIL_ALERT_TEXT_1"));
        addBoxs({{.rtype = *rtype, .id = *id, .num = piece(reward, 3)}});
        return;
    }
    if (!mail.is(MailTemplate::AllianceScore)) return;
    const auto pieces = StringUtil::split(mail.context, ',');
    if (const std::string points = piece(pieces, 1); !points.empty()) {
        addContent(l_lang->getClientText("Mail_DetailsLogic_lianMengJiFen", points));
    }
    const std::string rewards = piece(pieces, 2);
    if (rewards.empty()) return;
    addTitle(text("Mail_DetailsLogic_jiangLiZiYuan"));
    for (const std::string& entry : StringUtil::split(rewards, ';')) {
        const auto parts = StringUtil::split(entry, '|');
        const auto rtype = wholeNumber(piece(parts, 1));
        if (!rtype) continue;
        addResources({.rtype = *rtype, .numbering = RewardNumbering::Alliance, .have = piece(parts, 2)});
    }
}

void Mail_DetailsLogic::addReportBody() {
    const MailRecord& mail = *mail_;
    addContent(mail.desc.value_or(""));
    view->label_from->setText(text("FROM_TEXT") + text("PUBLIC_COLON"));
    if (mail.title1) view->label_MailTitle->setText(*mail.title1);
    view->label_Fromer->setText(mail.sendName);
    view->label_Fromer->setVisible(true);
    view->Button_Reply->setVisible(false);
    view->Button_Save->setVisible(false);
    view->Button_Details->setVisible(false);
}

void Mail_DetailsLogic::spreadButtons() {
    std::vector<Node*> shown;
    for (Node* button : {static_cast<Node*>(view->Button_Delete), static_cast<Node*>(view->Button_Reply),
                         static_cast<Node*>(view->Button_Save), static_cast<Node*>(view->Button_Details)}) {
        if (button->visible()) shown.push_back(button);
    }
    if (shown.empty()) return;
    constexpr double kGap = 8;
    const double width = view->Image_Function->size().width;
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
    const auto position = l_profile->mail->positionOf(*mail_);
    if (!position) return;
    const int next = *position + offset;
    if (next < 1 || next > total_) return;
    if (const auto neighbour = l_profile->mail->getMailInfoByindex(MailPageIndex{mail_->mailTab}, next)) {
        updateView(neighbour);
    }
}

void Mail_DetailsLogic::onButton_DeleteClick() {
    if (!mail_) return;
    deleting_ = mail_;
    ask(CG_DELMAIL, {.mailIds = StringUtil::format(mail_->mailId)}, &Mail_DetailsLogic::onDeleted);
}

void Mail_DetailsLogic::onDeleted(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_DELMAIL_RESULT_", answer.result);
    if (!answer.succeeded() || !deleting_) return;
    l_profile->mail->deleteMailList({deleting_});
    goBack();
}

void Mail_DetailsLogic::onButton_SaveClick() {
    if (!mail_) return;
    if (l_profile->mail->getTotalMailNum(kSavedTab) >= MailMaxNum) {
        return l_QvTipsLabel->alert(text("SAVE_MAIL_TOO_MORE"), SHOWTYPE::DOWN);
    }
    saving_ = mail_;
    ask(CG_SAVEMAIL, {.mailId = mail_->mailId}, &Mail_DetailsLogic::onSaved);
}

void Mail_DetailsLogic::onSaved(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_SAVEMAIL_RESULT_", answer.result);
    if (!answer.succeeded() || !saving_) return;
    l_profile->mail->addSaveMail(saving_);
    goBack();
}

void Mail_DetailsLogic::onButton_ReplyClick() {
    if (!mail_) return;
    l_command->createModule(modules::Mail_Editor, {.mType = MailKind::Player, .sendName = mail_->sendName});
}

void Mail_DetailsLogic::onButton_DetailsClick() {
    l_command->createModule(modules::Mail_Info,
                            {.roundList = roundList_.value_or(std::vector<std::string>{}), .flag = flag_});
}

void Mail_DetailsLogic::destoryModule() {
    l_command->destoryModule(modules::Mail_Info);
    l_msgSender->sendMessage(CG_NEWMAILNUMS);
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

void Mail_DetailsLogic::addBoxs(const std::vector<ItemRowArgs>& items) {
    for (const ItemRowArgs& item : items)
        addView<Mail_Content_9Control>(*view->ListView_Details, item);
}

}  // namespace qf
