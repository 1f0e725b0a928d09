#include "script/quillfen/mail/logic/Mail_InfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/command/Views.h"
#include "script/quillfen/mail/logic/Mail_Content_1Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_4Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_7Logic.h"
#include "script/quillfen/mail/model/BattleReport.h"

namespace qf {

void Mail_InfoLogic::setView() {
    // Stacked over the mail, so that Back returns to it.
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
}

void Mail_InfoLogic::updateView(const MailInfoArgs& report) {
    fillStaggered(
        *view->listView_bag, report.roundList.size(),
        {this, [this, rounds = report.roundList](std::size_t i) { AddOneRoundDate(rounds[i], i + 1); }});
}

void Mail_InfoLogic::AddOneRoundDate(const std::string& round, std::size_t number) {
    addRound(l_lang->getClientText("MAIL_TEXT_1", number));
    const auto fields = roundFields(round, argu().flag);
    addAttacks(fields[0], true);
    addLosses(fields[4], false);
    addFlagship(fields[2], true);
    addAttacks(fields[3], false);
    addLosses(fields[1], true);
    addFlagship(fields[5], false);
}

void Mail_InfoLogic::addAttacks(const std::string& field, bool reader) {
    if (field.empty()) return;
    const LineStyle style = reader ? LineStyle::Reader : LineStyle::Other;
    const auto entries = reviewMoment(field);
    if (entries.empty())
        return addParagraphTitle(l_lang->getClientText(reader ? "MAIL_TEXT_6" : "MAIL_TEXT_7"), style);
    for (const RoundEntry& entry : entries) {
        const std::string weapon = l_lang->getClientText("ATTACK_TYPE_" + entry.key);
        addParagraphTitle(l_lang->getClientText(reader ? "MAIL_TEXT_5" : "MAIL_TEXT_9", weapon, entry.damage),
                          style);
        if (!entry.extra.empty()) {
            addParagraphTitle(
                l_lang->getClientText(reader ? "MAIL_TEXT_STR_11" : "MAIL_TEXT_STR_10", entry.extra), style);
        }
    }
}

void Mail_InfoLogic::addFlagship(const std::string& field, bool reader) {
    for (const RoundEntry& entry : reviewMoment(field)) {
        addParagraphTitle(
            l_lang->getClientText(reader ? "MAIL_TEXT_4" : "MAIL_TEXT_8", entry.key, entry.damage),
            reader ? LineStyle::Reader : LineStyle::Other);
    }
}

void Mail_InfoLogic::addLosses(const std::string& field, bool reader) {
    const std::string who = l_lang->getClientText(reader ? "Mail_InfoLogic_ME" : "Mail_InfoLogic_ENEMY");
    for (const LostShip& ship : reviewship(field)) {
        addHurtDetails(who + ship.name, ship.num, reader ? LineStyle::Reader : LineStyle::Other);
    }
}

void Mail_InfoLogic::addRound(const std::string& title) {
    addView<Mail_Content_7Control>(*view->listView_bag, title);
}

void Mail_InfoLogic::addParagraphTitle(const std::string& text, LineStyle style) {
    addView<Mail_Content_1Control>(*view->listView_bag, {.ADType = style, .text1 = text});
}

void Mail_InfoLogic::addHurtDetails(const std::string& name, const std::string& num, LineStyle style) {
    addView<Mail_Content_4Control>(*view->listView_bag, {.ADType = style, .entries = {{name, num}}});
}

}  // namespace qf
