/*
 * Fills one row from an alliance and switches its button between applying and withdrawing. The row
 * keeps its own copy of the alliance, whose isApply field decides both the look of the button and
 * the message that the next tap sends.
 */
#include "script/quillfen/union/logic/Alliance_Join_ItemLogic.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/model/Emblem.h"

namespace qf {

namespace {

/// The way of joining that asks to join; the server decides whether the alliance takes the player at once.
constexpr int kApply = 1;

}  // namespace

void Alliance_Join_ItemLogic::updateView(const WireLeague& league) {
    league_ = league;
    view->Text_Name->setText(league.leagueName);
    view->Text_MZ->setText(league.chairManName);
    view->Text_ZDL->setText(std::to_string(league.totalFight));
    view->Text_15->setText(std::to_string(league.memberNum));
    view->Image_16->setImage(emblemOrFirst(league.leagueImg));
    showApplied();
}

void Alliance_Join_ItemLogic::showApplied() {
    using Shown = Alliance_Join_ItemControl::Request;
    view->show(league_.isApply == 0 ? Shown::Apply : Shown::Withdraw);
}

void Alliance_Join_ItemLogic::onButton_PZClick() {
    if (league_.isApply == 0) {
        // The copy changes before any answer is in, so two quick taps send a join and then a
        // withdrawal, not two joins: isApply goes from 0 to 1 and back to 0.
        league_.isApply = 1;
        l_msgSender->sendMessage(CG_JOINLEAGUE, {.joinType = kApply, .leagueId = league_.leagueId});
    } else {
        league_.isApply = 0;
        l_msgSender->sendMessage(CG_CANCELJOINLEAGUE, {.leagueId = league_.leagueId});
    }
    showApplied();
}

}  // namespace qf
