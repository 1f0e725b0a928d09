/*
 * Runs the alliance hub, which shows the player's standing and the alliance's resources and
 * notice, and leads to the other alliance panels. The texts are drawn from the alliance store,
 * both when the view is updated and when the post signal fires. The squares depend on the player's
 * permissions, so they are chosen and closed up on the first update and again when that signal
 * arrives later. Leaving and disbanding need a confirmation and, once the server agrees, end in
 * forgetAlliance().
 */
#include "script/quillfen/union/logic/Alliance_MenuLogic.h"

#include <vector>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/Queue.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_InfoLogic.h"
#include "script/quillfen/union/model/Hub.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Queue.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {

namespace {

// Returns a reference, so that clear() in forgetAlliance() empties the store itself and not a
// copy.
Profile_Union& alliance() {
    return *l_profile->union_;
}

// Judges by the post that the store holds at the time of the call. A square chosen before the post
// has arrived may therefore be wrong, which is why onRoleLeagueInfo() chooses again.
bool allowed(POWER power) {
    return hasPermission(power, static_cast<JobType>(alliance().getUnionInfo().leagueJob));
}

void toast(std::string_view key, SHOWTYPE style) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), style);
}

/// Moves the visible buttons of one grid into its slots.
void closeRanksOf(const std::vector<Widget*>& buttons) {
    std::vector<Tile> tiles;
    tiles.reserve(buttons.size());
    for (const Widget* button : buttons)
        tiles.push_back({button->position(), button->visible()});
    // Every position is gathered before a button moves, so no moved button is mistaken for a slot.
    // places[i] belongs to buttons[i], which needs closeRanks() to keep the order and return as
    // many places as it was given.
    const std::vector<Vec2> places = closeRanks(tiles);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setPosition(places[i]);
}

}  // namespace

void Alliance_MenuLogic::setView() {
    // Stays hidden until a list of reinforcements arrives that isn't empty.
    view->Image_23->setVisible(false);
}

void Alliance_MenuLogic::requestMsg() {
    // None of the three answers is waited for here; the hub is drawn from what the store holds in
    // the meantime.
    l_msgSender->sendMessage(CG_GETROLELEAGUEINFO);
    l_msgSender->sendMessage(CG_REQUEST_REINFORCE_LIST);
    l_msgSender->sendMessage(CG_GETLEAGUEINFO);
}

void Alliance_MenuLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Union_Post, &Alliance_MenuLogic::onRoleLeagueInfo);
    // The reinforcements' screen asks too, after each change.
    hear(CG_REQUEST_REINFORCE_LIST, &Alliance_MenuLogic::onReinforceList);
    // The number that comes with the signal is ignored. The badge reads the queue store, as it
    // does in updateView(), so both ways show the same count.
    l_framework->addSlot2Signal(this, g_signal_HELP_COUNT, [this](int) { showHelpBadge(); });
}

/// The player's post may come after the hub has opened, just after a join, and with it the squares it allows.
void Alliance_MenuLogic::onRoleLeagueInfo() {
    // Before the first updateView() only the texts are filled, because that call will choose and
    // place the squares itself.
    if (laidOut_) {
        chooseButtons();
        closeRanks();
    }
    fill();
}

void Alliance_MenuLogic::updateView() {
    // The page and the squares are settled once an opening, however often a panel above uncovers the hub.
    if (!laidOut_) {
        laidOut_ = true;
        showPage(Page::Main);
        // The order counts: closeRanks() reads the visibility that chooseButtons() has just set.
        chooseButtons();
        closeRanks();
    }
    fill();
    showHelpBadge();
    view->Image_Zhong->logic->updateView();
}

// The button of the page on show is disabled, so that page can't be picked again: on Page::Info,
// Button_Info is off and Button_14 is on. The scroll goes back to the top, or the new page would
// open at the offset left by the old one.
void Alliance_MenuLogic::showPage(Page page) {
    page_ = page;
    view->show(page);
    view->Button_14->setEnabled(page != Page::Main);
    view->Button_Info->setEnabled(page != Page::Info);
    view->ScrollView_1->scrollToTop();
}

// Sets each of these squares to shown or hidden, and doesn't merely hide some, because it runs
// again when the post changes: a square hidden under the old post has to come back if the new one
// allows it. Text_jijie and Button_xx are hidden whatever the post.
void Alliance_MenuLogic::chooseButtons() {
    view->Button_zyi->setVisible(true);
    view->Button_ll->setVisible(true);
    view->Button_tc->setVisible(allowed(POWER::Leave));
    view->Text_jijie->setVisible(false);

    view->Button_rm->setVisible(allowed(POWER::Appoint));
    view->Button_gg->setVisible(allowed(POWER::WriteNotice));
    view->Button_jd->setVisible(allowed(POWER::ManageFleets));
    view->Button_xx->setVisible(false);
    view->Button_js->setVisible(allowed(POWER::Disband));
}

void Alliance_MenuLogic::closeRanks() {
    // Each page is a grid of its own. Closed up together, a square of one page could be given a
    // slot that belongs to the other, so the squares are sorted by their parent first.
    for (const Node* page : {view->Node_1, view->Node_2}) {
        std::vector<Widget*> tiles;
        for (Button* tile : view->all_tile()) {
            if (tile->parent() == page) tiles.push_back(tile);
        }
        closeRanksOf(tiles);
    }
}

void Alliance_MenuLogic::fill() {
    const UnionRecord& league = alliance().getUnionInfo();
    view->Text_37->setText(StringUtil::shortNumber(static_cast<double>(league.roleContribution)));
    view->Text_39->setText(std::to_string(league.roleMedel));
    // The text key and the image path are both built from the post's number, so a number outside
    // the known posts hides the two widgets instead of asking for a text or picture that may not
    // exist. A post of 3 gives LEAGUEJOBNAME_3 and jop_3.png.
    const bool knowsPost =
        league.leagueJob >= toInt(JobType::MEMBERS) && league.leagueJob <= toInt(JobType::LEADER);
    view->Text_41->setVisible(knowsPost);
    view->Image_28->setVisible(knowsPost);
    if (knowsPost) {
        view->Text_41->setText(l_lang->getClientText(fmt::format("LEAGUEJOBNAME_{}", league.leagueJob)));
        view->Image_28->setImage(fmt::format("image/union/jop_{}.png", league.leagueJob));
    }

    // Amounts and cells are paired by index, so this order has to match the one in which
    // all_name() returns its cells.
    const Long amounts[] = {league.resourceA,       league.resourceB,       league.resourceC,
                            league.resourceD,       league.leagueResourceA, league.leagueResourceB,
                            league.leagueResourceC, league.leaguePay};
    const auto cells = view->all_name();
    // Stops at the shorter of the two: a ninth cell would keep its text, and with six cells the
    // last two amounts would not be shown.
    for (std::size_t i = 0; i < cells.size() && i < std::size(amounts); ++i)
        cells[i]->setText(StringUtil::shortNumber(static_cast<double>(amounts[i])));

    view->Text_gonggao->setText(league.leagueNotice);
    view->Image_189->setVisible(!alliance().getGiftList().empty());
}

void Alliance_MenuLogic::showHelpBadge() {
    const int count = l_profile->queue->getHepCount();
    view->Help_Red->setVisible(count > 0);
    view->Help_Num->setText(std::to_string(count));
}

void Alliance_MenuLogic::onReinforceList(const GetRequestReinforceListBackMessage& list) {
    // Any answer with the list updates the mark, so it also disappears once the last request is
    // gone.
    view->Image_23->setVisible(!list.requestList.empty());
    view->Text_35->setText(std::to_string(list.requestList.size()));
}

void Alliance_MenuLogic::onButton_qdClick() {
    l_command->createModule(modules::Alliance_Sign);
}

void Alliance_MenuLogic::onButton_bzClick() {
    l_command->createModule(modules::Queue_help);
}

void Alliance_MenuLogic::onButton_sdClick() {
    l_command->createModule(modules::Alliance_Shop);
}

void Alliance_MenuLogic::onButton_zzClick() {
    l_command->createModule(modules::Alliance_Box);
}

void Alliance_MenuLogic::onButton_zyiClick() {
    l_command->createModule(modules::Alliance_BuffList);
}

void Alliance_MenuLogic::onButton_15Click() {
    l_command->createModule(modules::Alliance_Reinforce);
}

void Alliance_MenuLogic::onButton_jxClick() {
    l_command->createModule(modules::Alliance_Donate);
}

void Alliance_MenuLogic::onButton_llClick() {
    l_command->createModule(modules::Alliance_LingdiList);
}

void Alliance_MenuLogic::onButton_jijieClick() {
    toast("Alliance_MenuLogic_FUNCTION_ON_OPEN", SHOWTYPE::DOWN);
}

void Alliance_MenuLogic::onButton_cyClick() {
    l_command->createModule(modules::Alliance_Members);
}

void Alliance_MenuLogic::onButton_rmClick() {
    toast("Alliance_MenuLogic_FUNCTION_ON_OPEN", SHOWTYPE::UP);
}

void Alliance_MenuLogic::onButton_sqClick() {
    l_command->createModule(modules::Alliance_Apply);
}

void Alliance_MenuLogic::onButton_qtClick() {
    const UnionRecord& league = alliance().getUnionInfo();
    // The alliance's id travels in targetRoleId, and the mail kind tells that it isn't a player's
    // id. A member's row fills the same fields with MailKind::Player.
    l_command->createModule(
        modules::Mail_Editor,
        {.mType = MailKind::Alliance, .sendName = league.leagueShort, .targetRoleId = league.leagueId});
}

void Alliance_MenuLogic::onButton_ggClick() {
    l_command->createModule(modules::Alliance_NoticeInfo);
}

void Alliance_MenuLogic::onButton_kjClick() {
    l_command->createModule(modules::TechTreelistPanel_4_1, {.stock = TechStock::Alliance});
}

void Alliance_MenuLogic::onButton_jdClick() {
    l_command->createModule(modules::Army, KJ_TYPE::Alliance);
}

void Alliance_MenuLogic::onButton_jcClick() {
    l_command->createModule(modules::Alliance_ShipConvertInfo);
}

void Alliance_MenuLogic::onButton_tcClick() {
    // The answer comes through a callback, so nothing has been asked of the player or sent to
    // leave the alliance when this returns.
    alliance().isInPeaceTime({this, &Alliance_MenuLogic::onPeaceAnswer});
}

void Alliance_MenuLogic::onPeaceAnswer(bool peace) {
    // Peace time is tested before the post, so outside it a leader is turned away like anyone
    // else.
    if (!peace) return toast("Alliance_MenuLogic_NO_CAN_LEAVE", SHOWTYPE::DOWN);
    const UnionRecord& league = alliance().getUnionInfo();
    // A leader isn't offered to quit; for them the same button leads to the question about
    // disbanding.
    if (league.leagueJob == toInt(JobType::LEADER)) return askToDisband();
    confirm(this, l_lang->getClientText("QUITLEAGUE_ALERT_INFO", league.leagueName),
            [this] { ask(CG_QUITLEAGUE, &Alliance_MenuLogic::onLeft, &Alliance_MenuLogic::onRefused); });
}

void Alliance_MenuLogic::onButton_jsClick() {
    // The square is hidden without this power, but the permission is tested again at the tap,
    // against the post held then and not the one the square was chosen by.
    if (!alliance().checkPermission(POWER::Disband)) return;
    askToDisband();
}

// Reached from the disband square and from a leader's attempt to leave. The request goes out only
// once the player confirms, and its answer ends in onDisbanded() or onRefused().
void Alliance_MenuLogic::askToDisband() {
    confirm(
        this, l_lang->getClientText("DISBANDLEAGUE_ALERT_INFO", alliance().getUnionInfo().leagueName),
        [this] { ask(CG_DISBANDLEAGUE, &Alliance_MenuLogic::onDisbanded, &Alliance_MenuLogic::onRefused); });
}

void Alliance_MenuLogic::onLeft() {
    // Joining asks for the same queue counts, so they are fetched afresh on entering an alliance
    // and on leaving it.
    l_msgSender->sendMessage(CG_QUEUELISTCOUNT_TO_CLIENT);
    toast("CG_QUITLEAGUE_OK", SHOWTYPE::UP);
    forgetAlliance();
}

void Alliance_MenuLogic::onDisbanded() {
    toast("CG_DISBANDLEAGUE_OK", SHOWTYPE::UP);
    forgetAlliance();
}

void Alliance_MenuLogic::onRefused(const Refusal& refusal) {
    toastRefusal("LEAGUE_RESULT_", refusal);
}

void Alliance_MenuLogic::forgetAlliance() {
    // Closing comes before the store is emptied, so that the screens being closed aren't left to
    // draw a blank record.
    closeAll();
    // Emptied, the table says that the player belongs to no alliance.
    alliance().clear();
}

}  // namespace qf
