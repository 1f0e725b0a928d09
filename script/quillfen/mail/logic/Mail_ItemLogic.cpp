/*
 * Shows one mail as a row of the list: sender, date, title, a second line and whether it has been
 * read. updateView stores the row's arguments in row_, and the later handlers for ticking, opening
 * and the read signal work from that copy. Ticks go to the row's owner through onSelect, while a
 * tap opens the details with the stored mail.
 */
#include "script/quillfen/mail/logic/Mail_ItemLogic.h"

#include "script/base/enum/Enum_Mail.h"
#include "script/base/language/Lang.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/model/MailTexts.h"
#include "script/stores/signal/Signal_Mail.h"

namespace qf {
namespace {

// Limits handed to previewLine: 44 for the second line and for the from label, 30 for the title.
constexpr std::size_t kPreviewCharacters = 44;
constexpr std::size_t kTitleCharacters = 30;

// Optional, because an absent text is not the same as an empty one: an absent second line leaves
// its label untouched.
struct RowTexts {
    std::optional<std::string> title;
    std::optional<std::string> text;
};

/// Which of the record's texts the title and the second line show.
RowTexts rowTexts(const MailRecord& mail) {
    // Matters only for Mail2 and Mail6; the other types decide by their own templates or by none.
    const bool reward = mail.is(MailTemplate::AllianceWarReward) || mail.is(MailTemplate::VipStarted) ||
                        mail.is(MailTemplate::VipEnding) || mail.is(MailTemplate::LoginReward);
    switch (MailType{mail.mailType}) {
        case MailType::Mail1:
        case MailType::Mail5:
        case MailType::Mail7: return {mail.title, mail.context};
        case MailType::Mail2:
        case MailType::Mail6:
            return reward ? RowTexts{mail.title1, mail.title2} : RowTexts{mail.title, mail.desc};
        case MailType::Mail3:
            return mail.is(MailTemplate::AllianceLetter) ? RowTexts{mail.title, mail.context}
                                                         : RowTexts{mail.title1, mail.title2};
        case MailType::Mail4: {
            const bool pairedTitle = mail.is(MailTemplate::PersonalTarget) ||
                                     mail.is(MailTemplate::WorldTarget) ||
                                     mail.is(MailTemplate::ActivityReward);
            // Checked before the paired templates, so this range wins. Its title1 is left out here
            // because updateView puts it in the from label.
            if (mail.mailBeanId >= 16 && mail.mailBeanId <= 22) return {mail.title2, mail.desc};
            return pairedTitle ? RowTexts{mail.title1, mail.title2} : RowTexts{mail.title1, mail.desc};
        }
        default: return {mail.title, mail.context};
    }
}

}  // namespace

void Mail_ItemLogic::setView() {
    view->CheckBox_Select->setCheckListener({this, [this](bool ticked) { report(ticked); }});
}

void Mail_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_IsRead_Mail, &Mail_ItemLogic::onRead);
}

void Mail_ItemLogic::updateView(const MailRowArgs& row) {
    row_ = row;
    const MailRecord& mail = *row.mail;
    view->label_fromer->setText(mail.union_.value_or("") + mail.sendName);
    view->label_Time->setText(mailDate(mail.createTime));
    showReadState();

    const RowTexts texts = rowTexts(mail);
    // Absent and empty titles are treated alike, so the row always has a headline to show.
    const bool missingTitle = !texts.title || texts.title->empty();
    view->label_Title->setText(missingTitle ? l_lang->getClientText("MAIL_TEXT_13")
                                            : previewLine(*texts.title, kTitleCharacters));
    if (texts.text) view->label_Text->setText(previewLine(*texts.text, kPreviewCharacters));
    // Must cover the same ids as the range in rowTexts. For id 18 the title shows title2, the
    // second line desc and the from label title1, with the sender hidden.
    if (mail.mailType == toInt(MailType::Mail4) && mail.mailBeanId >= 16 && mail.mailBeanId <= 22) {
        view->label_fromer->setVisible(false);
        if (mail.title1) view->label_from->setText(previewLine(*mail.title1, kPreviewCharacters));
    }
}

void Mail_ItemLogic::setCheckBoxState(bool ticked) {
    view->CheckBox_Select->setChecked(ticked);
    // Reported directly, so the owner learns of the change whether or not setting the box calls
    // the listener.
    report(ticked);
}

void Mail_ItemLogic::report(bool ticked) {
    if (!row_.mail) return;
    // Unticking sends a null mail, so the id goes along to tell the owner which entry is meant.
    row_.onSelect(row_.mail->mailId, ticked ? row_.mail : nullptr);
}

void Mail_ItemLogic::onButton_MailClick() {
    // Only the picture changes at once; the stored record stays unread until onRead brings its
    // replacement.
    if (row_.mail->isRead == 0) view->Button_Mail->setImages("image/panel/yiyueduyoujian_di.png");
    l_command->createModule(modules::Mail_Details, row_.mail);
}

void Mail_ItemLogic::onRead(const Shared<MailRecord>& mail) {
    // The signal may concern another row's mail, and the record may be a new object, so ids are
    // compared rather than pointers. A row not yet filled ignores it.
    if (!row_.mail || mail->mailId != row_.mail->mailId) return;
    row_.mail = mail;
    showReadState();
}

void Mail_ItemLogic::showReadState() {
    view->Button_Mail->setImages(row_.mail->isRead == 0 ? "image/panel/tongyongdi_134_1.png"
                                                        : "image/panel/yiyueduyoujian_di.png");
}

}  // namespace qf
