/*
 * Draws one galaxy buff as idle or running and handles its button. The server's status picks the
 * state when the row is filled; after that state_ decides what a click does: an idle buff opens
 * the pop-up, a running one asks the server to close it. A running buff turns idle when its
 * countdown ends or when the server accepts the closing. The galaxy id is the key to both the name
 * and the buff's effect in the sheets.
 */
#include "script/quillfen/union/logic/Alliance_BuffList_BuffItemLogic.h"

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/model/Territory.h"
#include "script/rules/union/League.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"

namespace qf {

namespace {

constexpr double kTick = 1;

std::string caption(std::string_view key) {
    return l_lang->getClientText(key) + l_lang->getClientText("PUBLIC_COLON");
}

}  // namespace

void Alliance_BuffList_BuffItemLogic::updateView(const WireLeagueBuff& entry) {
    entry_ = entry;
    const auto& marks = l_cfg2profile->mark_mark;
    view->Text_Name->setText(std::string{l_cfg2profile->world_galaxy.getGalaxyName(entry.belongGalaxy)});
    view->Text_MZ->setText(signedBuffText(
        marks.getBuffName(entry.belongGalaxy), l_lang->getClientText("Alliance_BuffList_BuffitemLogic_ADD"),
        l_lang->getClientText("Alliance_BuffList_BuffitemLogic_SUB"), marks.getBuffNum(entry.belongGalaxy)));
    if (entry.buffStatus == toInt(LeagueBuffStatus::Idle)) return showIdle();
    if (entry.buffStatus == toInt(LeagueBuffStatus::Running)) return showRunning();
    // A state that the client does not know: the captions stay, and the button only checks the post.
    state_ = State::Unknown;
}

void Alliance_BuffList_BuffItemLogic::showIdle() {
    // Only state_ changes here: entry_ keeps the status that the server sent, so the button must
    // go by state_.
    state_ = State::Idle;
    // The row may come here from a running buff that was just closed, whose clock would otherwise
    // go on writing over the 24h.
    stopCountDown(*view->Text_ZDL);
    view->Text_7->setVisible(true);
    view->Text_20->setVisible(false);
    view->label_ZDL->setText(caption("Alliance_BuffList_BuffitemLogic_EFFECTIVE_TIME"));
    view->Text_ZDL->setText("24h");
}

void Alliance_BuffList_BuffItemLogic::showRunning() {
    state_ = State::Running;
    view->Text_7->setVisible(false);
    view->Text_20->setVisible(true);
    view->label_ZDL->setText(caption("Alliance_BuffList_BuffitemLogic_LEFT_TIME"));
    const Long endTime = entry_.buffEndTime;
    // Only an end time already past, say -5 seconds, is handled here; exactly 0 still goes to the
    // countdown below.
    if (l_profile->role->secondsUntil(endTime) < 0) {
        // Ended already: nought for a second, and then the row says so.
        view->Text_ZDL->setText(StringUtil::formatDuration(0));
        after(kTick, [this] { showIdle(); });
        return;
    }
    // The end time is captured by value, so the clock does not depend on entry_. At its end the
    // row turns idle without asking the server.
    countDown(*view->Text_ZDL, [endTime] { return l_profile->role->secondsUntil(endTime); },
              {this, [this] { showIdle(); }});
}

void Alliance_BuffList_BuffItemLogic::onButton_PZClick() {
    // The post is read from the store at each click, so a change of post counts without the row
    // being filled again.
    const auto job = static_cast<JobType>(l_profile->union_->getUnionInfo().leagueJob);
    if (!hasPermission(POWER::OpenGalaxyBuff, job)) {
        l_QvTipsLabel->alert(l_lang->getClientText("Alliance_BuffList_BuffitemLogic_NO_POWER"), SHOWTYPE::UP);
        return;
    }
    if (state_ == State::Idle) return l_command->createModule(modules::Alliance_BuffList_Pop, entry_);
    if (state_ == State::Running) {
        ask(CG_COLSE_LEAGUEBUFF, {.id = entry_.id}, &Alliance_BuffList_BuffItemLogic::onClosed,
            &Alliance_BuffList_BuffItemLogic::onCloseRefused);
    }
}

void Alliance_BuffList_BuffItemLogic::onClosed(const CommonResultMsgMessage&) {
    showIdle();
}

void Alliance_BuffList_BuffItemLogic::onCloseRefused(const Refusal& refusal) {
    // A lost link gives no toast here. After any refusal the row stays as it was, with its clock
    // still running.
    if (refusal.linkLost()) return;
    // TooSoon has a text of its own; every other code shares the general failure text.
    l_QvTipsLabel->alert(
        l_lang->getClientText(refusal.is(BuffCloseResult::TooSoon) ? "CG_COLSE_LEAGUEBUFF_RESULT_32"
                                                                   : "CG_COLSE_LEAGUEBUFF_RESULT_FAIL"),
        SHOWTYPE::UP);
}

}  // namespace qf
