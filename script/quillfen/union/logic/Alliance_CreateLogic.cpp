/*
 * Gathers a name, a three-byte tag and an emblem, checks them on the device and asks the server to
 * found the alliance. The emblem picker is filled on its first opening, and its cells report back
 * through setSelected, which keeps the choice as text for the request. Success closes this screen
 * and leads to the alliance menu, while a refusal shows a toast.
 */
#include "script/quillfen/union/logic/Alliance_CreateLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/AllanceIcon_ItemLogic.h"
#include "script/quillfen/union/logic/Alliance_NothingLogic.h"
#include "script/quillfen/union/model/Emblem.h"
#include "script/quillfen/union/model/Hub.h"

namespace qf {

namespace {

// The key ends in the code's number, so a code of 7 would read LEAGUE_RESULT_7. Server refusals
// use the same prefix, which keeps both kinds of message in one set of texts.
std::string resultText(LeagueResult code) {
    return l_lang->getClientText("LEAGUE_RESULT_" + std::to_string(toInt(code)));
}

}  // namespace

void Alliance_CreateLogic::setView() {
    view->Text_7->setVisible(false);
    view->Text_cw->setVisible(false);
    // Sets the picture and leagueImg_ together, so both agree even if the player never opens the
    // picker.
    setSelected(1);
}

void Alliance_CreateLogic::onButton_17Click() {
    view->show(Alliance_CreateControl::Emblem::Choosing);
    if (initIconList_) return;
    // The cells stay in the list after the picker closes. Without this flag each opening would
    // append another six.
    initIconList_ = true;
    for (int emblem = 1; emblem <= kEmblems; ++emblem) {
        auto& cell = addView<AllanceIcon_ItemControl>(*view->iconList, emblem);
        cell.logic->selectCallBack = {this, &Alliance_CreateLogic::setSelected};
    }
}

void Alliance_CreateLogic::closeIcons() {
    view->show(Alliance_CreateControl::Emblem::Chosen);
}

void Alliance_CreateLogic::setSelected(int emblem) {
    leagueImg_ = std::to_string(emblem);
    view->Image_Icon->setImage(emblemOrFirst(leagueImg_));
}

void Alliance_CreateLogic::onButton_CeateClick() {
    const std::string name = view->TextField_1->text();
    const std::string tag = view->TextField_Abbreviation->text();
    view->Text_7->setVisible(false);
    view->Text_cw->setVisible(false);
    const auto refuse = [](Text& label, std::string text) {
        label.setText(std::move(text));
        label.setVisible(true);
    };
    // size() counts bytes, not characters, so in UTF-8 a name with accented or Chinese letters
    // reaches the limit sooner than a plain Latin one.
    if (name.size() > kNameBytes) return refuse(*view->Text_7, resultText(LeagueResult::NameTooLong));
    if (tag.size() != 3) return refuse(*view->Text_cw, resultText(LeagueResult::TagNotThree));
    if (!isFitTag(tag))
        return refuse(*view->Text_cw, l_lang->getClientText("Alliance_CreateLogic_PLEASE_INPUT"));
    if (name.empty() || name == tag) return;
    ask(CG_CREATELEAGUE, {.leagueName = name, .leagueShort = tag, .leagueImg = leagueImg_},
        &Alliance_CreateLogic::onCreateResult,
        [](const Refusal& refusal) { toastRefusal("LEAGUE_RESULT_", refusal); });
}

void Alliance_CreateLogic::onCreateResult() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_CREATELEAGUE_OK"), SHOWTYPE::UP);
    close();
    closeNoAllianceScreen();
    l_framework->closeAllPanel();
    // Comes after the panels are closed, and is skipped when the menu module already exists, so
    // there is no second one.
    if (!l_command->getModuleByName(modules::Alliance_Menu)) l_command->createModule(modules::Alliance_Menu);
}

}  // namespace qf
