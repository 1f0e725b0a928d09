/*
 * Runs the research part of a technology's details. Feeds and the signals for buildings, resources
 * and the queue all lead to draw, which chooses between no next level, a running research, one
 * that has just ended and one that can be ordered. The flag running_ lasts from one draw to the
 * next, so an end is noticed as a change from running to not running. Once finishSoon has set
 * ending_, the view stays frozen until the panels close. Orders leave through research, and the
 * server's answer comes back to the handlers set in addSlot.
 */
#include "script/quillfen/tech/logic/TechTreelistItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/tech/model/TechLook.h"
#include "script/quillfen/tech/model/TechTree.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_City.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr double kCloseDelay = 0.5;

// The running science job if it is for this technology, otherwise null: a research of another
// technology counts as none here.
Shared<QueueRecord> researchOf(int techId) {
    auto job = l_profile->queue->findRunningJob(QueueType::Science);
    return job && job->param.techId == techId ? job : nullptr;
}

using Shown = TechTreelistItemControl::Action;

}  // namespace

void TechTreelistItemLogic::setView() {
    view->show(Shown::None);
    view->Text_Info->setText("");
}

void TechTreelistItemLogic::addSlot() {
    hear(CG_LEVELUPTECH, &TechTreelistItemLogic::onLevelUp,
         [](const Refusal& refusal) { toastRefusal("LevelUpTechBack_RESULT", refusal); });
    redrawOn(&TechTreelistItemLogic::draw, g_siganl_Update_Build_State, g_signal_City_Resource,
             g_signal_UPDATE_QUEUE);
}

void TechTreelistItemLogic::updateView(const TechData& tech) {
    tech_ = tech;
    draw();
}

void TechTreelistItemLogic::draw() {
    // A signal can come before the first feed, when there is nothing to draw. After the end, a
    // redraw would replace the countdown's final zero with the order buttons.
    if (!tech_ || ending_) return;
    showTechPicture(*view->Image_51, *tech_);
    const auto next = nextLevel(*tech_);
    if (!next) {
        // With no next level to describe, the effect of the level reached is shown, read afresh
        // from the sheets, with the record's own text as the fallback.
        const auto now = readTechData(tech_->techId, tech_->level);
        view->Text_Info->setText(now ? now->Tec_Effect_Desc : tech_->Tec_Effect_Desc);
        view->Text_TimeS->setText(StringUtil::formatDuration(0));
        view->show(Shown::None);
        return;
    }
    view->Text_Info->setText(next->Tec_Effect_Desc);
    const double seconds = researchSeconds(*tech_, *next);
    view->Text_TimeS->setText(StringUtil::formatDuration(seconds));
    // Kept in a member so that a tap checks the gold against, and asks the player to confirm, the
    // same price that the label shows.
    price_ = instantPrice(seconds);
    view->Text_Money->setText(std::to_string(price_));
    view->Button_Tech->setVisible(hasInstantResearch(*next));

    // The exchange stores the new state and hands back the old one. True before and false now
    // means that the research ended since the last draw, so finishSoon follows. On a first draw
    // with nothing running both are false, and the order is drawn.
    const bool wasRunning = std::exchange(running_, researchOf(tech_->techId) != nullptr);
    if (running_) return drawRunning();
    if (wasRunning) return finishSoon();
    drawOrder(*next);
}

void TechTreelistItemLogic::drawRunning() {
    view->show(Shown::Running);
    view->Image_116->setVisible(false);
    view->Text_TimeS->setVisible(false);
    // Not null, because draw has just found this job; call this method only after that check.
    const auto job = researchOf(tech_->techId);
    // The closure keeps the end time and not the job, and asks for the seconds left anew each time
    // it is called. Each draw during a research sets the countdown again, so a changed end time is
    // picked up with the next queue signal.
    const Long end = job->nextTime;
    countDown(
        *view->Text_Time, [end] { return l_profile->role->secondsUntil(end); },
        {this, [this] { finishSoon(); }},
        [](double seconds) {
            return l_lang->getClientText("TechTreelistItemLogic_LEVEL_UP_STATE",
                                         StringUtil::formatDuration(seconds));
        });
}

void TechTreelistItemLogic::drawOrder(const TechData& next) {
    view->show(Shown::Order);
    view->Image_116->setVisible(true);
    view->Text_TimeS->setVisible(true);
    // At once, the gold is counted when the button is pressed.
    view->Button_Tech->setTouchable(!researchRefusal(*tech_, next, LevelUpTechType::Instant));
    // The normal order is weighed against the resources in stock already here, which is why a
    // change of the city's resources has to redraw the buttons.
    view->Button_Tech1->setTouchable(!researchRefusal(*tech_, next, LevelUpTechType::Normal));
}

/// The level in hand is reached: nothing here can be ordered any more.
void TechTreelistItemLogic::finishSoon() {
    // The countdown and a queue signal can both report the same end. The second caller finds the
    // flag set and leaves, so a single delayed close is scheduled.
    if (std::exchange(ending_, true)) return;
    // Stopped before the zero is written, or a later tick could write over it.
    stopCountDown(*view->Text_Time);
    view->Text_Time->setText(
        l_lang->getClientText("TechTreelistItemLogic_LEVEL_UP_STATE", StringUtil::formatDuration(0)));
    // The countdown has shown the running research since: nothing is left to order.
    view->Button_JS->setTouchable(false);
    after(kCloseDelay, [] { l_framework->closeAllPanel(); });
}

void TechTreelistItemLogic::onButton_Tech1Click() const {
    research(toInt(LevelUpTechType::Normal));
}

void TechTreelistItemLogic::onButton_TechClick() {
    const auto next = tech_ ? nextLevel(*tech_) : std::nullopt;
    if (!next) return;
    const auto price = static_cast<double>(price_);
    // Asked again at the tap, this time with the price, since the gold or the queue may have
    // changed after the last draw. Refusals other than missing gold end here without a message.
    if (const auto refusal = researchRefusal(*tech_, *next, LevelUpTechType::Instant, price)) {
        // Too little gold is told by the dialog that offers more.
        if (*refusal == LevelUpTechResult::NoGold) l_profile->role->checkGold(price);
        return;
    }
    confirm(this, l_lang->getClientText("QUICK_BUILD_TECH", std::to_string(price_), tech_->Tec_Name),
            [this] { research(toInt(LevelUpTechType::Instant)); });
}

void TechTreelistItemLogic::onButton_JSClick() const {
    // Looked up anew, because the job may have ended since the last draw; then there is nothing to
    // speed up and no dialog opens.
    if (auto job = tech_ ? researchOf(tech_->techId) : nullptr) {
        l_command->createModule(modules::Accelerate, {.queue = std::move(job)});
    }
}

// Needs tech_ to be set. Nothing changes locally when the order is sent: the view waits for the
// answer or for a queue signal.
void TechTreelistItemLogic::research(int levelUpType) const {
    l_audioUtils->playEffect(sounds::kResearch);
    l_msgSender->sendMessage(CG_LEVELUPTECH, {.techId = tech_->techId, .levelUpType = levelUpType});
}

// Runs for an accepted order; a refusal goes to the toast in addSlot instead.
void TechTreelistItemLogic::onLevelUp(const LevelUpTechBackMessage& answer) const {
    l_QvTipsLabel->alertResult("LevelUpTechBack_RESULT", answer.result);
    l_command->destoryModule("TechInfotPanel");
    l_framework->closeAllPanel();
}

}  // namespace qf
