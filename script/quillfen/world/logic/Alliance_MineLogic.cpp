/*
 * Fills the territory panel from a star's record and leads on to the fleet screen. Drawing works
 * out whether the star is an ally's, the player's own or at war, and keeps the answers as flags
 * for the action label and the expedition's arguments. The ally flag is worked out again when the
 * ally signal fires, without another draw. The fleet screen reports back to onSent, which closes
 * the panel once a fleet is sent.
 */
#include "script/quillfen/world/logic/Alliance_MineLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Contest.h"
#include "script/quillfen/world/model/Expedition.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

constexpr int kWarStatus = 20;
constexpr Color kBonusColor = Color::rgb(0x5ce119);

}  // namespace

void Alliance_MineLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_ALLY_INFO_FORSTAR);
}

void Alliance_MineLogic::addSlot() {
    // The star is drawn once; the ally list may still change the action's label.
    l_framework->addSlot2Signal(this, g_signal_Union_Allies, [this] {
        if (!star()) return;
        isOurAlly_ = l_profile->union_->getIsAllyByGalaxyID(star()->galaxyId);
        showActionLabel();
    });
}

void Alliance_MineLogic::draw(const StarRecord& star) {
    hideQueue();
    view->Text_88->setText(contestStateText(star.state, ContestPanel::Territory));
    view->Text_ZB_Number->setText(placeOf(star));
    isOurAlly_ = l_profile->union_->getIsAllyByGalaxyID(star.galaxyId);

    const auto& mark = star.marks.mineInfo;
    const auto& main = star.marks.mainGalaxyInfo;
    // A record from a jump may not have been told of the contest yet.
    std::string holder = mark ? mark->leagueName : std::string{};
    // The main galaxy's holder also stands in when there is a mark but its league name is empty.
    if (holder.empty() && main) holder = main->leagueName;
    // Two empty names compare equal, so without the first test an unheld star would count as ours
    // for a player whose league name is empty.
    isOurs_ = !holder.empty() && holder == l_profile->union_->getUnionInfo().leagueName;
    isAttackable_ = mark && mark->status == kWarStatus;
    showActionLabel();
    view->Text_AllianceName_2->setText(
        holder.empty() ? l_lang->getClientText("Alliance_MineLogic_NO_DOMINATE") : holder);
    // These blanks are what shows when the star has no mark; the buff text also stays blank when
    // the sheet has no row for the tower.
    view->Text_PlayerName_2->setText("");
    view->Text_zengyi_number->setText("");
    view->Text_time->setText("");
    view->LoadingBar_xuetiao->setPercent(0);
    if (!mark) return;

    drawHitPoints(*mark);
    const auto& towers = l_cfg2profile->leagueBattle_LeagueBattle;
    if (towers.hasRow(mark->markTowerId)) {
        view->Text_zengyi_number->setText(fmt::format("{}{}%", towers.getBuffName(mark->markTowerId),
                                                      buffPercent(towers.getBuffNum(mark->markTowerId))));
    }
    // The timer's callback takes a copy of the time, because mark refers into the star's record,
    // which need not live as long as the timer.
    const Long lostTime = mark->lostTime;
    view->Text_time->every(kTowerTick, [label = view->Text_time, lostTime] {
        label->setText(countdownText(lostTime, CountdownEnd::Zero));
    });
}

void Alliance_MineLogic::drawHitPoints(const WireBattleMarkStar& mark) {
    const auto& towers = l_cfg2profile->leagueBattle_LeagueBattle;
    const double most = towers.getMarkHp(mark.markTowerId);
    const double now = mark.lostHp;
    // lostHp serves as the filled part: 250 of 1000 gives 25, 1200 of 1000 is cut from 120 to 100,
    // and a maximum of 0 gives an empty bar instead of a division by zero.
    view->LoadingBar_xuetiao->setPercent(most > 0 ? std::clamp(now / most * 100, 0.0, 100.0) : 0);
    Text& points = *view->Text_PlayerName_2;
    if (now <= most) {
        points.setText(fmt::format("{}/{}", StringUtil::format(now), StringUtil::format(most)));
        return;
    }
    // More than the most: the excess in green between the two maxima, so that it reads 1000(+200)/1000.
    points.setText("");
    // Each piece goes under the parent of points and takes its font size, position and vertical
    // anchor, so that all three stand on one line. The horizontal anchor is the middle, which the
    // sums below count on.
    const auto label = [&points](std::string text, Color color) -> Text& {
        auto& added = points.parent()->add<Text>(std::move(text), points.fontSize());
        added.setColor(color);
        added.setAnchor({0.5, points.anchor().y});
        added.setPosition(points.position());
        return added;
    };
    // The hit-point text is centred, so its position is its middle.
    Text& bonus = label(fmt::format("(+{})", StringUtil::format(now - most)), kBonusColor);
    Text& left = label(StringUtil::format(most), points.color());
    // Half of both widths between two middles makes the pieces touch. With the bonus 60 wide at x
    // 100 and this one 40 wide, its middle is 100 - (60 + 40) / 2 = 50, so it covers 30 to 70 and
    // the bonus 70 to 130.
    left.setX(bonus.position().x - (bonus.size().width + left.size().width) / 2);
    Text& right = label("/" + StringUtil::format(most), points.color());
    right.setX(bonus.position().x + (bonus.size().width + right.size().width) / 2);
}

void Alliance_MineLogic::showActionLabel() {
    // isOurs_ is kept from draw, since the ally signal comes here without working out the holder
    // again.
    const bool reinforce = isOurAlly_ || isOurs_;
    view->show(reinforce ? Alliance_MineControl::Action::Reinforce : Alliance_MineControl::Action::Attack);
}

void Alliance_MineLogic::onButton_zengyuanClick() {
    if (!star()) return;
    ExpeditionArgs target = expeditionTo(*star());
    target.atype = toInt(star()->starType);
    target.goType = isAttackable_ || isOurAlly_ ? GoType::Reinforce : GoType::Attack;
    // The panel stays beneath the fleet screen and tells how a send from there went.
    target.asker = {this, &Alliance_MineLogic::onSent};
    l_command->createModule(modules::Alliance_Fleet, target);
}

void Alliance_MineLogic::onButton_jijieClick() {
    l_QvTipsLabel->alert(l_lang->getClientText("Alliance_MenuLogic_FUNCTION_ON_OPEN"), SHOWTYPE::DOWN);
}

void Alliance_MineLogic::onButton_20Click() {
    l_command->createModule(modules::Favorites_pop, star());
}

void Alliance_MineLogic::onSent(const CommonResultMsgMessage& result) {
    // Every other result leaves the panel open and only tells the player why, so another send can
    // be made from it.
    if (result.is(SendResult::Sent)) {
        l_framework->closeAllPanel();
        close();
        l_QvTipsLabel->alertResult("GOBATTLE_RESULT_", result.result);
    } else if (result.is(SendResult::NotAtWar) || result.is(SendResult::NoWar)) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_GOBATTLE_RESULT_31"), SHOWTYPE::DOWN);
    } else if (result.is(SendResult::Unreachable) || result.is(SendResult::Blocked)) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_GOBATTLE_RESULT_33"), SHOWTYPE::DOWN);
    } else {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_GOBATTLE_RESULT_FAIL"), SHOWTYPE::DOWN);
    }
}

}  // namespace qf
